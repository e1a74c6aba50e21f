/*
 * Shows a tab's records in pages of RowsPerPage. SetItems stores the records and shows the current
 * page, and the arrows step the page. Each page is built by a new list builder whose list control
 * replaces the previous one at the list place. The tab subscribes to each builder's rest event,
 * which opens a quest pop-up at the mouse that Update closes once the mouse leaves the watched
 * hand-in button. It also subscribes to the builder's hand-in event, which drops the handed-in
 * record, refreshes the page count and arrows, and fires the event again.
 */
#include "hub/InventoryItemsTabController.h"

#include <algorithm>

#include "anims/hud/PopUps.h"
#include "core/fonts/BitmapFont.h"
#include "core/input/InputManager.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "core/tree/Delegate.h"
#include "game/profile/ProfileManager.h"
#include "hub/QuestInfoPopup.h"
#include "hub/QuestItemCellControl.h"
#include "hub/quests/QuestsData.h"

namespace {

constexpr std::size_t PageRows = CInventoryItemsTabController::RowsPerPage;

// Ceiling division: 23 records give (23 + 10) / 11 = 3 pages, and no records give 0, which the
// page label shows as 1.
std::int32_t PagesFor(std::size_t records) { return static_cast<std::int32_t>((records + PageRows - 1) / PageRows); }

}  // namespace

CInventoryItemsTabController::CInventoryItemsTabController() = default;

CInventoryItemsTabController::~CInventoryItemsTabController() = default;

void CInventoryItemsTabController::Init() {
    CControlBase::Init();
    if (auto prev = GetPrevButton())
        prev->GetClickEvent().Add(Core::MakeDelegate(this, &CInventoryItemsTabController::OnPrevPage));
    if (auto next = GetNextButton())
        next->GetClickEvent().Add(Core::MakeDelegate(this, &CInventoryItemsTabController::OnNextPage));
}

void CInventoryItemsTabController::Update(const float&) {
    // The mouse is watched only while a pop-up is open and tied to a button.
    if (!m_popup || !m_hoveredButton) return;
    if (!m_hoveredButton->HitTest(Core::CInputManager::Instance().GetMousePos())) ClosePopup();
}

void CInventoryItemsTabController::SetItems(const std::vector<CItemCellInfo>& records) {
    m_records = records;
    // The current page is kept, so after a shorter list it may lie past the last page; ShowPage
    // then builds a page with no rows.
    m_pageCount = PagesFor(m_records.size());
    ShowPage();
}

Core::THolder<CInventoryItemsListCreator> CInventoryItemsTabController::GetListCreator() const {
    return m_pageBuilder;
}

Core::THolder<Anims::CquestInfoPopupBox> CInventoryItemsTabController::GetPopup() const { return m_popup; }

void CInventoryItemsTabController::OnPrevPage(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&,
                                              Core::Input::Key) {
    --m_currentPage;
    ShowPage();
}

void CInventoryItemsTabController::OnNextPage(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&,
                                              Core::Input::Key) {
    ++m_currentPage;
    ShowPage();
}

void CInventoryItemsTabController::ShowPaging() {
    // A tab without records shows page 1 of 1.
    if (auto label = GetPageLabel())
        label->SetText(Core::Format(Core::GetText(L"PageNumberText", L"UI"), m_currentPage, std::max(m_pageCount, 1)));
    auto showArrow = [](const Core::THolder<Core::UI::CButton>& arrow, bool enabled) {
        if (!arrow) return;
        arrow->SetEnabled(enabled);
        if (enabled) return;
        arrow->Stop();
        arrow->SetProgress(1.0f);
    };
    // With 3 pages, page 1 enables only the next arrow and page 3 only the previous one; with 0 or
    // 1 page both arrows are disabled.
    showArrow(GetPrevButton(), m_currentPage > 1);
    showArrow(GetNextButton(), m_currentPage < m_pageCount);
}

void CInventoryItemsTabController::ShowPage() {
    ShowPaging();
    // The old page's list leaves the tree and is destroyed before its builder is replaced, so only
    // one page's rows sit under the tab at a time.
    if (m_pageBuilder) {
        Core::THolder<Core::UI::CControlBase> oldList = m_pageBuilder->GetListControl();
        RemoveChild(oldList);
        oldList->Destroy();
    }
    // Pages count from 1, so page 2 starts at record 11; the max makes page 0 or below start at
    // record 0.
    const std::size_t first = static_cast<std::size_t>(std::max(m_currentPage - 1, 0)) * PageRows;
    std::vector<CItemCellInfo> page;
    // The last page may be short: with 23 records, page 3 holds only record 22.
    for (std::size_t i = first; i < m_records.size() && page.size() < PageRows; ++i) page.push_back(m_records[i]);
    m_pageBuilder = CInventoryItemsListCreator::Create(std::move(page), false);

    Core::THolder<Core::UI::CControlBase> list = m_pageBuilder->GetListControl();
    if (auto place = GetListPlace()) list->SetPosition(place->GetPosition());
    // Each page has a new builder, so both events are subscribed again for every page built.
    m_pageBuilder->GetCellRestEvent().Add(Core::MakeDelegate(this, &CInventoryItemsTabController::ShowQuestInfo));
    m_pageBuilder->GetCellActionEvent().Add(Core::MakeDelegate(this, &CInventoryItemsTabController::OnHandIn));
    AddControl(list);
    AddChild(list);
}

void CInventoryItemsTabController::ShowQuestInfo(Core::THolder<Core::UI::CControlBase> row) {
    // The hidden tab keeps updating its rows; its buttons are not on show.
    if (m_popup || !IsVisible()) return;
    auto questRow = Core::HolderDynamicCast<CQuestItemCellControl>(row);
    if (!questRow) return;
    const CQuestInfo quest =
        CQuestsData::Instance().FindAcceptedQuestByItem(questRow->GetNameLabel()->GetText());
    // An empty first text is taken to mean that no accepted quest asks for the item, as in the
    // inventory screen's tab building.
    if (quest.Text1.empty()) return;

    m_popup = CreateQuestInfoPopup(quest);
    m_popup->SetPosition(WorldToLocal(Core::CInputManager::Instance().GetMousePos()));
    AddChild(m_popup);
    // Update watches this button, and the pop-up closes once the mouse leaves it.
    m_hoveredButton = questRow->GetCompleteButton();
}

void CInventoryItemsTabController::OnHandIn(Core::THolder<Core::UI::CControlBase> button, int questIndex) {
    // The holder keeps the tab alive while ClosePopup and the hand-in listeners run.
    Core::THolder<CInventoryItemsTabController> self(this);
    ClosePopup();
    // Records of one quest item are alike, so the first of that name stands for the row.
    if (auto row = Core::HolderDynamicCast<CQuestItemCellControl>(button->GetParentControl())) {
        const std::wstring name = row->GetNameLabel()->GetText();
        auto record = std::find_if(m_records.begin(), m_records.end(),
                                   [&](const CItemCellInfo& r) { return r.questItem && r.name == name; });
        if (record != m_records.end()) {
            m_records.erase(record);
            // For example, 12 records on 2 pages become 11 on 1 page after a hand-in, so the next
            // arrow turns off.
            m_pageCount = PagesFor(m_records.size());
            ShowPaging();
        }
    }
    m_handInEvent.Invoke(button, questIndex);
}

void CInventoryItemsTabController::ClosePopup() {
    if (m_popup) m_popup->Destroy();
    // Both holders are cleared even when no pop-up is open, so the next rest can open one.
    m_popup = nullptr;
    m_hoveredButton = nullptr;
}
