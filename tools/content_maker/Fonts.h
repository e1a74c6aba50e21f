#pragma once
// The game's bitmap fonts, rasterised from the DejaVu faces by the font
// rasteriser (tools/font_raster). To add a font, add a row to the table.

#include <string>
#include <vector>

#include "MakeContext.h"

namespace ContentMaker {

struct FontEntry {
    std::string file;  // the font file as the game names it; pages go beside it
    std::string face;  // DejaVu<face>.ttf
    int pixels = 0;
    // The game's texts lie on pictures of every brightness: each glyph gets
    // a dark rim so light text reads on light ground. The developer
    // overlay's font, on its own dark panel, keeps none.
    bool halo = true;
    // Room round each glyph and between lines (FontRaster::Options).
    int cellMargin = 0;
    int leading = 0;
    // The dark rim's width in pixels (FontRaster::Options).
    int haloWidth = 1;
    // Pixels the upright strokes are widened by, and the rim's height
    // above and below the strokes (FontRaster::Options).
    int strokeWidening = 0;
    int haloHeight = 0;
};

const std::vector<FontEntry>& FontTable();
// Pages of 256 pixels hold fonts up to 20 pixels, larger ones get 512.
int FontPageSize(const FontEntry& font);

void AddFontJobs(const MakeContext& context, std::vector<Job>& jobs);

}  // namespace ContentMaker
