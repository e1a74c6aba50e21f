#pragma once
// The treasure dig's pictures: the beach, a closed cell as a sand mound in
// a thin frame, an opened cell as flat pale sand, the counts 1 to 8 in
// colours of their own, the jellyfish and its shock, the flag and the
// shovel (tools and cursors, each cursor's tip on the mouse point), and
// the decorations round the board.

#include <string>

#include "GlyphPainter.h"
#include "PicturePainter.h"

namespace ContentMaker {

// Throws for a picture the game does not draw.
RgbaImage PaintTreasureDigPicture(const std::string& path, int width, int height, GlyphPainter& painter);

}  // namespace ContentMaker
