#pragma once
// Writes a line of text on a picture through FreeType, antialiased. One
// painter per thread: FreeType faces are not shared between threads.

#include <memory>
#include <string>

#include "PicturePainter.h"

namespace ContentMaker {

class GlyphPainter {
public:
    // Throws std::runtime_error when the font cannot be read.
    explicit GlyphPainter(const std::string& fontPath);
    ~GlyphPainter();
    GlyphPainter(const GlyphPainter&) = delete;
    GlyphPainter& operator=(const GlyphPainter&) = delete;

    // Width in pixels of the UTF-8 text at that size.
    int Measure(const std::string& text, int pixelSize);
    // The text centred on (centreX, centreY).
    void DrawCentred(RgbaImage& image, const std::string& text, int pixelSize, Colour colour, int centreX, int centreY);
    // The largest size up to maxSize at which the text fits the width; 0 when
    // even minSize does not fit.
    int FitSize(const std::string& text, int maxWidth, int minSize, int maxSize);
    // The text centred at the largest size up to `maxSize` that fits
    // `maxWidth` (none below 6); with `bold` drawn twice a pixel apart.
    void DrawFitted(RgbaImage& image, const std::string& text, Colour colour, int centreX, int centreY, int maxWidth,
                    int maxSize, bool bold = false);

private:
    struct FreeType;
    std::unique_ptr<FreeType> m_ft;
};

}  // namespace ContentMaker
