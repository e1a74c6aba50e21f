#pragma once
// placeholder class CLevelStatisticStrategy
// The level's clock and money count, standing in until they are built: no
// time-out, no money, and the rule leaves the board at once.

#include "anims/gamehud/Gauges.h"
#include "anims/panels/MainScreenButtons.h"
#include "core/tree/Holder.h"
#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CLevelStatisticStrategy : public CBoardStrategyBase {
public:
    CLevelStatisticStrategy(Core::THolder<Anims::CclockAnim> /*clock*/, Core::THolder<Anims::CMoneyAnim> /*money*/) {}
    bool Init() override { return false; }
};

}  // namespace ISpy
