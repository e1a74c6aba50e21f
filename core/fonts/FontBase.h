#pragma once
// CFontBase: the abstract font. A font makes the sprite of one character,
// lays whole texts out into lines of glyph sprites and measures texts.

#include <cstdint>
#include <string>

#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"

namespace Core {

class CComponent;
class CContainer;

class CFontBase : public CRefCount {
public:
    // A new container of line containers, each holding its line's glyph
    // sprites placed at their centres. Unless raw, "^^RRGGBB" sets the
    // colour of the glyphs after it; 10 and 11 break lines; a positive
    // wrap width wraps at the last space (or inside a word without one).
    virtual THolder<CContainer> BuildText(std::wstring text, int firstBlend, int secondBlend, std::uint32_t colour,
                                          float wrapWidth, bool raw) = 0;
    // BuildText with the pair of a blend kind (0 to 3; any other: kind 2).
    virtual THolder<CContainer> BuildTextKind(std::wstring text, int blendKind, std::uint32_t colour,
                                              float wrapWidth, bool raw) = 0;
    // The unplaced sprite of one character, its glyph's size added to the
    // sums; empty (sums unchanged) when the font has no such glyph.
    virtual THolder<CComponent> CreateGlyph(wchar_t character, float& widthSum, float& heightSum, int firstBlend,
                                            int secondBlend, std::uint32_t colour) = 0;
    // Width and height of the text's glyph boxes in whole pixels, without
    // colour codes or wrapping.
    virtual Vector2 MeasureText(const std::wstring& text) = 0;
    virtual float GetTextWidth(const std::wstring& text) = 0;
    virtual float GetTextHeight(const std::wstring& text) = 0;
    // The line spacing of texts built from now on.
    virtual void SetSpacing(float lineSpacing) = 0;
    virtual bool HasGlyph(wchar_t character) = 0;
};

}  // namespace Core
