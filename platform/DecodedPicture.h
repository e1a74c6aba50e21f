#pragma once
// What the library decoders (PNG, JPEG) share: the size read from the
// header, the pixels as the libraries write them (R, G, B, A bytes) and the
// reason a decoding failed; and the hand-over of the result as an Image.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Image.h"

namespace Platform {

struct DecodedPicture {
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // R, G, B, A bytes until handed over
    std::string sizeError;              // set when the size was refused
    char message[200] = {};             // the library's reason otherwise
    std::string warning;                // the first damage the library stepped over
};

// The picture as ARGB into `out` when it was decoded; else false with
// `error`: the size's reason, or "damaged <format> image: " and the
// library's. `out` is left alone on failure.
bool HandOverPicture(bool decoded, const char* format, DecodedPicture& picture, Image& out, std::string& error);

}  // namespace Platform
