#pragma once
// The puzzles menu's tiles: each is titled with its mini-game's name from
// the sample texts (the name its caption would show, were it not laid out
// unseen), in words, not the picture file's spelling.

#include <string>

#include "GlyphPainter.h"
#include "PicturePainter.h"

namespace ContentMaker {

// The mini-game whose tile the picture is, -1 for the menu's other
// pictures. The files are the mini-game table's tiles (minigames/MiniGameKinds.h),
// transcribed from the puzzles menu's game buttons
// (anims/puzzlemenu/GameButtons.scene); a tools test holds them.
int PuzzleTileGame(const std::string& path);

RgbaImage PaintPuzzleTile(const std::string& path, int width, int height, GlyphPainter& painter);

}  // namespace ContentMaker
