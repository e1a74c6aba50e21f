#pragma once
// A flag and two integers: a point, a cell, a size or a spread.

#include <cstdint>

#include "game/data/RecordStream.h"

struct COptionalRange {
    bool Flag = false;
    int32_t First = 0;
    int32_t Second = 0;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const COptionalRange&) const = default;
};
