#pragma once
// The centre of the game's 1024 × 768 plane. Screens stand on it, and the
// positions in level tables are screen pixels that scenes keep relative to it.

namespace Platform {

inline constexpr float ScreenCentreX = 512.0f;
inline constexpr float ScreenCentreY = 384.0f;

}  // namespace Platform
