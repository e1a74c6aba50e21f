#pragma once
// The jigsaw's pictures. Each level's object is one painted picture (land
// and water of its own colours, a grid and landmarks of many shapes and
// colours, so every part of it looks different), cut into the level's
// pieces: a point of the object belongs to the piece, among those whose
// picture covers it at its place, that it lies deepest in, so the
// contents continue across the cuts and each piece shows its own share
// with its own dark outline, clear elsewhere. The board under the pieces
// shows the whole object faded with every piece's outline: where each
// piece goes. Places and sizes are the level scenes' (MiniGameScenes.h).

#include <string>

#include "GlyphPainter.h"
#include "PicturePainter.h"

namespace ContentMaker {

RgbaImage PaintJigsawPicture(const std::string& path, int width, int height, GlyphPainter& painter);

}  // namespace ContentMaker
