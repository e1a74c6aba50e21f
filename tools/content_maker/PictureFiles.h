#pragma once
// Picture files by their extension: ".png" (RGB or RGBA), ".jpg" (opaque,
// quality 85), ".dds" (DXT1 when opaque, else uncompressed 32-bit).

#include <string>

#include "ContentTree.h"
#include "GlyphPainter.h"
#include "PicturePainter.h"

namespace ContentMaker {

// Writes the picture under its game-style name; an error names the file.
std::string WritePicture(const ContentTree& tree, const std::string& gamePath, const RgbaImage& image);

// The calling thread's painter of the font (made on first use).
GlyphPainter& ThreadGlyphPainter(const std::string& fontPath);

}  // namespace ContentMaker
