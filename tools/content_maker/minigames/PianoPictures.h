#pragma once
// The piano's pictures. A candle is a white candle on a brass dish: out,
// it has a black wick and nothing more; lit, a flame burns on it in a warm
// glow, the candle standing where the unlit one stands. The keys are ivory
// and ebony, the pressed pictures shaded darker, so a press shows. The music
// box's front is open over the cabinet of drawers behind it
// (MiniGameScenes.h) and has a ledge under the candles; each drawer front
// carries its number and a knob, and the red gem behind it shows once it
// opens.

#include <string>

#include "GlyphPainter.h"
#include "PicturePainter.h"

namespace ContentMaker {

RgbaImage PaintPianoPicture(const std::string& path, int width, int height, GlyphPainter& painter);

}  // namespace ContentMaker
