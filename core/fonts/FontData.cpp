/*
 * Reads and writes the font file in a fixed field order: kerning file name, glyph count and
 * records, letter spacing, kerning count and records, then line spacing. Read clamps every count
 * to the whole records the remaining bytes can hold. It notes problems on the stream instead of
 * stopping, and stops early only where later fields could no longer be placed. Write emits the
 * fields in the same order and encoding that Read expects.
 */
#include "core/fonts/FontData.h"

#include <algorithm>
#include <cstdlib>

#include "core/io/InputStream.h"
#include "core/io/OutputStream.h"

namespace Core {

namespace {

// How many of `count` records of `size` bytes the data still holds whole.
std::uint32_t WholeRecords(CInputStream& in, std::uint32_t count, std::uint32_t size) {
    // Example: a count of 1000 with 50 bytes left and 24-byte glyph records keeps 2.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(count, in.BytesRemaining() / size));
}

void NoteCountPastData(CInputStream& in, const char* what, std::uint32_t count, std::uint32_t whole) {
    in.NoteDamage("the " + std::string(what) + " count " + std::to_string(count) + " runs past the data, which holds " +
                  std::to_string(whole) + " whole record(s): those are kept");
}

}  // namespace

bool CFontData::IsUsableGlyphRectangle(const CFontGlyphRecord& g) {
    // The differences are taken in 64 bits so edges near the int32 limits cannot overflow.
    const std::int64_t width = std::int64_t(g.right) - g.left;
    const std::int64_t height = std::int64_t(g.bottom) - g.top;
    return std::abs(width) <= kMaxGlyphSide && std::abs(height) <= kMaxGlyphSide;
}

void CFontData::Read(CInputStream& in) {
    *this = CFontData();
    in.ReadString(kerningFile);
    if (in.IsDamaged()) {
        kerningFile.clear();  // a name longer than the file: nothing after it can be placed
        return;
    }
    const std::uint32_t glyphCount = in.ReadUInt32();
    const std::uint32_t wholeGlyphs = WholeRecords(in, glyphCount, kGlyphRecordSize);
    glyphs.reserve(wholeGlyphs);
    for (std::uint32_t i = 0; i < wholeGlyphs; ++i) {
        CFontGlyphRecord g;
        g.bottom = in.ReadInt32();
        g.character = in.ReadInt32();
        g.left = in.ReadInt32();
        g.right = in.ReadInt32();
        g.page = in.ReadInt32();
        g.top = in.ReadInt32();
        // A rejected glyph's bytes are still consumed, so the records after it stay aligned.
        if (IsUsableGlyphRectangle(g))
            glyphs.push_back(g);
        else
            in.NoteDamage("the glyph rectangle of character " + std::to_string(g.character & 0xFFFF) +
                          " is larger than any page image: that glyph is left out");
    }
    if (wholeGlyphs < glyphCount) {
        // Where the fields after the records begin is not known.
        NoteCountPastData(in, "glyph", glyphCount, wholeGlyphs);
        return;
    }
    letterSpacing = in.ReadInt32();
    // When the kerning count runs past the data, lineSpacing keeps its default of 0.
    if (!ReadKernings(in, kernings)) return;
    lineSpacing = in.ReadInt32();
}

void CFontData::Write(COutputStream& out) const {
    out.WriteString(kerningFile);
    out.WriteInt32(static_cast<std::int32_t>(glyphs.size()));
    for (const CFontGlyphRecord& g : glyphs) {
        out.WriteInt32(g.bottom);
        out.WriteInt32(g.character);
        out.WriteInt32(g.left);
        out.WriteInt32(g.right);
        out.WriteInt32(g.page);
        out.WriteInt32(g.top);
    }
    out.WriteInt32(letterSpacing);
    WriteKernings(out, kernings);
    out.WriteInt32(lineSpacing);
}

bool CFontData::ReadKernings(CInputStream& in, std::vector<CFontKerningRecord>& out) {
    out.clear();
    const std::uint32_t count = in.ReadUInt32();
    const std::uint32_t whole = WholeRecords(in, count, kKerningRecordSize);
    // Sizing the vector to the whole records keeps the loop inside the data. The field order
    // (first, amount, second) matches WriteKernings.
    out.resize(whole);
    for (CFontKerningRecord& k : out) {
        k.first = in.ReadInt32();
        k.amount = in.ReadInt32();
        k.second = in.ReadInt32();
    }
    if (whole == count) return true;
    NoteCountPastData(in, "kerning", count, whole);
    return false;
}

void CFontData::WriteKernings(COutputStream& out, const std::vector<CFontKerningRecord>& kernings) {
    out.WriteInt32(static_cast<std::int32_t>(kernings.size()));
    for (const CFontKerningRecord& k : kernings) {
        out.WriteInt32(k.first);
        out.WriteInt32(k.amount);
        out.WriteInt32(k.second);
    }
}

}  // namespace Core
