#pragma once
// The sample tangram's pictures. Level k lays out set k + 1 with every
// piece at its solved place; a piece's picture is cut to the share of the
// target square that is its own there, so the pieces of a set tile the
// square, each in a colour of its own with a darker edge along its outline.
// The places are taken as the core's snap puts a piece dropped on them
// (flush with the square's edges it lies near), every point of the square
// goes to the piece whose picture covers it and whose centre lies nearest,
// and a seam of a few pixels is left clear between two pieces so that a
// piece placed by hand a little off its place still fits. The box shows
// the square the pieces must fill. The places, sizes and the square are
// read from the tangram's scenes.

#include <string>

#include "PicturePainter.h"

namespace ContentMaker {

// A piece cut to its share of the square.
RgbaImage PaintTangramPiece(const std::string& path, int width, int height);
// The background and the box, whose middle shows the square.
RgbaImage PaintTangramBoard(const std::string& path, int width, int height);

}  // namespace ContentMaker
