#pragma once
// CLabel: a container that shows a wide text in a bitmap font. Its only
// child is the glyph container its font builds (one container per line,
// one sprite per glyph); every setter rebuilds it from scratch. Alignment
// moves each line by its own width and the block by its height.

#include <cstdint>
#include <string>

#include "core/tree/Container.h"
#include "core/fonts/FontBase.h"
#include "core/text/TextStore.h"

namespace Core {

class CLabel : public CContainer {
public:
    enum VerticalAlignment { AlignTop = 0, AlignBottom = 1, AlignMiddle = 2 };
    enum HorizontalAlignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

    // The pair comes from SetBlendMode(blendKind); any other kind keeps (1, 6).
    static THolder<CLabel> Create(THolder<CFontBase> font, const std::wstring& text, int blendKind,
                                  std::uint32_t colour, int horizontalAlignment, int verticalAlignment,
                                  float wrapWidth, bool raw);
    static THolder<CLabel> CreateWithBlend(THolder<CFontBase> font, const std::wstring& text, int firstBlend,
                                           int secondBlend, std::uint32_t colour, int horizontalAlignment,
                                           int verticalAlignment, float wrapWidth, bool raw);
    static THolder<CLabel> CreateFromEntry(THolder<CFontBase> font, const CTextEntry& entry, int firstBlend,
                                           int secondBlend, std::uint32_t colour, int horizontalAlignment,
                                           int verticalAlignment, float wrapWidth, bool raw);
    // No font: shows nothing until one is set.
    static THolder<CLabel> CreateEmpty();

    CLabel();
    ~CLabel() override;

    // Each of these stores its value and rebuilds, changed or not.
    void SetText(const std::wstring& text);
    void SetFont(THolder<CFontBase> font);
    void SetColor(std::uint32_t colour);
    // Kinds 0 to 3; any other kind keeps the pair.
    void SetBlendMode(int kind);
    void SetSrcBlend(int value);
    void SetDstBlend(int value);
    // 0 or less: no wrapping.
    void SetWrapWidth(float width);
    // The height takes no part in the layout.
    void SetTextArea(float width, float height);
    void SetHorizontalAlignment(int alignment);
    void SetVerticalAlignment(int alignment);
    // A reference ("Document.Id") shows its localised entry; any other
    // string shows as it stands.
    void SetTextRef(const std::wstring& reference);

    // Takes effect at the next rebuild.
    void SetRaw(bool raw) { m_raw = raw; }

    std::wstring GetText() const { return m_entry.text; }
    const CTextEntry& GetTextEntry() const { return m_entry; }
    THolder<CFontBase> GetFont() const { return m_font; }
    int GetHorizontalAlignment() const { return m_horizontalAlignment; }
    int GetVerticalAlignment() const { return m_verticalAlignment; }
    // The kind of the pair, 4 when it is none of the four.
    int GetBlendMode() const;
    int GetSrcBlend() const { return m_firstBlend; }
    int GetDstBlend() const { return m_secondBlend; }
    std::uint32_t GetColor() const { return m_colour; }
    float GetWrapWidth() const { return m_wrapWidth; }
    bool IsRaw() const { return m_raw; }
    int GetLineCount() const;
    THolder<CContainer> GetGlyphContainer() const { return m_glyphs; }

    // Throws the glyphs away and builds them anew from the properties.
    void Rebuild();
    void CopyFrom(THolder<CLabel> other);

    void Destroy() override;
    THolder<CComponent> Clone() override;

private:
    int m_verticalAlignment = AlignTop;
    int m_horizontalAlignment = AlignLeft;
    THolder<CContainer> m_glyphs;
    THolder<CFontBase> m_font;
    CTextEntry m_entry;
    int m_firstBlend = 1;
    int m_secondBlend = 6;
    float m_wrapWidth = 0.0f;
    std::uint32_t m_colour = 0xFFFFFFFFu;
    bool m_raw = false;
};

}  // namespace Core
