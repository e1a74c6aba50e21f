#pragma once
// The slider's pictures. The box's back shows the tray of the level grid
// (SliderLevels: origin, cells and cell size, the same for every level),
// each marked block's place outlined in gold with the block's emblem, and
// the exit: an opening in the tray's wall where the key block lies on its
// mark and a channel with an arrow out to where the key leaves the box
// (the cover's exit place, MiniGameScenes.h). The key block is gold with a
// key on it; the other blocks are plain wood, so the key is the one block
// that looks like its mark.

#include <string>

#include "GlyphPainter.h"
#include "PicturePainter.h"

namespace ContentMaker {

RgbaImage PaintSliderPicture(const std::string& path, int width, int height, GlyphPainter& painter);

}  // namespace ContentMaker
