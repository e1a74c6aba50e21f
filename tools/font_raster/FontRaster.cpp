#include "FontRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>

#include "ImageFiles.h"
#include "core/io/DataOutputStream.h"
#include "core/fonts/FontData.h"
#include "core/text/StringUtils.h"
#include "platform/WideString.h"

namespace FontRaster {

namespace {

constexpr unsigned kLineFeed = 10;
// Cells keep a pixel apart so filtering never picks up a neighbour.
constexpr int kCellGap = 1;

struct Page {
    ImageFiles::RgbaImage image;  // white, the coverage in alpha (a dark rim with the halo)

    explicit Page(int pageSize) : image(pageSize, pageSize) {
        for (std::size_t i = 0; i < image.pixels.size(); i += 4)
            image.pixels[i] = image.pixels[i + 1] = image.pixels[i + 2] = 255;
    }
    void SetAlpha(int x, int y, std::uint8_t alpha) { image.At(x, y)[3] = alpha; }
    std::uint8_t Alpha(int x, int y) const { return image.At(x, y)[3]; }
};

// Widens the tall upright strokes in the cell [x, x + w) x [y, y + h) by
// `pixels`, into the glyph: a run of pixels covered half or more in a
// column, at least `tallRun` rows long (a stem that reaches a capital's or
// an ascender's height, or a descender's depth: not the sides of a bowl),
// adds its coverage to the pixels beside it on the side where the glyph
// has more ink, as the stroke's outline moved that way would cover them.
// A stem spread over two columns so gets a solid one. A stem with no ink
// beside it (l, i, I) keeps its width, and no stroke grows into the room
// between the glyph and its neighbours: letters keep apart ("cl" never
// closes into "d"), and a text's ends stay where they were.
void WidenStrokes(Page& page, int x, int y, int w, int h, int pixels, int tallRun) {
    constexpr int kHalf = 128;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(w) * h);
    for (int cy = 0; cy < h; ++cy)
        for (int cx = 0; cx < w; ++cx) coverage[static_cast<std::size_t>(cy) * w + cx] = page.Alpha(x + cx, y + cy);
    const auto at = [&](int cx, int cy) { return static_cast<int>(coverage[static_cast<std::size_t>(cy) * w + cx]); };
    // The glyph's ink columns: the first and last covered half or more.
    int first = w, last = -1;
    for (int cx = 0; cx < w; ++cx)
        for (int cy = 0; cy < h; ++cy)
            if (at(cx, cy) >= kHalf) first = std::min(first, cx), last = std::max(last, cx);
    for (int cx = 0; cx < w; ++cx)
        for (int cy = 0; cy < h;) {
            int end = cy;
            while (end < h && at(cx, end) >= kHalf) ++end;
            const int step = cx - first > pixels ? -1 : last - cx > pixels ? 1 : 0;
            if (end - cy >= tallRun && step != 0)
                for (int ry = cy; ry < end; ++ry)
                    for (int d = 1; d <= pixels; ++d) {
                        const int nx = cx + step * d;
                        const int moved = std::min(255, at(nx, ry) + at(cx, ry));
                        if (moved > page.Alpha(x + nx, y + ry)) page.SetAlpha(x + nx, y + ry, static_cast<std::uint8_t>(moved));
                    }
            cy = std::max(end, cy + 1);
        }
}

// Lays a dark rim round the glyph in the cell [x, x + w) x [y, y + h): each
// pixel's rim is the strongest coverage of its neighbours within the rim's
// width (across) and height (above and below), drawn under the white glyph.
void AddHalo(Page& page, int x, int y, int w, int h, int width, int height) {
    constexpr float kRimAlpha = 1.0f, kRimGrey = 0;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(w) * h);
    for (int cy = 0; cy < h; ++cy)
        for (int cx = 0; cx < w; ++cx) coverage[static_cast<std::size_t>(cy) * w + cx] = page.Alpha(x + cx, y + cy);
    for (int cy = 0; cy < h; ++cy) {
        for (int cx = 0; cx < w; ++cx) {
            int rim = 0;
            for (int dy = -height; dy <= height; ++dy)
                for (int dx = -width; dx <= width; ++dx) {
                    const int nx = cx + dx, ny = cy + dy;
                    if (nx >= 0 && nx < w && ny >= 0 && ny < h)
                        rim = std::max(rim, static_cast<int>(coverage[static_cast<std::size_t>(ny) * w + nx]));
                }
            const float c = coverage[static_cast<std::size_t>(cy) * w + cx] / 255.0f;
            const float under = rim / 255.0f * kRimAlpha * (1 - c);
            const float alpha = c + under;
            std::uint8_t* p = page.image.At(x + cx, y + cy);
            const float grey = alpha > 0 ? (255 * c + kRimGrey * under) / alpha : 255;
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(grey + 0.5f);
            p[3] = static_cast<std::uint8_t>(alpha * 255 + 0.5f);
        }
    }
}

// Row-by-row placement of cells on pages.
class Packer {
public:
    explicit Packer(int pageSize) : m_pageSize(pageSize) {}

    // Top-left of a free w x h cell; false when it cannot fit on any page.
    bool Place(int w, int h, int& page, int& x, int& y) {
        if (w > m_pageSize || h > m_pageSize) return false;
        if (m_pages.empty()) m_pages.emplace_back(m_pageSize);
        if (m_x + w > m_pageSize) {
            m_x = 0;
            m_y += m_rowHeight + kCellGap;
            m_rowHeight = 0;
        }
        if (m_y + h > m_pageSize) {
            m_pages.emplace_back(m_pageSize);
            m_x = m_y = m_rowHeight = 0;
        }
        page = static_cast<int>(m_pages.size()) - 1;
        x = m_x;
        y = m_y;
        m_x += w + kCellGap;
        m_rowHeight = std::max(m_rowHeight, h);
        return true;
    }
    std::vector<Page>& Pages() { return m_pages; }

private:
    int m_pageSize;
    int m_x = 0, m_y = 0, m_rowHeight = 0;
    std::vector<Page> m_pages;
};

long RoundPixels(FT_Pos value) { return (value + 32) >> 6; }

struct FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FreeType() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

std::string PagePath(const std::string& fontPath, int page) {
    return Core::WithoutExtension(fontPath) + "_" + std::to_string(page) + ".png";
}

}  // namespace

std::vector<unsigned> DefaultCharacters() {
    std::vector<unsigned> chars;
    for (unsigned c = 32; c < 127; ++c) chars.push_back(c);
    for (unsigned c = 160; c < 256; ++c) chars.push_back(c);
    for (unsigned c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu, 0x2122u})
        chars.push_back(c);
    return chars;
}

bool Rasterise(const Options& options, std::string& error) {
    FreeType ft;
    if (FT_Init_FreeType(&ft.library) != 0) {
        error = "cannot start FreeType";
        return false;
    }
    if (FT_New_Face(ft.library, options.fontPath.c_str(), 0, &ft.face) != 0) {
        error = "cannot read the font '" + options.fontPath + "'";
        return false;
    }
    if (options.pixelSize <= 0 || FT_Set_Pixel_Sizes(ft.face, 0, static_cast<FT_UInt>(options.pixelSize)) != 0) {
        error = "cannot size the font '" + options.fontPath + "' to " + std::to_string(options.pixelSize) + " pixels";
        return false;
    }
    const FT_Size_Metrics& metrics = ft.face->size->metrics;
    const int ascent = static_cast<int>((metrics.ascender + 63) >> 6);
    const int descent = static_cast<int>(-(metrics.descender >> 6));  // floor of a negative value
    if (options.cellMargin < 0) {
        error = "a negative cell margin";
        return false;
    }
    const int margin = options.cellMargin;
    const int lineHeight = ascent + descent + 2 * margin;
    // The layout steps lines by the tallest glyph plus the line spacing.
    const int lineSpacing = static_cast<int>(RoundPixels(metrics.height)) - lineHeight + options.leading;

    std::vector<unsigned> characters = options.characters.empty() ? DefaultCharacters() : options.characters;
    Core::CFontData data;
    data.lineSpacing = lineSpacing;
    Packer packer(options.pageSize);
    std::vector<unsigned> drawn;

    for (unsigned c : characters) {
        if (c == kLineFeed || c > 0xFFFF) continue;
        const FT_UInt index = FT_Get_Char_Index(ft.face, c);
        if (index == 0 && c != ' ') continue;  // the font has no such character
        if (FT_Load_Glyph(ft.face, index, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = ft.face->glyph;
        const int advance = static_cast<int>(RoundPixels(slot->advance.x));
        int page = 0, x = 0, y = 0;
        if (!packer.Place(advance, lineHeight, page, x, y)) {
            error = "a cell of " + std::to_string(advance) + " x " + std::to_string(lineHeight) +
                    " pixels does not fit a page of " + std::to_string(options.pageSize);
            return false;
        }
        // The bitmap at its bearing, clipped to the cell.
        const FT_Bitmap& bitmap = slot->bitmap;
        Page& target = packer.Pages()[page];
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const int cy = margin + ascent - slot->bitmap_top + static_cast<int>(row);
            if (cy < 0 || cy >= lineHeight) continue;
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int cx = slot->bitmap_left + static_cast<int>(col);
                if (cx < 0 || cx >= advance) continue;
                target.SetAlpha(x + cx, y + cy, bitmap.buffer[row * bitmap.pitch + col]);
            }
        }
        if (options.strokeWidening > 0) {
            // Tall: two thirds of the ascent, longer than the sides of a bowl.
            const int tallRun = std::max(3, ascent * 2 / 3);
            WidenStrokes(target, x, y, advance, lineHeight, options.strokeWidening, tallRun);
        }
        if (options.halo) {
            const int rimWidth = std::max(1, options.haloWidth);
            AddHalo(target, x, y, advance, lineHeight, rimWidth, std::max(rimWidth, options.haloHeight));
        }
        Core::CFontGlyphRecord record;
        record.character = static_cast<std::int32_t>(c);
        record.page = page;
        record.left = x;
        record.right = x + advance;
        record.top = y;
        record.bottom = y + lineHeight;
        data.glyphs.push_back(record);
        drawn.push_back(c);
    }

    // A line feed glyph of no width lets measurement count lines.
    int page = 0, x = 0, y = 0;
    if (packer.Place(0, lineHeight, page, x, y)) {
        Core::CFontGlyphRecord record;
        record.character = static_cast<std::int32_t>(kLineFeed);
        record.page = page;
        record.left = record.right = x;
        record.top = y;
        record.bottom = y + lineHeight;
        data.glyphs.push_back(record);
    }

    if (FT_HAS_KERNING(ft.face)) {
        for (unsigned first : drawn) {
            const FT_UInt a = FT_Get_Char_Index(ft.face, first);
            for (unsigned second : drawn) {
                FT_Vector delta{};
                if (FT_Get_Kerning(ft.face, a, FT_Get_Char_Index(ft.face, second), FT_KERNING_DEFAULT, &delta) != 0)
                    continue;
                const int amount = static_cast<int>(RoundPixels(delta.x));
                if (amount != 0)
                    data.kernings.push_back({static_cast<std::int32_t>(first), amount, static_cast<std::int32_t>(second)});
            }
        }
    }

    const std::filesystem::path output = std::filesystem::absolute(options.outputPath);
    std::error_code ec;
    if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path(), ec);
    auto stream = Core::CDataOutputStream::Create();
    if (!stream->Open(Platform::Utf8ToWide(output.string()))) {
        error = "cannot write '" + output.string() + "'";
        return false;
    }
    data.Write(*stream);
    if (!stream->Close()) {
        error = "cannot write '" + output.string() + "'";
        return false;
    }
    for (std::size_t p = 0; p < packer.Pages().size(); ++p) {
        const std::string path = PagePath(output.string(), static_cast<int>(p));
        ImageFiles::Bytes png;
        if (!ImageFiles::EncodePng(packer.Pages()[p].image, png, error) ||
            !ImageFiles::WriteFileBytes(path, png, error)) {
            error = "cannot write '" + path + "': " + error;
            return false;
        }
    }
    return true;
}

}  // namespace FontRaster
