#pragma once
// A named key-framed distortion animation and its key frames.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/RecordStream.h"

struct CDeformKeyFrame {
    std::vector<std::vector<int32_t>> ValueGrid;
    // Offset of grid vertex (i, j): i the column, j the row.
    std::vector<std::vector<Core::Vector2>> DisplacementGrid;
    int32_t Rows = 0;
    float Time = 0;  // place in the cycle, 0 to 1
    int32_t Columns = 0;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CDeformKeyFrame&) const = default;
};

struct CDeformAnimInfo {
    std::vector<CDeformKeyFrame> Frames;  // ascending time
    std::string Name;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CDeformAnimInfo&) const = default;
};
