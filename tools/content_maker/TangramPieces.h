#pragma once
// The sample tangram pieces. Level k lays out set k + 1 with every piece at
// its solved place; a piece's picture is a panel cut to the share of the
// target square that is its own there, so the pieces of a set tile the
// square. The places are taken as the core's snap puts a piece dropped on
// them (flush with the square's edges it lies near), every point of the
// square goes to the piece whose picture covers it and whose centre lies
// nearest, and a seam of a few pixels is left clear between two pieces so
// that a piece placed by hand a little off its place still fits.

#include <string>
#include <vector>

#include "GlyphPainter.h"
#include "PicturePainter.h"

namespace ContentMaker {

struct TangramPiece {
    int set;     // 1 to 8: level set - 1
    int number;  // the piece's number within the set
    float x, y;  // its place in the level scene (the square's coordinates)
};

// The pieces of a set in the level scene's part order, at their places.
std::vector<TangramPiece> TangramSolvedPieces(int set);

// The place where the core's snap puts a piece dropped on its solved place.
struct TangramPlace {
    float x, y, width, height;
};
std::vector<TangramPlace> TangramSnappedPlaces(int set);

// The target square the pieces fill, in the level scene's coordinates.
inline constexpr float TangramSquareMinX = -235.88f, TangramSquareMaxX = 233.88f;
inline constexpr float TangramSquareMinY = -239.88f, TangramSquareMaxY = 229.88f;
// Clear pixels on each side of a border between two pieces.
inline constexpr int TangramSeam = 4;

// The panel of that piece cut to its share of the square.
RgbaImage PaintTangramPiece(const std::string& path, int width, int height, GlyphPainter& painter);

}  // namespace ContentMaker
