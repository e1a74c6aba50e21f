#pragma once
// CInventoryItemsTabController: the base of the inventory's two tabs (items
// for sale, items quests ask for). It shows the tab's records in pages of
// 11 rows, the page number and two arrows to page with, and a quest's
// information while the mouse rests on a quest row's hand-in button. The
// generated tabs build the look and supply the page label, the arrows and
// the placeholder where a page's list goes.
//
// Each page gets a builder of its own, so the tab passes on the hand-ins of
// whatever page is shown through its own hand-in event; a handed-in record
// leaves the tab's list, so a page built later no longer shows it.

#include <cstdint>
#include <vector>

#include "anims/hud/Places.h"
#include "core/fonts/Label.h"
#include "core/UI/Button.h"
#include "core/UI/ControlBase.h"
#include "hub/InventoryItemsListCreator.h"
#include "hub/ItemCellInfo.h"

namespace Anims {
class CquestInfoPopupBox;
}

class CInventoryItemsTabController : public Core::UI::CControlBase {
public:
    // Rows on one page.
    static constexpr int RowsPerPage = 11;

    CInventoryItemsTabController();
    ~CInventoryItemsTabController() override;

    using HandInEvent = CInventoryItemsListCreator::HandInEvent;


    // The control's Init, then the arrows are bound to the paging.
    void Init() override;
    // Closes the pop-up once the mouse has left its hand-in button; it
    // replaces the control's update.
    void Update(const float& dt) override;

    // Replaces the records and shows the current page of them.
    void SetItems(const std::vector<CItemCellInfo>& records);

    virtual Core::THolder<Core::CLabel> GetPageLabel() = 0;
    virtual Core::THolder<Core::UI::CButton> GetPrevButton() = 0;
    virtual Core::THolder<Core::UI::CButton> GetNextButton() = 0;
    // Where a page's list control goes.
    virtual Core::THolder<Anims::CControlPlace> GetListPlace() = 0;

    // The builder of the page shown, for the owner to subscribe to its rows.
    Core::THolder<CInventoryItemsListCreator> GetListCreator() const;
    int GetCurrentPage() const { return m_currentPage; }
    int GetPageCount() const { return m_pageCount; }
    const std::vector<CItemCellInfo>& GetItems() const { return m_records; }
    // Fired with the pressed hand-in button and the quest index, whatever page it is on.
    HandInEvent& GetHandInEvent() { return m_handInEvent; }
    // The open quest information pop-up, if any.
    Core::THolder<Anims::CquestInfoPopupBox> GetPopup() const;

    // The arrows' click handlers: one page back or on, then the page shown.
    // No bounds are checked: an arrow at either end is disabled.
    void OnPrevPage(Core::THolder<Core::UI::CControlBase> arrow, const Core::Vector2& mouse, Core::Input::Key key);
    void OnNextPage(Core::THolder<Core::UI::CControlBase> arrow, const Core::Vector2& mouse, Core::Input::Key key);

    // Opens the quest's information at the mouse for the row the mouse
    // rests on; nothing while a pop-up is open, while the tab is hidden or
    // when no accepted quest asks for the row's item.
    void ShowQuestInfo(Core::THolder<Core::UI::CControlBase> row);
    // Closes the pop-up, drops the row's record and passes the hand-in on.
    void OnHandIn(Core::THolder<Core::UI::CControlBase> button, int questIndex);

protected:
    // Builds the current page's rows in place of the old ones, with the
    // page number and the arrows.
    void ShowPage();

private:
    // The page number and the arrows for the current page: an arrow at an
    // end is disabled and rests on the last pose of its timeline.
    void ShowPaging();
    void ClosePopup();

    Core::THolder<CInventoryItemsListCreator> m_pageBuilder;
    std::int32_t m_pageCount = 1;
    // Counted from 1.
    std::int32_t m_currentPage = 1;
    std::vector<CItemCellInfo> m_records;
    Core::THolder<Anims::CquestInfoPopupBox> m_popup;
    // The hand-in button the open pop-up belongs to.
    Core::THolder<Core::UI::CControlBase> m_hoveredButton;
    HandInEvent m_handInEvent;
};
