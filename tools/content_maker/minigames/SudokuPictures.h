#pragma once
// The sudoku's pictures. The newspaper page prints the 9 x 9 grid where the
// core lays its cells out (MiniGameScenes.h), thin lines within a box and
// the boxes' gaps dark; the page around it is dark enough for the article's
// white labels. The digits are the digit each picture stands for: given
// ones in black, the player's in blue, conflicts in red, on clear ground so
// the cell shows round them. The picker's picture prints 1 to 9 and a clear
// mark each under its field, its highlight is a ring that leaves the digit
// seen, and the page's name reads as words.

#include <string>

#include "GlyphPainter.h"
#include "PicturePainter.h"

namespace ContentMaker {

RgbaImage PaintSudokuPicture(const std::string& path, int width, int height, GlyphPainter& painter);

}  // namespace ContentMaker
