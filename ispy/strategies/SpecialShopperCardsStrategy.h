#pragma once
// CSpecialShopperCardsStrategy: the one card of a special-task or shop
// level, a scroll in the HUD's centre. Each find of one of its items pays
// the item's reward; when the last is found the scroll rolls up and the
// level is won. A hint request, or a HUD click on the scroll, names its
// first remaining item for the hint rule to show.
//
// A data file without "SpecialShopperCards", or whose card is missing or
// lists no item of the level, is refused from Init with the file's name.

#include <vector>

#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "game/cards/ShopperCard.h"
#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CSpecialShopperCardsStrategy : public CBoardStrategyBase {
public:
    // `place`: the HUD's centre anchor, which takes the scroll.
    explicit CSpecialShopperCardsStrategy(Core::THolder<Core::CContainer> place) : m_place(std::move(place)) {}
    ~CSpecialShopperCardsStrategy() override;

    std::vector<int> GetEvents() override;
    bool Init() override;
    void OnEvent(int code, const CBoardValueData& value) override;
    void Update(float dt) override;
    void OnDetach() override {}

    const Core::THolder<CShopperCard>& GetCard() const { return m_card; }

private:
    void OnItemClicked(const Core::THolder<CISpyGameObject>& item);

    Core::THolder<CShopperCard> m_card;
    Core::THolder<Core::CContainer> m_place;
};

}  // namespace ISpy
