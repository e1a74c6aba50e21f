/*
 * Gives a list box row its selection state and text: hover looks play only while unselected, and
 * the selected or deselected look is called once for each change of state.
 */
#include "core/UI/ListBoxItem.h"

#include "core/fonts/Label.h"

namespace Core::UI {

void CListBoxItem::OnMouseEnter() {
    if (!m_selected) AnimateHoverIn();
}

void CListBoxItem::OnMouseLeave() {
    if (!m_selected) AnimateHoverOut();
}

void CListBoxItem::AnimateHoverIn() {}

void CListBoxItem::AnimateHoverOut() {}

void CListBoxItem::OnSelected() {}

void CListBoxItem::OnDeselected() {}

void CListBoxItem::SetText(const std::wstring& text) {
    THolder<CComponent> caption = GetCaption();
    if (!caption) return;
    // The selected caption is written only when the main caption exists, so both captions show the
    // same text.
    if (auto label = HolderDynamicCast<CLabel>(caption)) label->SetText(text);
    if (auto label = HolderDynamicCast<CLabel>(GetSelectedCaption())) label->SetText(text);
}

std::wstring CListBoxItem::GetText() {
    if (auto label = HolderDynamicCast<CLabel>(GetCaption())) return label->GetText();
    return std::wstring();
}

void CListBoxItem::SetSelected(bool selected) {
    if (selected == m_selected) return;
    m_selected = selected;
    if (selected) OnSelected();
    else OnDeselected();
}

bool CListBoxItem::IsSelected() { return m_selected; }

THolder<CComponent> CListBoxItem::GetSelectedCaption() { return nullptr; }

}  // namespace Core::UI
