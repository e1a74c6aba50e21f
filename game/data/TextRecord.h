#pragma once
// A text entry of the game data; carried unchanged, nothing reads it.

#include <cstdint>
#include <string>

#include "game/data/OptionalRange.h"

struct CTextRecord {
    std::wstring Text;
    std::string Name;
    COptionalRange Pair;
    int32_t Number = 0;
    std::string SecondName;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CTextRecord&) const = default;
};
