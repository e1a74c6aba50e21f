#include "DrawnText.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/fonts/BitmapFont.h"
#include "core/text/TextStore.h"

namespace ContentMaker {

namespace {

// The characters whose strokes reach the capital height (J and Q reach below it).
constexpr const wchar_t* TallCharacters = L"ABCDEFGHIKLMNOPRSTUVWXYZ0123456789bdhkl";

int Channel(std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

}  // namespace

Mask Mask::Empty(const PixelBox& box) {
    return Mask{box, std::vector<std::uint8_t>(static_cast<std::size_t>(std::max(box.Width(), 0)) * std::max(box.Height(), 0), 0)};
}

Mask MaskOf(const DrawnFrame& frame, const PixelBox& box, int alpha) {
    Mask mask = Mask::Empty(box);
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (Channel(frame.At(x, y), 24) >= alpha) mask.Set(x, y);
    return mask;
}

float Luminance(std::uint32_t c) {
    const auto linear = [](int v) {
        const float s = static_cast<float>(v) / 255.0f;
        return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(Channel(c, 16)) + 0.7152f * linear(Channel(c, 8)) + 0.0722f * linear(Channel(c, 0));
}

float ContrastRatio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

namespace {

// The lightness an eye sees in a luminance (CIE L*, 0 to 100): equal steps
// of it look equal, as equal steps of luminance do not.
float Lightness(float luminance) {
    return luminance > 0.008856f ? 116 * std::cbrt(luminance) - 16 : 903.3f * luminance;
}

// The ink lighter than halfway between its darkest and lightest, halfway
// taken in luminance or, as an eye takes it, in lightness.
Mask LighterHalf(const Mask& ink, const DrawnFrame& alone, bool asSeen) {
    const auto measure = [&](float luminance) { return asSeen ? Lightness(luminance) : luminance; };
    float darkest = 1, lightest = 0;
    ink.ForEach([&](int x, int y) {
        const float l = Luminance(alone.At(x, y));
        darkest = std::min(darkest, l), lightest = std::max(lightest, l);
    });
    Mask fill = Mask::Empty(ink.box);
    const bool rimmed = ContrastRatio(lightest, darkest) >= 1.5f;
    const float middle = (measure(darkest) + measure(lightest)) / 2;
    ink.ForEach([&](int x, int y) {
        if (!rimmed || measure(Luminance(alone.At(x, y))) >= middle) fill.Set(x, y);
    });
    return fill;
}

}  // namespace

// A glyph's fill is drawn lighter than the dark rim round it (the text's
// colour over white, or white with the colour added, against the rim's
// near black): the fill is the ink lighter than halfway between the ink's
// darkest and lightest. Ink all of one lightness is all fill.
Mask FillOf(const Mask& ink, const DrawnFrame& alone) { return LighterHalf(ink, alone, false); }

Mask SeenFillOf(const Mask& ink, const DrawnFrame& alone) { return LighterHalf(ink, alone, true); }

bool IsTallGlyph(Core::CLabel& label, const Core::CSprite& glyph) {
    auto* font = dynamic_cast<Core::CBitmapFont*>(label.GetFont().Get());
    if (!font) return false;
    for (const wchar_t* c = TallCharacters; *c; ++c)
        if (const Core::CGlyphInfo* info = font->FindGlyph(*c); info && info->texture && info->texture == glyph.GetTexture())
            return true;
    return false;
}

wchar_t GlyphCharacter(Core::CLabel& label, const Core::CSprite& glyph) {
    auto* font = dynamic_cast<Core::CBitmapFont*>(label.GetFont().Get());
    if (!font) return 0;
    for (const wchar_t c : label.GetText())
        if (const Core::CGlyphInfo* info = font->FindGlyph(c); info && info->texture && info->texture == glyph.GetTexture())
            return c;
    return 0;
}

int TallStrokeHeight(Core::CLabel& label, const std::vector<Core::CSprite*>& glyphs, DrawnFrame& alone,
                     const std::function<PixelBox(Core::CSprite& glyph, DrawnFrame& frame)>& paint) {
    std::vector<int> heights;
    for (Core::CSprite* glyph : glyphs) {
        if (!IsTallGlyph(label, *glyph)) continue;
        const PixelBox box = paint(*glyph, alone);
        const Mask fill = SeenFillOf(MaskOf(alone, box, InkAlpha), alone);
        int top = DrawnFrame::Height, bottom = -1;
        fill.ForEach([&](int, int y) { top = std::min(top, y), bottom = std::max(bottom, y); });
        if (bottom >= top) heights.push_back(bottom - top + 1);  // else clipped away: not drawn
    }
    if (heights.empty()) return -1;
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    return heights[heights.size() / 2];
}

bool SmallByItsScene(const Core::CLabel& label) {
    return label.GetText() == Core::GetText(L"NewQuest", L"UI") || label.GetText() == Core::GetText(L"ID", L"Version");
}

}  // namespace ContentMaker
