/*
 * Places the game's picture on the drawable: fills it when windowed, otherwise keeps the picture's
 * shape with black view margins or, in wide-screen mode, widens the game-plane rectangle shown and
 * reports the two extra bars.
 */
#include "platform/ScreenLayout.h"

#include <algorithm>
#include <cstdint>

namespace Platform {

ScreenLayout ComputeScreenLayout(int drawableWidth, int drawableHeight, int gameWidth, int gameHeight,
                                 bool fullScreen, bool wideScreen) {
    ScreenLayout layout;
    // Clamped so that later divisions never divide by zero.
    layout.drawableWidth = std::max(drawableWidth, 1);
    layout.drawableHeight = std::max(drawableHeight, 1);
    gameWidth = std::max(gameWidth, 1);
    gameHeight = std::max(gameHeight, 1);
    layout.right = static_cast<float>(gameWidth);
    layout.bottom = static_cast<float>(gameHeight);
    layout.viewWidth = layout.drawableWidth;
    layout.viewHeight = layout.drawableHeight;
    if (!fullScreen || drawableWidth <= 0 || drawableHeight <= 0) return layout;

    // Compare the shapes exactly in integers; equal shapes need no bars.
    std::int64_t displayShape = std::int64_t(layout.drawableWidth) * gameHeight;
    std::int64_t gameShape = std::int64_t(layout.drawableHeight) * gameWidth;
    if (displayShape == gameShape) return layout;

    if (!wideScreen) {
        // The picture alone, as large as it fits, centred between black bars.
        if (displayShape > gameShape) {
            // Rounded to nearest: (1080×1024 + 384) / 768 = 1440, so viewX = (1920 − 1440) / 2 =
            // 240.
            layout.viewWidth =
                static_cast<int>((std::int64_t(layout.drawableHeight) * gameWidth + gameHeight / 2) / gameHeight);
            layout.viewX = (layout.drawableWidth - layout.viewWidth) / 2;
        } else {
            layout.viewHeight =
                static_cast<int>((std::int64_t(layout.drawableWidth) * gameHeight + gameWidth / 2) / gameWidth);
            layout.viewY = (layout.drawableHeight - layout.viewHeight) / 2;
        }
        return layout;
    }

    if (displayShape > gameShape) {
        // Wider display: the picture keeps its height, bars left and right.
        float shown = float(gameHeight) * layout.drawableWidth / layout.drawableHeight;
        int bar = static_cast<int>((shown - gameWidth) / 2);
        // Truncation means a margin under one game pixel per side adds no bars.
        if (bar <= 0) return layout;
        layout.left = float(-bar);
        layout.right = float(gameWidth + bar);
        layout.bars[0] = {-bar, 0, 0, gameHeight};
        layout.bars[1] = {gameWidth, 0, gameWidth + bar, gameHeight};
    } else {
        // Taller display: the picture keeps its width, bars above and below.
        float shown = float(gameWidth) * layout.drawableHeight / layout.drawableWidth;
        int bar = static_cast<int>((shown - gameHeight) / 2);
        if (bar <= 0) return layout;
        layout.top = float(-bar);
        layout.bottom = float(gameHeight + bar);
        layout.bars[0] = {0, -bar, gameWidth, 0};
        layout.bars[1] = {0, gameHeight, gameWidth, gameHeight + bar};
    }
    layout.hasBars = true;
    return layout;
}

}  // namespace Platform
