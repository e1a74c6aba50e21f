#include "levels/MatchDigTriviaLevels.h"

#include "levels/GemReward.h"

namespace ContentMaker {

std::vector<CTwoMachLevelInfo> TwoMachLevels() {
    std::vector<CTwoMachLevelInfo> levels;
    for (int32_t orders : {5, 6, 8, 10, 12, 14, 16, 20}) levels.push_back({orders, GemReward(3 + orders / 4)});
    return levels;
}

}  // namespace ContentMaker
