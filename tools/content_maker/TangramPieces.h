#pragma once
// The sample tangram's pictures. Level k lays out set k + 1 with every
// piece at its solved place; each piece of a set has an outline of its own
// in the target square (a triangle, square, parallelogram or trapezoid),
// and the outlines tile the square. A piece's picture shows its outline,
// in a colour of its own with a darker edge, where its place puts it: the
// places are taken as the core's snap puts a piece dropped on them (flush
// with the square's edges it lies near). Each outline reaches the four
// sides of its piece's picture, so the picture's bounds, by which the core
// tells a piece inside the box, are the bounds a player sees: any
// arrangement that fills the square by sight lies inside the box. A seam of
// a few pixels is left clear between two pieces, so that pieces laid edge
// to edge by hand, a pixel or two over each other, do not overlap. The box
// shows the square the pieces must fill. The places, sizes and the square
// are read from the tangram's scenes.

#include <string>

#include "PicturePainter.h"

namespace ContentMaker {

// A piece showing its outline in the square.
RgbaImage PaintTangramPiece(const std::string& path, int width, int height);
// The background and the box, whose middle shows the square.
RgbaImage PaintTangramBoard(const std::string& path, int width, int height);

}  // namespace ContentMaker
