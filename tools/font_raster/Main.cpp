// font_raster <font.ttf> <pixel size> <output.bin> [page size]
// Writes a bitmap font of the game's format and its page images.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "FontRaster.h"

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: %s <font.ttf> <pixel size> <output.bin> [page size]\n", argv[0]);
        return 2;
    }
    FontRaster::Options options;
    options.fontPath = argv[1];
    options.pixelSize = std::atoi(argv[2]);
    options.outputPath = argv[3];
    if (argc == 5) options.pageSize = std::atoi(argv[4]);
    if (options.pageSize <= 0) {
        std::fprintf(stderr, "font_raster: the page size must be positive\n");
        return 2;
    }
    std::string error;
    if (!FontRaster::Rasterise(options, error)) {
        std::fprintf(stderr, "font_raster: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
