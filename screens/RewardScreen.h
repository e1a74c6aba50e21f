#pragma once
// placeholder class CRewardScreen
// The reward window, standing in until it is built: it books nothing and
// closes in its first frame.

#include "anims/hud/RewardWindow.h"
#include "game/data/RewardInfo.h"
#include "screens/PlaceholderDialog.h"

class CRewardScreen : public CPlaceholderDialog<Anims::CRewardWindow> {
public:
    void ShowReward(const CRewardInfo& /*reward*/) {}
};
