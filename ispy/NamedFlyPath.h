#pragma once
// The position path of a flight along a named path of the game data: a
// spline through the path's points, carried from `start` to `end` (the
// points are given in a frame where the start is (0, 0) and the end (1, 0)).
// A path the game data lacks, or one without points, flies straight.

#include <string>

#include "core/anim/DoBaseStrategy.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"

namespace ISpy {

Core::THolder<Core::DoBaseStrategy<Core::Vector2>> MakeNamedFlyPath(const std::string& name, const Core::Vector2& start,
                                                                     const Core::Vector2& end);

}  // namespace ISpy
