#pragma once
// The font file: an optional companion kerning file name, the glyph
// rectangles of the page images, the letter spacing, the kerning pairs and
// the line spacing, field after field in the stream encoding. The companion
// kerning file holds a kerning count and records in the same encoding.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Image.h"

namespace Core {

class CInputStream;
class COutputStream;

// One character's rectangle on its page image (pixels, y downwards).
struct CFontGlyphRecord {
    std::int32_t bottom = 0;
    std::int32_t character = 0;  // low 16 bits used
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t page = 0;
    std::int32_t top = 0;
};

// Pixels added to the advance when second follows first.
struct CFontKerningRecord {
    std::int32_t first = 0;  // low 16 bits used
    std::int32_t amount = 0;
    std::int32_t second = 0;  // low 16 bits used
};

class CFontData {
public:
    static constexpr std::uint32_t kGlyphRecordSize = 24;
    static constexpr std::uint32_t kKerningRecordSize = 12;
    // No page image the game loads is wider or taller: a larger glyph
    // cannot lie on its page.
    static constexpr std::int64_t kMaxGlyphSide = Platform::kMaxImageSide;

    std::string kerningFile;  // relative to the font file's folder; empty: none
    std::vector<CFontGlyphRecord> glyphs;
    std::int32_t letterSpacing = 0;
    std::vector<CFontKerningRecord> kernings;
    std::int32_t lineSpacing = 0;

    // Replaces every field, keeping what the data holds: a glyph larger
    // than any page is left out alone, and a glyph or kerning count past the
    // data keeps the whole records there are (the fields after them read as
    // absent). Either is reported once with the stream's name. The records
    // kept never outnumber the bytes, so no count makes a huge allocation.
    void Read(CInputStream& in);
    // Neither side longer than kMaxGlyphSide. A rectangle may be given
    // either way round: its size is the distance between its edges.
    static bool IsUsableGlyphRectangle(const CFontGlyphRecord& glyph);
    void Write(COutputStream& out) const;

    // A kerning count and its records: fields 5 and 6 of the font file, and
    // the whole of a companion kerning file. False when the count ran past
    // the data (reported; the whole records there are kept).
    static bool ReadKernings(CInputStream& in, std::vector<CFontKerningRecord>& out);
    static void WriteKernings(COutputStream& out, const std::vector<CFontKerningRecord>& kernings);
};

}  // namespace Core
