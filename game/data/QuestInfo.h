#pragma once
// A quest definition: its texts, its group and the item it asks for.

#include <cstdint>
#include <string>

#include "game/data/RecordStream.h"

struct CQuestInfo {
    std::wstring Text5;
    int32_t Group = 0;     // offered while the player's quest group equals it
    int32_t Index = 0;
    std::wstring Item;
    int32_t Required = 0;
    std::wstring Text2;
    std::wstring Text1;    // the text the quest panel finds a quest by
    std::wstring Text3;
    std::wstring Reward;   // money, as decimal digits

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CQuestInfo&) const = default;
};
