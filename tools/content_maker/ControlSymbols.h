#pragma once
// The pictures of controls that have no caption of their own say what the
// control does: by a symbol (an eye for the eye view, an arrow for paging,
// a cup for the trophies) and, where the sample texts have a word for it,
// by that word ("Trophies", "Buy"). Every other placeholder carries no name.

#include <string>

#include "GlyphPainter.h"
#include "PicturePainter.h"

namespace ContentMaker {

// The sample text that names what the control drawn with this picture does
// (the picture's path with forward slashes), or "" when it names none.
std::string ControlNameOf(const std::string& path);

// An eye, open, in the middle of the picture, short of its top and foot:
// the mansion's eye button stands at the window's top edge, and what the
// map glides up under it must show below the eye.
void DrawEye(RgbaImage& image);
// A broad arrow in the middle of the picture, pointing the way the file's
// stem ends ("ArrowUp", "ArrowLeft", ...; a hover glow's "Glow" left out);
// right when it names no way.
void DrawArrow(RgbaImage& image, const std::string& path);
// A cup on clear ground, golden or, not yet won, grey; its name below it
// when it has one and there is room.
RgbaImage PaintTrophyCup(int width, int height, const std::string& name, GlyphPainter& painter, bool won = true);

}  // namespace ContentMaker
