#pragma once
// The bus lines' pictures: a dark town map beneath (the figures of the
// levels are drawn by the game from their stops and lines), a stop that is
// white inside a dark ring and a line that is white between dark edges, so
// that the colours the game gives them (blue for the path's end, green for
// passed stops, yellow for used lines) show on them whole.

#include <string>

#include "PicturePainter.h"

namespace ContentMaker {

RgbaImage PaintBusLinesPicture(const std::string& path, int width, int height);

}  // namespace ContentMaker
