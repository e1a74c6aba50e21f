#pragma once
// A text as the drawn picture shows it: its ink (the pixels its glyphs
// paint at half cover or more, letters and rims), its letters' fill within
// their rims, and the height of its tall strokes. Both drawn-picture
// surveys measure texts so, against the fixed yardsticks of LegibleText.h.

#include <cstdint>
#include <functional>
#include <vector>

#include "DrawnFrame.h"
#include "core/fonts/Label.h"
#include "core/render/Sprite.h"

namespace ContentMaker {

// A glyph's pixel of this alpha or more is ink, its letter or its rim.
constexpr int InkAlpha = 128;

// A set of pixels within a box of the screen.
struct Mask {
    PixelBox box;
    std::vector<std::uint8_t> bits;
    int count = 0;

    bool At(int x, int y) const {
        return x >= box.left && x < box.right && y >= box.top && y < box.bottom &&
               bits[static_cast<std::size_t>(y - box.top) * box.Width() + (x - box.left)] != 0;
    }
    void Set(int x, int y) {
        std::uint8_t& bit = bits[static_cast<std::size_t>(y - box.top) * box.Width() + (x - box.left)];
        if (!bit) bit = 1, ++count;
    }
    template <class F>
    void ForEach(F&& f) const {
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (bits[static_cast<std::size_t>(y - box.top) * box.Width() + (x - box.left)]) f(x, y);
    }
    static Mask Empty(const PixelBox& box);
};

// The pixels of the box painted with `alpha` or more.
Mask MaskOf(const DrawnFrame& frame, const PixelBox& box, int alpha);

// The relative luminance of a colour (0xAARRGGBB, its alpha ignored).
float Luminance(std::uint32_t colour);
float ContrastRatio(float a, float b);

// The letters' fill among the ink of glyphs painted alone in `alone`.
Mask FillOf(const Mask& ink, const DrawnFrame& alone);
// The same as an eye sees it: the ink that looks lighter than halfway. A
// thin stroke drawn small, light grey between its rims, still shows the
// letter's shape and height.
Mask SeenFillOf(const Mask& ink, const DrawnFrame& alone);

// Whether the glyph sprite of the label's font draws a capital, a digit or
// a tall lower-case letter, whose fill reaches the capital height.
bool IsTallGlyph(Core::CLabel& label, const Core::CSprite& glyph);

// The character the glyph sprite of the label's font draws, among the
// label's text; 0 when none of them.
wchar_t GlyphCharacter(Core::CLabel& label, const Core::CSprite& glyph);

// The drawn height of the label's tall strokes: the fill as seen of each tall glyph
// drawn among `glyphs`, painted alone into `scratch` by `paint` (within the
// box it returns), the median of them; -1 when it has none.
int TallStrokeHeight(Core::CLabel& label, const std::vector<Core::CSprite*>& glyphs, DrawnFrame& scratch,
                     const std::function<PixelBox(Core::CSprite& glyph, DrawnFrame& frame)>& paint);

// Texts their scenes draw smaller on purpose, at 0.7 of the level HUD's
// counter: the quest panel's mark of a new quest, which its colour and
// place tell more than its words, and the options' version line. Their
// size is not judged, and their thin strokes need only show apart from
// their ground (DistinctFill).
bool SmallByItsScene(const Core::CLabel& label);

}  // namespace ContentMaker
