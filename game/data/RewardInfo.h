#pragma once
// What a level pays: items, an amount or gems.

#include <cstdint>
#include <string>

#include "game/data/RecordStream.h"

struct CRewardInfo {
    enum Kind : int32_t { KindItems = 0, KindAmount = 1, KindGems = 2 };

    std::string Item;       // kind 0: the item given
    int32_t FirstCount = 0; // kind 0: multiplies SecondCount for the items given
    int32_t SecondCount = 0;// kind 0: the number shown
    int32_t Amount = 0;     // kind 1: the amount shown; kind 2: the gems given
    std::string SecondName;
    int32_t Kind = KindItems;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CRewardInfo&) const = default;
};
