/*
 * Measures and paints UTF-8 text on an RgbaImage through one FreeType library and face, held in a
 * private struct that remembers the last pixel size set. Measure, FitSize and DrawCentred all go
 * through that size cache, so a draw uses the metrics of the size it measured at. DrawFitted ties
 * them together: it searches down for the largest size that fits, then draws centred, a second
 * time a pixel to the right for bold.
 */
#include "GlyphPainter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

#include "platform/WideString.h"

namespace ContentMaker {

struct GlyphPainter::FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int size = 0;
    // The face belongs to the library, so it must be released before the library.
    ~FreeType() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
    void SetSize(int pixels) {
        // Setting the size is skipped when it is unchanged, since FitSize and DrawCentred ask for
        // the same size many times in a row.
        if (pixels == size) return;
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
        size = pixels;
    }
};

GlyphPainter::GlyphPainter(const std::string& fontPath) : m_ft(std::make_unique<FreeType>()) {
    if (FT_Init_FreeType(&m_ft->library) != 0 || FT_New_Face(m_ft->library, fontPath.c_str(), 0, &m_ft->face) != 0)
        throw std::runtime_error("cannot read the font '" + fontPath + "'");
}

GlyphPainter::~GlyphPainter() = default;

int GlyphPainter::Measure(const std::string& text, int pixelSize) {
    m_ft->SetSize(pixelSize);
    long width = 0;
    for (wchar_t c : Platform::Utf8ToWide(text)) {
        // A character whose glyph fails to load adds no width.
        if (FT_Load_Char(m_ft->face, static_cast<FT_ULong>(c), FT_LOAD_DEFAULT) == 0)
            width += m_ft->face->glyph->advance.x;
    }
    // Advances are in 26.6 fixed point, and this rounds the sum up to whole pixels: 130 units
    // gives (130 + 63) >> 6 = 3.
    return static_cast<int>((width + 63) >> 6);
}

int GlyphPainter::FitSize(const std::string& text, int maxWidth, int minSize, int maxSize) {
    // The first size that fits, counting down from maxSize, is the largest; 0 also results when
    // minSize exceeds maxSize.
    for (int size = maxSize; size >= minSize; --size)
        if (Measure(text, size) <= maxWidth) return size;
    return 0;
}

void GlyphPainter::DrawCentred(RgbaImage& image, const std::string& text, int pixelSize, Colour colour, int centreX,
                               int centreY) {
    const int width = Measure(text, pixelSize);
    // These metrics belong to the size Measure just set, so Measure must run first.
    const FT_Size_Metrics& metrics = m_ft->face->size->metrics;
    const int ascent = static_cast<int>(metrics.ascender >> 6), descent = static_cast<int>(-(metrics.descender >> 6));
    int penX = centreX - width / 2;
    // This centres the span from ascent above the baseline to descent below it on centreY: ascent
    // 12 and descent 3 put the baseline at centreY + 4.
    const int baseline = centreY + (ascent - descent) / 2;
    for (wchar_t c : Platform::Utf8ToWide(text)) {
        if (FT_Load_Char(m_ft->face, static_cast<FT_ULong>(c), FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = m_ft->face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const int y = baseline - slot->bitmap_top + static_cast<int>(row);
            if (y < 0 || y >= image.height) continue;
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int x = penX + slot->bitmap_left + static_cast<int>(col);
                if (x < 0 || x >= image.width) continue;
                // Pitch is the byte stride of a bitmap row, and coverage is the glyph's 0 to 255
                // alpha there.
                const int coverage = bitmap.buffer[row * bitmap.pitch + col];
                if (coverage) BlendPixel(image.At(x, y), colour, coverage);
            }
        }
        // Unlike Measure, the pen advance rounds to the nearest pixel.
        penX += static_cast<int>((slot->advance.x + 32) >> 6);
    }
}

void GlyphPainter::DrawFitted(RgbaImage& image, const std::string& text, Colour colour, int centreX, int centreY,
                              int maxWidth, int maxSize, bool bold) {
    const int size = FitSize(text, maxWidth, 6, maxSize);
    if (size <= 0) return;
    DrawCentred(image, text, size, colour, centreX, centreY);
    if (bold) DrawCentred(image, text, size, colour, centreX + 1, centreY);
}

}  // namespace ContentMaker
