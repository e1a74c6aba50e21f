#pragma once
// CRewardScreen: what the player won at the end of a level or a mini-game:
// an item, an amount of money or gems. The opener captions it, ShowReward
// shows the reward's parts and books the reward into the current player at
// once; OK pops the window back out to its owner.

#include <cstdint>

#include "anims/hud/RewardWindow.h"
#include "core/input/InputKey.h"
#include "core/tree/Vector2.h"
#include "game/data/RewardInfo.h"

class CRewardScreen : public Anims::CRewardWindow {
public:
    // Its own layer, whatever its owner's.
    static constexpr int Layer = 3000;
    // Once every room is open, each gem is also paid this much money.
    static constexpr int32_t GemWorth = 10;
    // The gems line moves up this far to make room for the worth line.
    static constexpr float WorthLift = 10;

    // Constructs only; opening the screen runs OnCreate and Init.
    static Core::THolder<CRewardScreen> Create();

    // Centres the window at its layer and binds and captions OK.
    void Init() override;
    // Shows the parts of the reward's kind and books it (kinds 0 to 2; any
    // other shows the title and OK only).
    void ShowReward(CRewardInfo reward);
    void OnOk(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
};
