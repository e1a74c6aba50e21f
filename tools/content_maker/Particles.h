#pragma once
// Particle effects: version-2 files ("Particles\\<name>.fgp2", the 164-byte
// settings header and no tables) made from four templates, and the four
// particle pictures ("Images\\Particles\\<n>.png"). To add an effect, add its
// name to a template's list, or a template with its settings.

#include <string>
#include <vector>

#include "MakeContext.h"
#include "core/particles/ParticleImplement.h"

namespace ContentMaker {

struct ParticleTemplate {
    std::string name;
    std::vector<std::string> effects;  // the file names that share the settings
    Core::CParticleImplement::Settings settings;
};

const std::vector<ParticleTemplate>& ParticleTemplates();
// "Particles\\" + name + ".fgp2".
std::string ParticleFileName(const std::string& effect);
// Every particle picture as the game names it, with its size.
struct ParticlePicture {
    std::string file;
    int size = 0;
};
const std::vector<ParticlePicture>& ParticlePictures();

void AddParticleJobs(const MakeContext& context, std::vector<Job>& jobs);

}  // namespace ContentMaker
