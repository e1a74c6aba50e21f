#pragma once
// The particle file: a header (the emitter's settings; version 2 as stored,
// version 1 with one blend mode in place of the blend pair), then the
// emission lines, collision segments and guide points the header counts.
// Little-endian, no signature: the version comes from the file's name.

#include <cstdint>
#include <string>
#include <vector>

#include "core/particles/ParticleImplement.h"

namespace Core {

struct ParticleFileData {
    int version = 0;
    CParticleImplement::Settings settings;
    std::vector<CParticleImplement::EmitLine> emitLines;
    std::vector<CParticleImplement::Segment> segments;
    std::vector<CParticleImplement::PathPoint> pathPoints;
};

constexpr std::size_t ParticleHeaderSizeV1 = 160;
constexpr std::size_t ParticleHeaderSizeV2 = 164;

// The blend pair of a version-1 blend mode: 1 gives (5, 1), 2 gives (1, 6),
// anything else (5, 6).
void ParticleBlendPairOfMode(std::int32_t mode, std::int32_t& src, std::int32_t& dst);

// Parses the bytes of the file `name`. A file shorter than its header is
// rejected (false) with a report naming it. Each table keeps at most 40
// entries and only whole entries the file holds; a count cut down is
// reported. Counts below 1 mean an empty table.
bool ParseParticleFile(const std::string& name, const std::vector<std::uint8_t>& bytes, ParticleFileData& out);

}  // namespace Core
