/*
 * Keeps the texts and paints them onto the subclass's rows. Init sorts the rows top to bottom,
 * hooks their presses and the scroll bar, then fills them. Every later change to items, scrolling
 * or selection ends in Refresh or UpdateRowSelection, which rewrite the rows from m_firstVisible
 * and m_selected. The bar's value and the first visible item convert both ways in proportion to
 * the hidden items.
 */
#include "core/UI/ListBox.h"

#include <algorithm>

#include "core/tree/Delegate.h"

namespace Core::UI {

void CListBox::Init() {
    CControlBase::Init();
    // Rows must be collected before the scroll bar attaches, since its starting value depends on
    // RowCount.
    CollectItemControls();
    AttachScrollBar(GetScrollBar());
    ShowItemsFrom(m_firstVisible);
}

void CListBox::CollectItemControls() {
    m_rows.clear();
    // A row the subclass failed to build is left out rather than dereferenced.
    for (const auto& row : GetItemControls())
        if (row) m_rows.push_back(row);
    std::sort(m_rows.begin(), m_rows.end(),
              [](const THolder<CListBoxItem>& a, const THolder<CListBoxItem>& b) {
                  return a->GetPosition().y < b->GetPosition().y;
              });
    for (auto& row : m_rows) row->GetMouseDownEvent().Add(MakeDelegate(this, &CListBox::OnItemMouseDown));
}

void CListBox::AttachScrollBar(THolder<CSlider> scrollBar) {
    m_scrollBar = std::move(scrollBar);
    if (!m_scrollBar) return;
    // The bar is matched to the first visible item before OnScroll is subscribed.
    m_scrollBar->SetValue(ScrollBarValueForFirstVisible());
    m_scrollBar->GetValueChangedEvent().Add(MakeDelegate(this, &CListBox::OnScroll));
}

void CListBox::ShowItemsFrom(int first) {
    for (int r = 0; r < RowCount(); ++r) ShowItemInRow(r, first + r);
}

void CListBox::ShowItemInRow(int row, int item) {
    const THolder<CListBoxItem>& control = m_rows[row];
    // Rows past the last item are disabled and made transparent; for example, 3 items in 5 rows
    // from first 0 leave rows 3 and 4 blank.
    if (item < GetItemCount()) {
        control->SetText(m_items[item]);
        control->SetAlpha(1);
        control->SetEnabled(true);
    } else {
        // The row keeps its old text, unseen.
        control->SetEnabled(false);
        control->SetAlpha(0);
    }
}

void CListBox::UpdateRowSelection() {
    for (int r = 0; r < RowCount(); ++r) m_rows[r]->SetSelected(m_firstVisible + r == m_selected);
}

void CListBox::Refresh() {
    THolder<CListBox> self(this);
    if (m_scrollBar) {
        m_scrollBar->SetEnabled(RowCount() < GetItemCount());
        m_scrollBar->SetVisible(m_scrollBar->IsEnabled());
    }
    ShowItemsFrom(m_firstVisible);
    UpdateRowSelection();
}

void CListBox::FireSelectionChanged() { m_selectionChangedEvent.Invoke(THolder<CControlBase>(this)); }

void CListBox::OnScroll(THolder<CControlBase>) {
    int first = FirstVisibleFromScrollBar();
    // Bar movements that round to the same first item change nothing and fire no scrolled event.
    if (first == m_firstVisible) return;
    THolder<CListBox> self(this);
    m_firstVisible = first;
    Refresh();
    m_scrolledEvent.Invoke(THolder<CControlBase>(this));
}

void CListBox::OnItemsChanged() {
    THolder<CListBox> self(this);
    if (!m_deferred) Refresh();
    m_itemsChangedEvent.Invoke(THolder<CControlBase>(this));
}

THolder<CSlider> CListBox::GetScrollBar() { return nullptr; }

int CListBox::AddItem(const std::wstring& text) {
    m_items.push_back(text);
    int index = GetItemCount() - 1;
    OnItemsChanged();
    return index;
}

int CListBox::InsertItem(int index, const std::wstring& text) {
    if (index < 0 || index >= GetItemCount()) return AddItem(text);
    m_items.insert(m_items.begin() + index, text);
    OnItemsChanged();
    // An insert at or before the selection shifts the selected item down one index, so the
    // selection follows it.
    if (m_selected >= index) SelectIndex(m_selected + 1);
    return index;
}

void CListBox::RemoveItem(int index) {
    if (index < 0 || index >= GetItemCount()) return;
    m_items.erase(m_items.begin() + index);
    // Re-read with one item fewer: with 5 rows and the bar at its end, going from 10 items to 9
    // moves the first visible item from 5 to 4.
    m_firstVisible = FirstVisibleFromScrollBar();
    // Removing the selected item or one before it moves the selection up one; with item 0 selected
    // and removed, SelectIndex ignores -1 and m_selected stays 0.
    if (m_selected >= index) SelectIndex(m_selected - 1);
    OnItemsChanged();
}

void CListBox::RemoveSelected() {
    if (m_selected >= 0 && m_selected < GetItemCount()) RemoveItem(m_selected);
}

void CListBox::Clear() {
    m_items.clear();
    m_firstVisible = 0;
    m_selected = -1;
    OnItemsChanged();
}

void CListBox::SelectIndex(int index) {
    // Out-of-range and repeated selections are ignored, so the event fires only on a real change;
    // -1 from IndexOf selects nothing new.
    if (index == m_selected || index < 0 || index >= GetItemCount()) return;
    THolder<CListBox> self(this);
    m_selected = index;
    UpdateRowSelection();
    FireSelectionChanged();
}

void CListBox::SelectItem(const std::wstring& text) { SelectIndex(IndexOf(text)); }

int CListBox::IndexOf(const std::wstring& text) const {
    auto it = std::find(m_items.begin(), m_items.end(), text);
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

bool CListBox::Contains(const std::wstring& text) const { return IndexOf(text) >= 0; }

std::wstring CListBox::GetItemText(int index) const {
    if (index < 0 || index >= GetItemCount()) return std::wstring();
    return m_items[index];
}

std::wstring CListBox::GetSelectedText() const { return GetItemText(m_selected); }

bool CListBox::RenameItem(const std::wstring& from, const std::wstring& to) {
    int index = IndexOf(from);
    if (index < 0) return false;
    m_items[index] = to;
    Refresh();
    return true;
}

bool CListBox::RenameSelected(const std::wstring& to) { return RenameItem(GetSelectedText(), to); }

void CListBox::RefreshIfInvalid(bool refresh) {
    // Passing false ends deferral without rewriting the rows.
    if (!m_deferred) return;
    m_deferred = false;
    if (refresh) Refresh();
}

void CListBox::OnItemMouseDown(THolder<CControlBase> sender, const Vector2&, Input::Key) {
    for (int r = 0; r < RowCount(); ++r) {
        if (m_rows[r] == sender) {
            SelectIndex(m_firstVisible + r);
            return;
        }
    }
}

float CListBox::ScrollBarValueForFirstVisible() const {
    // For example, 10 items, 4 rows, first visible 3 and bar range 100 give 100 * 3 / 6 = 50.
    int hidden = GetItemCount() - RowCount();
    if (hidden <= 0) return 0;
    return m_scrollBar->GetRange() * static_cast<float>(m_firstVisible) / static_cast<float>(hidden);
}

int CListBox::FirstVisibleFromScrollBar() const {
    // A hidden bar or an empty list means no scrolling.
    if (!m_scrollBar || !m_scrollBar->IsVisible() || m_items.empty()) return 0;
    float x = m_scrollBar->GetValue() * static_cast<float>(GetItemCount() - RowCount()) / m_scrollBar->GetRange();
    if (x < 0) x = 0;
    // Rounds to the nearest item: a value of 55 of 100 with 6 hidden items gives 3.3, so 3.
    return static_cast<int>(x + 0.5f);
}

}  // namespace Core::UI
