#include "Fonts.h"

#include "FontRaster.h"

namespace ContentMaker {

const std::vector<FontEntry>& FontTable() {
    static const std::vector<FontEntry> table = {
        // The smallest font, drawn as small as 0.7 (the options' version
        // line): at 14 pixels it still reads there.
        {"Fonts\\Boris_11.bin", "Sans", 14},
        // The tips' font: the level statistics narrow its lines by 6
        // pixels and the quest descriptions by 4 on copies of their own;
        // the room in its cells keeps those lines apart, and its leading
        // keeps the tips' own lines from touching. The statistics draw
        // their item names at 0.8 of it: its tall upright strokes are
        // widened into their letters to a solid column, so they keep their
        // light fill there, and the room between letters stays, so "cl"
        // does not close into "d"; its advances stay, so no text of it
        // grows wider. Its rim is two pixels tall above and below the
        // strokes, so the white pop-ups over the levels' pale pictures keep
        // dark rim enough round heavier letters.
        {"Fonts\\Boris_15.bin", "Sans", 15, true, 4, 4, 1, 1, 2},
        {"Fonts\\Boris_17W.bin", "Sans", 19},
        {"Fonts\\Boris_18.bin", "Sans", 18},
        {"Fonts\\Boris_20B.bin", "Sans-Bold", 20},
        // The big captions: the mini-games' "Puzzle complete!" grows over
        // boards of every brightness with a white glow copy beneath it; a
        // broad rim keeps its letters apart from both.
        {"Fonts\\Boris_27W.bin", "Sans", 27, true, 0, 0, 2},
        {"Fonts\\Boris_34.bin", "Sans", 34},
        {"Fonts\\garamond_16_regular.bin", "Serif", 16},
        {"Fonts\\garamond_16_italic.bin", "Serif-Italic", 16},
        {"Fonts\\garamond_25_regular.bin", "Serif", 25},
        {"Fonts\\garamond_30_bold.bin", "Serif-Bold", 30},
        {"Fonts\\debug_info.bin", "SansMono", 12, false},
    };
    return table;
}

int FontPageSize(const FontEntry& font) { return font.pixels <= 20 ? 256 : 512; }

void AddFontJobs(const MakeContext& context, std::vector<Job>& jobs) {
    for (const FontEntry& font : FontTable()) {
        Job job{font.file, 0, [&context, font] {
                    FontRaster::Options options;
                    options.fontPath = context.FontFile(font.face);
                    options.pixelSize = font.pixels;
                    options.outputPath = context.tree.RealPath(font.file).string();
                    options.pageSize = FontPageSize(font);
                    options.halo = font.halo;
                    options.cellMargin = font.cellMargin;
                    options.leading = font.leading;
                    options.haloWidth = font.haloWidth;
                    options.strokeWidening = font.strokeWidening;
                    options.haloHeight = font.haloHeight;
                    std::string error;
                    if (!FontRaster::Rasterise(options, error)) return font.file + ": " + error;
                    return std::string();
                }};
        job.serial = true;  // the rasteriser writes through the game's stream
        jobs.push_back(std::move(job));
    }
}

}  // namespace ContentMaker
