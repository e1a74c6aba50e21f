#pragma once
// placeholder class CPlacementGroupStrategy
// The item layouts of a level, standing in until they are built: the level
// keeps every item, and the rule leaves the board at once.

#include <string>

#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CPlacementGroupStrategy : public CBoardStrategyBase {
public:
    explicit CPlacementGroupStrategy(const std::string& /*levelName*/) {}
    bool Init() override { return false; }
};

}  // namespace ISpy
