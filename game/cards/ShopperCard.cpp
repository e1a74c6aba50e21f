/*
 * Tracks a card's wanted objects: ClaimItem only checks a find and aims it at the view, while
 * CollectItem removes it, flags completion and refreshes the caption through the view's label.
 * Without a view, caption updates and targeting are skipped, so CreateView must run first for
 * either to reach the screen.
 */
#include "game/cards/ShopperCard.h"

#include <algorithm>

#include "anims/gamehud/ShopperCards.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"

CShopperCard::CShopperCard(Core::THolder<CShopperCardData> data) : m_data(std::move(data)) {}

void CShopperCard::AddItem(Core::THolder<CISpyGameObject> item) {
    // Null items are dropped, so FindMatch can dereference every entry.
    if (item) m_items.push_back(std::move(item));
}

std::vector<Core::THolder<CISpyGameObject>>::iterator CShopperCard::FindMatch(const CISpyGameObject& found) {
    return std::find_if(m_items.begin(), m_items.end(), [&](const Core::THolder<CISpyGameObject>& item) {
        // Matching is by object name only, so any object with the same name counts.
        return item->GetObjectName() == found.GetObjectName();
    });
}

bool CShopperCard::CollectItem(Core::THolder<CISpyGameObject> found) {
    if (!found || m_items.empty()) return false;
    auto match = FindMatch(*found);
    if (match == m_items.end()) return false;
    // Only one entry goes per find; a card wanting two of one name needs two finds.
    m_items.erase(match);
    m_completed = m_items.empty();
    UpdateCaption();
    return true;
}

bool CShopperCard::ClaimItem(Core::THolder<CISpyGameObject> found) {
    if (!found || m_items.empty()) return false;
    if (FindMatch(*found) == m_items.end()) return false;
    if (m_view) {
        Core::Rect bounds = m_view->GetBounds();
        found->SetTargetPoint(Core::Vector2(bounds.minX, bounds.minY));
    }
    return true;
}

std::wstring CShopperCard::GetCaption() const {
    const std::vector<std::wstring>& captions = m_data->GetCaptions();
    if (captions.empty()) return {};
    // With three captions, 3 items left picks captions[2], 1 or 0 left picks captions[0], and 5
    // left is clamped to captions[2].
    size_t index = m_items.empty() ? 0 : m_items.size() - 1;
    return captions[std::min(index, captions.size() - 1)];
}

void CShopperCard::UpdateCaption() {
    if (!m_view) return;
    if (Core::THolder<Core::CLabel> label = m_view->GetCaptionLabel()) label->SetText(GetCaption());
}

void CShopperCard::ActivateItems() {
    for (const auto& item : m_items) item->SetFound(false);
}

void CShopperCard::SetItemsTarget(float x, float y) {
    for (const auto& item : m_items) item->SetTargetPoint(Core::Vector2(x, y));
}

float CShopperCard::GetItemReward() const {
    // A player with 4 completed regular levels is rewarded as on level 5.
    int32_t level = CProfileManager::Instance().GetCurrentPlayer().RegularLevelsCompleted + 1;
    return CGameData::Instance().Gameplay.FindSpecialCardMoney(level);
}

void CShopperCard::CreateView(Core::THolder<Core::CContainer> parent) {
    m_view = Anims::CShoperCardAnim::Create();
    m_view->SetLayer(4);
    m_view->PlayFold();
    m_view->SetAlpha(0);
    if (parent) parent->AddChild(m_view);
}
