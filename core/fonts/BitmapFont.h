#pragma once
// CBitmapFont: a font read from a font file (see FontData.h) whose glyphs
// are rectangles of page images named after the file: "F.bin" has its page
// p in "F_p.png". An optional companion kerning file beside it overrides
// the file's own pairs. A file that cannot be read gives an empty font.

#include <string>
#include <unordered_map>
#include <vector>

#include "core/fonts/FontBase.h"
#include "core/fonts/GlyphInfo.h"

namespace Core {

class CBitmapFont : public CFontBase {
public:
    // A new font of its own, not shared through the registry.
    static THolder<CFontBase> Create(const std::string& fileName);

    explicit CBitmapFont(std::string fileName);

    THolder<CContainer> BuildText(std::wstring text, int firstBlend, int secondBlend, std::uint32_t colour,
                                  float wrapWidth, bool raw) override;
    THolder<CContainer> BuildTextKind(std::wstring text, int blendKind, std::uint32_t colour, float wrapWidth,
                                      bool raw) override;
    THolder<CComponent> CreateGlyph(wchar_t character, float& widthSum, float& heightSum, int firstBlend,
                                    int secondBlend, std::uint32_t colour) override;
    Vector2 MeasureText(const std::wstring& text) override;
    float GetTextWidth(const std::wstring& text) override;
    float GetTextHeight(const std::wstring& text) override;
    void SetSpacing(float lineSpacing) override;
    bool HasGlyph(wchar_t character) override;

    // The pair's kerning in pixels, 0 when the pair has none.
    float GetKerning(wchar_t first, wchar_t second) const;

    float GetLetterSpacing() const { return m_letterSpacing; }
    float GetLineSpacing() const { return m_lineSpacing; }
    const std::string& GetKerningFileName() const { return m_kerningFileName; }
    // The glyph of a character, or null.
    const CGlyphInfo* FindGlyph(wchar_t character) const;
    // One page resource per run of glyph records on the same page, in file order.
    const std::vector<THolder<CTextureResource>>& GetPageTextures() const { return m_pageTextures; }

    // Page p of the font file: the name up to its last "." + "_" + p + ".png".
    static std::string PageImageName(const std::string& fileName, int page);
    // The companion kerning file: the font file's folder + the name it gives.
    static std::string KerningFilePath(const std::string& fileName, const std::string& kerningFileName);

private:
    void LoadFontFile(const std::string& fileName);
    void LoadKerningFile(const std::string& fileName);
    void SetKerning(std::int32_t first, std::int32_t second, std::int32_t amount);

    std::string m_kerningFileName;
    float m_letterSpacing = 0.0f;
    float m_lineSpacing = 0.0f;
    std::unordered_map<wchar_t, CGlyphInfo> m_glyphs;
    std::unordered_map<std::wstring, int> m_kerning;
    std::vector<THolder<CTextureResource>> m_pageTextures;
};

}  // namespace Core
