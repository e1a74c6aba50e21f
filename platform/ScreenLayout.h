#pragma once
// Where the game's picture goes on the window's drawable. Windowed, the
// picture fills the drawable. Full screen without wide-screen mode, it keeps
// its shape: centred, the largest it fits, with black bars where the display
// is wider or taller (nothing is drawn there; the mouse over a bar lies off
// the picture). Full screen in wide-screen mode keeps the picture's shape
// too and shows more of the game's plane beside it: the two side bars (or
// bars above and below, on a taller display), reported in the game's own
// pixels so that what the game draws there fills them.

#include "platform/Engine.h"

namespace Platform {

struct ScreenLayout {
    // The game-plane rectangle shown across the view.
    float left = 0, top = 0, right = 0, bottom = 0;
    int drawableWidth = 0, drawableHeight = 0;
    // The drawable pixels that show it (top-left origin); the rest stays black.
    int viewX = 0, viewY = 0, viewWidth = 0, viewHeight = 0;
    BarRect bars[2];
    bool hasBars = false;

    // Game pixels to drawable pixels (top-left origin) and back.
    float ToDrawableX(float x) const { return viewX + (x - left) * viewWidth / (right - left); }
    float ToDrawableY(float y) const { return viewY + (y - top) * viewHeight / (bottom - top); }
    float ToGameX(float x) const { return left + (x - viewX) * (right - left) / viewWidth; }
    float ToGameY(float y) const { return top + (y - viewY) * (bottom - top) / viewHeight; }
};

ScreenLayout ComputeScreenLayout(int drawableWidth, int drawableHeight, int gameWidth, int gameHeight,
                                 bool fullScreen, bool wideScreen);

}  // namespace Platform
