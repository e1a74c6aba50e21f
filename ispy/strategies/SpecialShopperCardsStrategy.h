#pragma once
// placeholder class CSpecialShopperCardsStrategy
// The one card of a special-task level, standing in until it is built: no
// card is dealt, and the rule leaves the board at once.

#include "anims/hud/Places.h"
#include "core/tree/Holder.h"
#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CSpecialShopperCardsStrategy : public CBoardStrategyBase {
public:
    explicit CSpecialShopperCardsStrategy(Core::THolder<Anims::CPlace> /*centre*/) {}
    bool Init() override { return false; }
};

}  // namespace ISpy
