/*
 * Builds one list control holding a row for each record, and passes on the quest rows' rest and
 * hand-in events through its own two events. The constructor picks the row type from the record,
 * places the row below the rows already added, and subscribes only to quest rows. Both handlers
 * take a holder on the builder before invoking, so the builder stays alive while listeners run,
 * even if one of them drops the last other holder.
 */
#include "hub/InventoryItemsListCreator.h"

#include "core/tree/Delegate.h"
#include "hub/ForSaleItemCellControl.h"
#include "hub/QuestItemCellControl.h"

Core::THolder<CInventoryItemsListCreator> CInventoryItemsListCreator::Create(std::vector<CItemCellInfo> records,
                                                                             bool questTextMode) {
    return Core::THolder<CInventoryItemsListCreator>(new CInventoryItemsListCreator(records, questTextMode));
}

CInventoryItemsListCreator::CInventoryItemsListCreator(const std::vector<CItemCellInfo>& records,
                                                       bool questTextMode) {
    m_list = Core::THolder<Core::UI::CControlBase>(new Core::UI::CControlBase);
    m_list->OnCreate();
    for (const CItemCellInfo& record : records) {
        Core::THolder<CItemCellControl> row;
        if (record.questItem) {
            auto questRow = CQuestItemCellControl::Create(questTextMode);
            questRow->SetItem(record);
            questRow->GetRestEvent().Add(Core::MakeDelegate(this, &CInventoryItemsListCreator::OnQuestRowRest));
            questRow->GetHandInEvent().Add(Core::MakeDelegate(this, &CInventoryItemsListCreator::OnHandIn));
            row = questRow;
        } else {
            row = CForSaleItemCellControl::Create();
            row->SetItem(record);
        }
        // The row's y comes from the number of children already in the list, so the third record
        // goes at 2 × 20 = 40 pixels.
        row->SetPosition(0, RowHeight * static_cast<float>(m_list->GetChildren().size()));
        m_list->AddControl(row);
        m_list->AddChild(row);
    }
}

CInventoryItemsListCreator::~CInventoryItemsListCreator() = default;

// Rows that are not quest rows fail the cast and are skipped, and quest rows are checked in list
// order.
Core::THolder<Core::UI::CControlBase> CInventoryItemsListCreator::GetFirstCompleteButton() const {
    for (const auto& control : m_list->GetChildControls()) {
        auto row = Core::HolderDynamicCast<CQuestItemCellControl>(control);
        if (!row) continue;
        Core::THolder<Core::UI::CControlBase> button = row->GetCompleteButton();
        if (button && button->IsEnabled()) return button;
    }
    return nullptr;
}

void CInventoryItemsListCreator::OnQuestRowRest(Core::THolder<Core::UI::CControlBase> row) {
    // The holder keeps the builder alive until the invoke returns, even if a listener releases it.
    Core::THolder<CInventoryItemsListCreator> self(this);
    m_restEvent.Invoke(row);
}

void CInventoryItemsListCreator::OnHandIn(Core::THolder<Core::UI::CControlBase> button, int questIndex) {
    Core::THolder<CInventoryItemsListCreator> self(this);
    m_handInEvent.Invoke(button, questIndex);
}
