#pragma once
// The pipes puzzle's pictures, painted from the pipe kinds and the board its
// levels share (levels/BoardPuzzleLevels.h): each piece a tile with a pipe
// running to the sides its kind opens to (loose pieces on a warmer tile),
// the start as a valve over a tank and the end as a target, each with a
// stub to the board, the locked cell crossed out, and the board's cells on
// the background, so that every empty slot shows. Glows and gems decorate.

#include <string>

#include "PicturePainter.h"

namespace ContentMaker {

// Transcribed from the pipes scenes (anims/minigames2/Pipes.scene); a tools
// test holds them together. The grid place, the centre of the board's first
// cell, in the box (and background) centred on the screen.
inline constexpr float PipeGridX = -250, PipeGridY = -231;
inline constexpr float PipeCellSize = 76;
// Where the start's and the end's pictures lie from their cell's centre.
inline constexpr float PipeStartPictureX = -13, PipeStartPictureY = 45;
inline constexpr float PipeEndPictureX = -54, PipeEndPictureY = 26;

RgbaImage PaintPipesPicture(const std::string& path, int width, int height);

}  // namespace ContentMaker
