#include "core/fonts/FontData.h"

#include "core/io/InputStream.h"
#include "core/io/OutputStream.h"

namespace Core {

bool CFontData::IsUsableGlyphRectangle(const CFontGlyphRecord& g) {
    const std::int64_t width = std::int64_t(g.right) - g.left;
    const std::int64_t height = std::int64_t(g.bottom) - g.top;
    return width >= 0 && height >= 0 && width <= kMaxGlyphSide && height <= kMaxGlyphSide;
}

void CFontData::Read(CInputStream& in) {
    in.ReadString(kerningFile);
    glyphs.clear();
    glyphs.resize(in.ReadCount(kGlyphRecordSize));
    for (CFontGlyphRecord& g : glyphs) {
        g.bottom = in.ReadInt32();
        g.character = in.ReadInt32();
        g.left = in.ReadInt32();
        g.right = in.ReadInt32();
        g.page = in.ReadInt32();
        g.top = in.ReadInt32();
    }
    for (const CFontGlyphRecord& g : glyphs) {
        if (!IsUsableGlyphRectangle(g)) {
            in.MarkDamaged("the glyph rectangle of character " + std::to_string(g.character & 0xFFFF) +
                           " is not a rectangle of a page image");
            break;
        }
    }
    letterSpacing = in.ReadInt32();
    ReadKernings(in, kernings);
    lineSpacing = in.ReadInt32();
    if (in.IsDamaged()) {
        // Half-read records are no font.
        kerningFile.clear();
        glyphs.clear();
        kernings.clear();
        letterSpacing = 0;
        lineSpacing = 0;
    }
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

void CFontData::ReadKernings(CInputStream& in, std::vector<CFontKerningRecord>& out) {
    out.clear();
    out.resize(in.ReadCount(kKerningRecordSize));
    for (CFontKerningRecord& k : out) {
        k.first = in.ReadInt32();
        k.amount = in.ReadInt32();
        k.second = in.ReadInt32();
    }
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
