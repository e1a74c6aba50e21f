#pragma once
// placeholder class CRainbowFishStrategy
// The rainbow fish, standing in until it is built: no fish swims, and the
// rule leaves the board at once.

#include <string>

#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CRainbowFishStrategy : public CBoardStrategyBase {
public:
    explicit CRainbowFishStrategy(const std::string& /*location*/) {}
    bool Init() override { return false; }
};

}  // namespace ISpy
