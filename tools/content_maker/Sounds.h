#pragma once
// The game's sounds: short mono Ogg Vorbis files (22,050 Hz) synthesised
// here and encoded by oggenc. The game loads "Sounds\\" + name + ".ogg";
// names keep their blanks and may hold a folder ("Ambient\\..."). To add a
// sound, add a row to the table with the kind of sound it is.

#include <cstdint>
#include <string>
#include <vector>

#include "MakeContext.h"

namespace ContentMaker {

enum class SoundKind {
    Effect,  // a sine or two with an envelope, pitch from the name
    Tick,    // one click at the start of the loop
    Noise,   // soft filtered noise that loops without a seam
    Creak,   // a low sliding buzz
    Drip,    // a falling blip
    Music,   // slow chords that loop without a seam
    Voice,   // a murmur of syllables
    Note,    // a plucked piano tone; "noteN" is the piano's key N (below)
};

struct SoundEntry {
    std::string name;
    SoundKind kind = SoundKind::Effect;
    float seconds = 0.25f;
};

constexpr int SoundRate = 22050;

const std::vector<SoundEntry>& SoundTable();
std::string SoundFileName(const std::string& name);
// The samples of a sound, mono at SoundRate.
std::vector<std::int16_t> SynthesiseSound(const SoundEntry& sound);

void AddSoundJobs(const MakeContext& context, std::vector<Job>& jobs);

}  // namespace ContentMaker
