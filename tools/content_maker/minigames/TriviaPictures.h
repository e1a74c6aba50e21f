#pragma once
// The trivia pictures: a chalkboard the white questions and answers read
// on, a pencil lying below the answers, white answer boxes, a Next button
// that is a frame round its fill and caption, a gold coin, and the markers:
// a bright green tick for a right answer and a red cross for a wrong tick.

#include <string>

#include "PicturePainter.h"

namespace ContentMaker {

// Throws for a picture the game does not draw.
RgbaImage PaintTriviaPicture(const std::string& path, int width, int height);

}  // namespace ContentMaker
