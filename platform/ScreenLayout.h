#pragma once
// Where the game's picture goes on the window's drawable. Windowed, and full
// screen without wide-screen mode, the picture fills the drawable (stretched
// when the shapes differ). Full screen in wide-screen mode keeps the
// picture's shape and shows more of the game's plane beside it: the two
// side bars (or bars above and below, on a taller display), reported in the
// game's own pixels so that what the game draws there fills them.

#include "platform/Engine.h"

namespace Platform {

struct ScreenLayout {
    // The game-plane rectangle shown across the whole drawable.
    float left = 0, top = 0, right = 0, bottom = 0;
    int drawableWidth = 0, drawableHeight = 0;
    BarRect bars[2];
    bool hasBars = false;

    // Game pixels to drawable pixels (top-left origin) and back.
    float ToDrawableX(float x) const { return (x - left) * drawableWidth / (right - left); }
    float ToDrawableY(float y) const { return (y - top) * drawableHeight / (bottom - top); }
    float ToGameX(float x) const { return left + x * (right - left) / drawableWidth; }
    float ToGameY(float y) const { return top + y * (bottom - top) / drawableHeight; }
};

ScreenLayout ComputeScreenLayout(int drawableWidth, int drawableHeight, int gameWidth, int gameHeight,
                                 bool fullScreen, bool wideScreen);

}  // namespace Platform
