#pragma once
// placeholder class CShopperCardsStrategy
// The shopper cards of a regular level, standing in until they are built:
// no card is dealt, and the rule leaves the board at once.

#include <vector>

#include "anims/gamehud/Gauges.h"
#include "anims/hud/Places.h"
#include "core/tree/Holder.h"
#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CShopperCardsStrategy : public CBoardStrategyBase {
public:
    CShopperCardsStrategy(const std::vector<Core::THolder<Anims::CPlace>>& /*places*/,
                          Core::THolder<Anims::CitemsCountAnim> /*counter*/) {}
    bool Init() override { return false; }
};

}  // namespace ISpy
