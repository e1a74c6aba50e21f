#pragma once
// The game's plane: 1024 × 768 pixels, whatever part of the window shows
// it. The engine opens the window at this size, screens stand on its
// centre, and the positions in level tables are screen pixels that scenes
// keep relative to it.

namespace Platform {

inline constexpr int ScreenWidth = 1024;
inline constexpr int ScreenHeight = 768;
inline constexpr float ScreenCentreX = ScreenWidth / 2.0f;
inline constexpr float ScreenCentreY = ScreenHeight / 2.0f;

}  // namespace Platform
