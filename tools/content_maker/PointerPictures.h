#pragma once
// The game's own mouse pointers: the arrow, the level's hint pointer, the
// pointing hand over interactive zones and the sign where a click is not
// taken. Each is drawn on clear ground with its point on the hot spot its
// scene gives it (the pointer scene's origin is the mouse point), so a
// player sees what lies under the pointer and where a click lands.

#include <string>

#include "PicturePainter.h"

namespace ContentMaker {

// Builds the pointer scenes once to learn their hot spots. Call it on the
// main thread before any picture job paints a pointer.
void ReadPointerScenes();

// The pointer picture of that catalogue path (forward slashes).
RgbaImage PaintPointerPicture(const std::string& path, int width, int height);

}  // namespace ContentMaker
