#pragma once
// The reward of a sample mini-game level: that many gems.

#include "game/data/RewardInfo.h"

namespace ContentMaker {

inline CRewardInfo GemReward(int count) {
    CRewardInfo reward;
    reward.Amount = count;
    reward.Kind = CRewardInfo::KindGems;
    return reward;
}

}  // namespace ContentMaker
