#pragma once
// An upgrade item of the mansion: its name, its place in the player's
// upgrade states and its price.

#include <cstdint>
#include <string>

#include "game/data/RecordStream.h"

struct CUpgradeItemInfo {
    std::wstring Name;
    int32_t Index = 0;
    float Price = 0;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CUpgradeItemInfo&) const = default;
};
