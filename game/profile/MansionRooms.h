#pragma once
// How many rooms the mansion's map has: every one of them open is the end of
// the map's progress.

#include <cstdint>

inline constexpr int32_t MansionRoomCount = 20;
