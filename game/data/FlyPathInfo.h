#pragma once
// The control points of a named flight path.

#include <string>
#include <vector>

#include "game/data/RecordStream.h"

struct CFlyPathInfo {
    std::vector<Core::Vector2> Points;
    std::string Name;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CFlyPathInfo&) const = default;
};
