#pragma once
// CListBox: a list of wide texts shown in a fixed set of rows, scrolled by a
// slider used as a scroll bar, with one selected item that the player picks
// by pressing a row. A subclass builds the rows and the scroll bar in its
// scene and hands them over; the list box creates no row of its own.
//
// Row r (from 0 at the top) shows item first visible + r. The selection is
// an item index, not a row: scrolling moves the selected look with it.

#include <string>
#include <vector>

#include "core/tree/Holder.h"
#include "core/UI/ControlBase.h"
#include "core/UI/ListBoxItem.h"
#include "core/UI/Slider.h"

namespace Core::UI {

class CListBox : public CControlBase {
public:
    using RowList = std::vector<THolder<CListBoxItem>>;

    // The base's Init, then takes the rows (top row first) and the scroll bar.
    void Init() override;

    virtual void FireSelectionChanged();
    // The scroll bar's value-changed handler.
    virtual void OnScroll(THolder<CControlBase> sender);
    // Refreshes unless deferred; fires the items-changed event either way.
    virtual void OnItemsChanged();
    virtual THolder<CSlider> GetScrollBar();
    // The subclass's rows, in any order.
    virtual const RowList& GetItemControls() = 0;

    // Returns the new item's index.
    int AddItem(const std::wstring& text);
    // Before `index` when it names an item, else appended; the selected item
    // stays selected (its index moves up, and the event fires).
    int InsertItem(int index, const std::wstring& text);
    void RemoveItem(int index);
    void RemoveSelected();
    // Selects nothing without an event; the scroll bar keeps its value.
    void Clear();
    void SelectIndex(int index);
    void SelectItem(const std::wstring& text);
    int IndexOf(const std::wstring& text) const;
    bool Contains(const std::wstring& text) const;
    std::wstring GetItemText(int index) const;
    std::wstring GetSelectedText() const;
    // Renames the first item equal to `from` and refreshes, deferred or not.
    bool RenameItem(const std::wstring& from, const std::wstring& to);
    bool RenameSelected(const std::wstring& to);
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    int GetSelectedIndex() const { return m_selected; }
    int GetFirstVisible() const { return m_firstVisible; }
    const RowList& GetRows() const { return m_rows; }

    // Item changes stop refreshing the rows until RefreshIfInvalid.
    void Invalidate() { m_deferred = true; }
    void RefreshIfInvalid(bool refresh);

    ControlEvent& GetSelectionChangedEvent() { return m_selectionChangedEvent; }
    ControlEvent& GetScrolledEvent() { return m_scrolledEvent; }
    ControlEvent& GetItemsChangedEvent() { return m_itemsChangedEvent; }

protected:
    void Refresh();
    // Rows select on press, not on click.
    void OnItemMouseDown(THolder<CControlBase> sender, const Vector2& mouse, Input::Key key);

private:
    void CollectItemControls();
    void AttachScrollBar(THolder<CSlider> scrollBar);
    void ShowItemsFrom(int first);
    void ShowItemInRow(int row, int item);
    void UpdateRowSelection();
    float ScrollBarValueForFirstVisible() const;
    int FirstVisibleFromScrollBar() const;
    int RowCount() const { return static_cast<int>(m_rows.size()); }

    ControlEvent m_selectionChangedEvent;
    ControlEvent m_scrolledEvent;
    ControlEvent m_itemsChangedEvent;
    std::vector<std::wstring> m_items;
    RowList m_rows;
    THolder<CSlider> m_scrollBar;
    int m_firstVisible = 0;
    int m_selected = -1;
    bool m_deferred = false;
};

}  // namespace Core::UI
