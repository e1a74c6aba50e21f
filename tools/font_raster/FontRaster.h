#pragma once
// Rasterises a TrueType font through FreeType into the game's bitmap font
// format: a font file written with the game's own stream writer, and its
// page images beside it (the font file's name with "_" + page + ".png" in
// place of its extension).
//
// Every glyph cell is the glyph's advance wide and the font's line height
// tall (plus any margin asked for), with the bitmap at its bearing inside,
// so laying cells out at advance steps spaces the text as the font's
// designer did.

#include <string>
#include <vector>

namespace FontRaster {

struct Options {
    std::string fontPath;    // the TrueType file
    int pixelSize = 16;      // the em size in pixels
    std::string outputPath;  // the font file to write, ".bin"
    int pageSize = 256;      // width and height of each page image
    // Characters to rasterise; empty: printable Latin-1 and common punctuation.
    std::vector<unsigned> characters;
    // A dark rim one pixel round every glyph, so that light text reads on
    // light ground too.
    bool halo = false;
    // The rim's width in pixels: a font drawn large over busy pictures
    // (a big caption over a game's board) needs a broader one to stand out.
    int haloWidth = 1;
    // The rim's height above and below the strokes, when more than its
    // width: a font whose upright strokes are widened keeps dark rim
    // enough round its letters without growing sideways.
    int haloHeight = 0;
    // Empty rows above and below every glyph in its cell, taken back from
    // the line spacing so that lines step as they would without them: a
    // screen that sets a tighter line spacing on its own copy of the font
    // (6 pixels less) still keeps the lines apart.
    int cellMargin = 0;
    // Pixels added between lines beyond the font's own line gap.
    int leading = 0;
    // Pixels every glyph's tall upright strokes are widened by, into the
    // glyph (toward its bowl or its other stem), never into the room
    // between it and its neighbours, whose letters stay apart: a one-pixel
    // stem drawn smaller than the font's size falls between the pixels and
    // greys out, a stem of two keeps its light fill.
    int strokeWidening = 0;
};

// The default character set.
std::vector<unsigned> DefaultCharacters();

// Writes the font file and its pages; false with a message in error when
// the font cannot be read, a cell does not fit a page or a file cannot be
// written.
bool Rasterise(const Options& options, std::string& error);

}  // namespace FontRaster
