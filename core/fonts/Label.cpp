/*
 * Builds and keeps a label's glyph container. Each factory fills the properties and triggers the
 * first Rebuild, and each setter stores its value and calls Rebuild again. Rebuild destroys the
 * previous glyph container, asks the font's BuildText for a new one, shifts the lines and the
 * block for alignment, and adds the result as a child. Blend kinds 0 to 3 map to fixed source and
 * destination pairs through kBlendPairs, and GetBlendMode maps a pair back to its kind.
 */
#include "core/fonts/Label.h"

#include <cmath>

namespace Core {

namespace {
// These are the same pairs, in the same order, that CBitmapFont::BuildTextKind uses.
constexpr int kBlendPairs[4][2] = {{5, 6}, {5, 1}, {1, 6}, {1, 1}};
}

THolder<CLabel> CLabel::Create(THolder<CFontBase> font, const std::wstring& text, int blendKind,
                               std::uint32_t colour, int horizontalAlignment, int verticalAlignment,
                               float wrapWidth, bool raw) {
    THolder<CLabel> label(new CLabel);
    label->m_font = std::move(font);
    label->m_entry.text = text;
    label->m_colour = colour;
    label->m_horizontalAlignment = horizontalAlignment;
    label->m_verticalAlignment = verticalAlignment;
    label->m_wrapWidth = wrapWidth;
    label->m_raw = raw;
    // SetBlendMode also performs the first build, so no separate Rebuild is needed here.
    label->SetBlendMode(blendKind);  // the first build
    return label;
}

THolder<CLabel> CLabel::CreateWithBlend(THolder<CFontBase> font, const std::wstring& text, int firstBlend,
                                        int secondBlend, std::uint32_t colour, int horizontalAlignment,
                                        int verticalAlignment, float wrapWidth, bool raw) {
    CTextEntry entry;
    entry.text = text;
    return CreateFromEntry(std::move(font), entry, firstBlend, secondBlend, colour, horizontalAlignment,
                           verticalAlignment, wrapWidth, raw);
}

THolder<CLabel> CLabel::CreateFromEntry(THolder<CFontBase> font, const CTextEntry& entry, int firstBlend,
                                        int secondBlend, std::uint32_t colour, int horizontalAlignment,
                                        int verticalAlignment, float wrapWidth, bool raw) {
    THolder<CLabel> label(new CLabel);
    label->m_font = std::move(font);
    label->m_entry = entry;
    label->m_firstBlend = firstBlend;
    label->m_secondBlend = secondBlend;
    label->m_colour = colour;
    label->m_horizontalAlignment = horizontalAlignment;
    label->m_verticalAlignment = verticalAlignment;
    label->m_wrapWidth = wrapWidth;
    label->m_raw = raw;
    label->Rebuild();
    return label;
}

// Nothing is built here: m_glyphs stays null and GetLineCount reports 0.
THolder<CLabel> CLabel::CreateEmpty() { return THolder<CLabel>(new CLabel); }

CLabel::CLabel() = default;
CLabel::~CLabel() = default;

void CLabel::SetText(const std::wstring& text) {
    m_entry.text = text;
    Rebuild();
}

void CLabel::SetFont(THolder<CFontBase> font) {
    m_font = std::move(font);
    Rebuild();
}

void CLabel::SetColor(std::uint32_t colour) {
    m_colour = colour;
    Rebuild();
}

void CLabel::SetBlendMode(int kind) {
    if (kind >= 0 && kind <= 3) {
        m_firstBlend = kBlendPairs[kind][0];
        m_secondBlend = kBlendPairs[kind][1];
    }
    Rebuild();
}

void CLabel::SetSrcBlend(int value) {
    m_firstBlend = value;
    Rebuild();
}

void CLabel::SetDstBlend(int value) {
    m_secondBlend = value;
    Rebuild();
}

void CLabel::SetWrapWidth(float width) {
    m_wrapWidth = width;
    Rebuild();
}

void CLabel::SetTextArea(float width, float /*height*/) {
    m_wrapWidth = width;
    Rebuild();
}

void CLabel::SetHorizontalAlignment(int alignment) {
    m_horizontalAlignment = alignment;
    Rebuild();
}

void CLabel::SetVerticalAlignment(int alignment) {
    m_verticalAlignment = alignment;
    Rebuild();
}

void CLabel::SetTextRef(const std::wstring& reference) {
    m_entry = ResolveTextEntry(reference);
    Rebuild();
}

int CLabel::GetBlendMode() const {
    for (int kind = 0; kind < 4; ++kind)
        if (kBlendPairs[kind][0] == m_firstBlend && kBlendPairs[kind][1] == m_secondBlend) return kind;
    // For example, (1, 6) returns 2, while after SetSrcBlend(2) the pair (2, 6) matches no row and
    // gives 4.
    return 4;
}

// This counts line containers, including empty ones made by line breaks.
int CLabel::GetLineCount() const { return m_glyphs ? static_cast<int>(m_glyphs->GetChildren().size()) : 0; }

void CLabel::Rebuild() {
    if (m_glyphs) {
        // The container is moved out before Destroy, so m_glyphs is already null while the old
        // container is torn down. With no font, the label is left with no glyphs.
        THolder<CContainer> old = std::move(m_glyphs);
        old->Destroy();
    }
    if (!m_font) return;
    m_glyphs = m_font->BuildText(m_entry.text, m_firstBlend, m_secondBlend, m_colour, m_wrapWidth, m_raw);
    if (m_horizontalAlignment != 0 || m_verticalAlignment != 0) {
        const Rect block = m_glyphs->GetBounds();
        if (m_horizontalAlignment == AlignCenter || m_horizontalAlignment == AlignRight) {
            const float share = m_horizontalAlignment == AlignCenter ? 0.5f : 1.0f;
            // Each line is shifted by its own width. Centred, a 41-pixel line moves to x = -20;
            // right-aligned, it moves to -41. With left alignment, lines stay where BuildText put
            // them.
            for (const THolder<CComponent>& line : m_glyphs->GetChildren())
                line->SetX(-std::floor(line->GetBounds().GetWidth() * share));
        }
        // The whole block moves up by half or all of its height; centring a 31-pixel block gives
        // -floor(15.5) = -15.
        if (m_verticalAlignment == AlignMiddle) m_glyphs->SetY(-std::floor(block.GetHeight() * 0.5f));
        else if (m_verticalAlignment == AlignBottom) m_glyphs->SetY(-std::floor(block.GetHeight()));
    }
    // New glyphs join a hidden label hidden.
    if (!m_visible) m_glyphs->SetVisible(false);
    AddChild(m_glyphs);
}

void CLabel::CopyFrom(THolder<CLabel> other) {
    if (!other) return;
    m_entry = other->m_entry;
    m_verticalAlignment = other->m_verticalAlignment;
    m_horizontalAlignment = other->m_horizontalAlignment;
    m_font = other->m_font;
    m_firstBlend = other->m_firstBlend;
    m_secondBlend = other->m_secondBlend;
    CopyTransform(other);
    m_colour = other->m_colour;
    m_wrapWidth = other->m_wrapWidth;
    m_raw = other->m_raw;
    SetVisible(other->IsVisible());
    SetLayer(other->GetLayer());
    // The glyphs are rebuilt from the copied properties rather than copied from the other label.
    Rebuild();
}

THolder<CComponent> CLabel::Clone() {
    THolder<CLabel> copy(new CLabel);
    copy->CopyFrom(THolder<CLabel>(this));
    return copy;
}

void CLabel::Destroy() {
    CContainer::Destroy();
    // The holder is cleared after the base Destroy, so a later Rebuild finds no old container to
    // destroy.
    m_glyphs = nullptr;
}

}  // namespace Core
