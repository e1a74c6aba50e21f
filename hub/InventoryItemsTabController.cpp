#include "hub/InventoryItemsTabController.h"

#include <algorithm>

#include "anims/hud/PopUps.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"

CInventoryItemsTabController::CInventoryItemsTabController() = default;

CInventoryItemsTabController::~CInventoryItemsTabController() = default;

void CInventoryItemsTabController::Init() {
    CControlBase::Init();
    if (auto prev = GetPrevButton())
        prev->GetClickEvent().Add(Core::MakeDelegate(this, &CInventoryItemsTabController::OnPrevPage));
    if (auto next = GetNextButton())
        next->GetClickEvent().Add(Core::MakeDelegate(this, &CInventoryItemsTabController::OnNextPage));
}

Core::THolder<CInventoryItemsListCreator> CInventoryItemsTabController::GetListCreator() const {
    return m_pageBuilder;
}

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

void CInventoryItemsTabController::ShowPage() {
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
    showArrow(GetPrevButton(), m_currentPage > 1);
    showArrow(GetNextButton(), m_currentPage < m_pageCount);
}
