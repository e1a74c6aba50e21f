#pragma once
// CShopperCardsStrategy: the shopper cards of a regular level. At the start
// it deals the level's cards (10, 15 or 20 by the player's progress, every
// card a quest wants among them) into the card row; each find goes to the
// first shown card that wants it, a completed card pays (reported as a card
// item find, which the bonus rule pays out) and its find is recorded for
// the end of the level; when no card is left, the level is won. It keeps
// the HUD's items counter and answers a HUD click on a card by naming the
// card's first remaining item, which the hint rule shows.
//
// A data file without "ShopperCards", or whose cards leave none to deal, is
// refused from Init with the file's name.

#include <cstdint>
#include <string>
#include <vector>

#include "anims/SceneBuild.h"
#include "anims/gamehud/Gauges.h"
#include "core/tree/Holder.h"
#include "game/cards/ShopperCard.h"
#include "hub/cards/ShopperCardsPanel.h"
#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CShopperCardsStrategy : public CBoardStrategyBase {
public:
    // Ordinary items recorded in the found-items list, at most.
    static constexpr int32_t RecordBudget = 10;

    // `places`: the HUD's card places; `counter`: its items counter.
    CShopperCardsStrategy(const Anims::PartList& places, Core::THolder<Anims::CitemsCountAnim> counter);
    ~CShopperCardsStrategy() override;

    std::vector<int> GetEvents() override;
    bool Init() override;
    void OnEvent(int code, const CBoardValueData& value) override;
    void Update(float dt) override;
    void OnDetach() override {}

    // The counter's "found/total" and the level record's found count.
    void UpdateItemsCount();

    const Core::THolder<CShopperCardsPanel>& GetPanel() const { return m_panel; }
    int32_t GetTotal() const { return m_total; }
    int32_t GetRemaining() const { return m_remaining; }
    int32_t GetRecordBudget() const { return m_recordBudget; }

private:
    void OnItemClicked(const Core::THolder<CISpyGameObject>& item);
    void OnHudClicked(const Core::Vector2& point);

    Core::THolder<Anims::CitemsCountAnim> m_counter;
    Core::THolder<CShopperCardsPanel> m_panel;
    int32_t m_total = 0;
    int32_t m_remaining = 0;
    bool m_choosing = false;
    int32_t m_recordBudget = RecordBudget;
};

// The base name of an item object ("i_vase_a1" gives "vase"); empty when
// the name has no second piece.
std::wstring ItemBaseName(const std::string& objectName);
// Whether an accepted quest of the player asks for the item of that base name.
bool IsQuestItem(const std::wstring& baseName);
// Asks the card's first remaining item to be shown (BE_Code15, with the
// card view's position); false, and nothing sent, when the card has none.
bool SendFirstCardItem(CISpyBoard& board, const CShopperCard& card);

}  // namespace ISpy
