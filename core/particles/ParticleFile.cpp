/*
 * Turns the raw bytes of a particle file into a ParticleFileData. ParseParticleFile picks the
 * header size from the version the name implies and copies the header into the settings block,
 * re-spacing a version-1 header around its single blend mode. ReadTable then pulls the three
 * tables in a fixed order, each starting where the previous table's stored entries end. Short or
 * over-long tables are cut and reported; only a header too short for its version makes the parse
 * fail.
 */
#include "core/particles/ParticleFile.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/ContentPathName.h"
#include "platform/ContentReport.h"

namespace Core {

// The header and table entries are copied byte for byte into native structs, so the host must
// share the file's byte order.
static_assert(std::endian::native == std::endian::little, "particle files are read by copying little-endian bytes");

namespace {

// Copies up to 40 whole entries of a table, as many as the header counts and
// the bytes from `offset` hold. The next table starts after every entry the
// file holds of this one, also those beyond the 40 taken.
template <class Entry>
void ReadTable(const std::string& name, const char* what, std::int32_t count,
               const std::vector<std::uint8_t>& bytes, std::size_t& offset, std::vector<Entry>& table) {
    table.clear();
    if (count < 1) return;
    // An offset already past the end leaves zero bytes, which keeps the unsigned subtraction from
    // wrapping.
    const std::size_t left = offset < bytes.size() ? bytes.size() - offset : 0;
    const std::size_t held = std::min<std::size_t>(static_cast<std::size_t>(count), left / sizeof(Entry));
    const std::size_t n = std::min<std::size_t>(held, CParticleImplement::MaxTableEntries);
    if (n < static_cast<std::size_t>(count)) {
        Platform::ReportContentFile(name, std::to_string(count) + " " + what + " given, " + std::to_string(n) +
                                              " read");
    }
    table.resize(n);
    if (n > 0) std::memcpy(table.data(), bytes.data() + offset, n * sizeof(Entry));
    // Advances by held, not n: a count of 50 with room for 45 entries of 24 bytes keeps 40,
    // reports "50 given, 40 read", and moves the offset 1080 bytes.
    offset += held * sizeof(Entry);
}

}  // namespace

void ParticleBlendPairOfMode(std::int32_t mode, std::int32_t& src, std::int32_t& dst) {
    switch (mode) {
    case 1: src = 5; dst = 1; break;
    case 2: src = 1; dst = 6; break;
    // The fallback pair equals the Settings defaults of 5 and 6.
    default: src = 5; dst = 6; break;
    }
}

bool ParseParticleFile(const std::string& name, const std::vector<std::uint8_t>& bytes, ParticleFileData& out) {
    int version = CParticleImplement::GetFileVersion(name);
    std::size_t headerSize = version == 2 ? ParticleHeaderSizeV2 : ParticleHeaderSizeV1;
    // This check comes before out is written, so a rejected file leaves out as it was.
    if (bytes.size() < headerSize) {
        Platform::ReportContentFile(name, std::to_string(bytes.size()) + " bytes, shorter than its " +
                                              std::to_string(headerSize) + "-byte header");
        return false;
    }
    out.version = version;
    auto* settings = reinterpret_cast<unsigned char*>(&out.settings);
    if (version == 2) {
        std::memcpy(settings, bytes.data(), ParticleHeaderSizeV2);
    } else {
        // Version 1 has one blend mode where version 2 has the pair; every
        // later field sits 4 bytes earlier.
        constexpr std::size_t blendAt = offsetof(CParticleImplement::Settings, blendSrc);
        constexpr std::size_t afterBlend = offsetof(CParticleImplement::Settings, bounce);
        std::memcpy(settings, bytes.data(), blendAt);
        std::int32_t mode = 0;
        std::memcpy(&mode, bytes.data() + blendAt, sizeof mode);
        ParticleBlendPairOfMode(mode, out.settings.blendSrc, out.settings.blendDst);
        // For version 1, bytes 0-23 are copied as they are and the mode is bytes 24-27. The 132
        // bytes from byte 28 then fill offsets 32-163, ending exactly at the 160-byte header.
        std::memcpy(settings + afterBlend, bytes.data() + blendAt + sizeof mode, ParticleHeaderSizeV2 - afterBlend);
    }
    // The counts come from the settings just copied, so the order of the three reads must match
    // the order in the file.
    std::size_t offset = headerSize;
    ReadTable(name, "emission lines", out.settings.emitLineCount, bytes, offset, out.emitLines);
    ReadTable(name, "collision segments", out.settings.segmentCount, bytes, offset, out.segments);
    ReadTable(name, "guide points", out.settings.pathPointCount, bytes, offset, out.pathPoints);
    return true;
}

}  // namespace Core
