#pragma once
// placeholder class CBoardHelpStrategy
// The level's tutorial, standing in until it is built: it shows no step,
// so its scroll never takes the cursor, and it leaves the board at once.

#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CGameScreen;

class CBoardHelpStrategy : public CBoardStrategyBase {
public:
    CBoardHelpStrategy(const Core::Vector2& /*centre*/, const Core::Vector2& /*hintButton*/, CGameScreen* /*screen*/) {}
    bool Init() override { return false; }
    bool IsOverTutorial(const Core::Vector2& /*point*/) { return false; }
};

}  // namespace ISpy
