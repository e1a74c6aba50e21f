/*
 * Runs a special-task or shop level around one card. Init builds the card from the data file into
 * the HUD place, activates its items and removes the level's excluded objects. Finds then go to
 * the card, and each paid find adds money, is announced as a card item find and raises the level
 * request's found count. Update wins the level once it sees the card completed.
 */
#include "ispy/strategies/SpecialShopperCardsStrategy.h"

#include "anims/gamehud/ShopperCards.h"
#include "core/text/StringUtils.h"
#include "core/Xml/XmlException.h"
#include "game/cards/ShopperCardData.h"
#include "game/cards/SpecialShopperCard.h"
#include "game/profile/ProfileManager.h"
#include "ispy/BoardEvent.h"
#include "ispy/ISpyBoard.h"
#include "ispy/strategies/ShopperCardsStrategy.h"

namespace ISpy {

// The place is released before the card.
CSpecialShopperCardsStrategy::~CSpecialShopperCardsStrategy() {
    m_place = nullptr;
    m_card = nullptr;
}

std::vector<int> CSpecialShopperCardsStrategy::GetEvents() {
    return {BE_ItemClicked, BE_ItemCollected, BE_HudClicked, BE_HintRequested};
}

bool CSpecialShopperCardsStrategy::Init() {
    CISpyBoard& board = *GetBoard();
    const Core::Xml::CElement cards = board.GetDataDocument().Root().FirstChild("SpecialShopperCards");
    // A level has one special card; of several, the last one built stays.
    for (const Core::Xml::CElement& element : cards.Children()) {
        // Each element replaces m_card with a new card and builds its view in the same place;
        // items that are missing from the board are left off.
        m_card = Core::THolder<CShopperCard>(new CSpecialShopperCard(Core::THolder<CShopperCardData>(new CShopperCardData(element))));
        m_card->CreateView(m_place);
        for (const std::string& name : m_card->GetData()->GetItems())
            if (const auto item = board.FindObjectByName(name)) m_card->AddItem(item);
        m_card->UpdateCaption();
        m_card->ActivateItems();
    }
    // A card with nothing to find would win the level at once.
    if (!m_card || m_card->GetItems().empty())
        throw Core::Xml::CXmlException(board.GetDataDocument().File(),
                                       "\"SpecialShopperCards\" has no card with an item of the level");

    const std::string excluded = board.GetLevelDocument().Root().AttributeOr<std::string>("ExcludedItems", "");
    // Names come from the level's ";"-separated ExcludedItems. Empty pieces, such as those a
    // doubled or trailing ";" leaves, are skipped.
    for (const std::string& name : Core::Split(excluded, ";", -1))
        if (!name.empty()) board.RemoveObjectWithShadow(name);
    return true;
}

void CSpecialShopperCardsStrategy::OnEvent(int code, const CBoardValueData& value) {
    switch (code) {
        case BE_ItemClicked:
            if (value.object) OnItemClicked(value.object);
            break;
        // The result is ignored, so a hint request for a card with no item left sends nothing.
        case BE_HintRequested: SendFirstCardItem(*GetBoard(), *m_card); break;
        case BE_HudClicked:
            // BE_Code21 answers a click off the scroll, or a click on a scroll with no item left.
            if (!m_card->GetView()->HitTest(value.point) || !SendFirstCardItem(*GetBoard(), *m_card))
                GetBoard()->SendEvent(BE_Code21, CBoardValueData());
            break;
        default: break;
    }
}

void CSpecialShopperCardsStrategy::OnItemClicked(const Core::THolder<CISpyGameObject>& item) {
    // A find the card does not take, or a find with no reward, changes nothing here.
    if (!m_card->CollectItem(item)) return;
    const float reward = m_card->GetItemReward();
    if (reward == 0) return;
    GetBoard()->SendEvent(BE_AddMoney, CBoardValueData(reward));
    CBoardValueData found(item->GetPosition());
    found.extras.push_back(Core::THolder<CBoardValueData>(new CBoardValueData(reward)));
    // The extras follow the regular cards' order: the reward in the price place, then a zero
    // bonus.
    found.extras.push_back(Core::THolder<CBoardValueData>(new CBoardValueData(0.0f)));
    GetBoard()->SendEvent(BE_CardItemFound, found);
    // The found count rises by one for each paid find, not for each card.
    ++CProfileManager::Instance().GetLevelRequest().FirstValue;
}

void CSpecialShopperCardsStrategy::Update(float) {
    if (!m_card->IsCompleted()) return;
    // The roll-up plays only when the card's view is the scroll animation; the win follows either
    // way.
    if (const auto scroll = Core::HolderDynamicCast<Anims::CSpecialShoperCardAnim>(m_card->GetView())) scroll->PlayRollUp();
    GetBoard()->SendEvent(BE_LevelComplete, CBoardValueData());
    GetBoard()->SetState(BS_Won);
}

}  // namespace ISpy
