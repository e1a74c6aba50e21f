#pragma once
// CInventoryItemsListCreator: builds one page of item rows from a list of
// records and owns the page's list control. Rows stand 20 pixels apart in
// record order: a quest row for a record an accepted quest asks for, a
// for-sale row for any other. The builder passes on two events of its
// quest rows: the mouse resting on an enabled hand-in button, and a click
// on one. The inventory tabs keep the builder of the page they show; the
// level statistics screen builds its list with the quest-text mode on.

#include <vector>

#include "core/tree/Event.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "core/UI/ControlBase.h"
#include "hub/ItemCellInfo.h"

class CInventoryItemsListCreator : public Core::CRefCount {
public:
    using RestEvent = Core::CEvent1<void, Core::THolder<Core::UI::CControlBase>>;
    // The pressed hand-in button and the index of the quest it hands in for.
    using HandInEvent = Core::CEvent2<void, Core::THolder<Core::UI::CControlBase>, int>;

    // Pixels between the tops of two rows.
    static constexpr float RowHeight = 20.0f;

    static Core::THolder<CInventoryItemsListCreator> Create(std::vector<CItemCellInfo> records, bool questTextMode);
    ~CInventoryItemsListCreator() override;

    // The caller places it and adds it to its own tree.
    Core::THolder<Core::UI::CControlBase> GetListControl() const { return m_list; }
    RestEvent& GetCellRestEvent() { return m_restEvent; }
    HandInEvent& GetCellActionEvent() { return m_handInEvent; }
    // The hand-in button of the first quest row whose button is enabled,
    // else empty.
    Core::THolder<Core::UI::CControlBase> GetFirstCompleteButton() const;

    void OnQuestRowRest(Core::THolder<Core::UI::CControlBase> row);
    void OnHandIn(Core::THolder<Core::UI::CControlBase> button, int questIndex);

private:
    CInventoryItemsListCreator(const std::vector<CItemCellInfo>& records, bool questTextMode);

    RestEvent m_restEvent;
    Core::THolder<Core::UI::CControlBase> m_list;
    HandInEvent m_handInEvent;
};
