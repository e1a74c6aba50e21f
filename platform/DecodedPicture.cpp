/*
 * Turns a library decoder's result into an ARGB Image or an error text.
 */
#include "platform/DecodedPicture.h"

#include <cstring>

namespace Platform {

bool HandOverPicture(bool decoded, const char* format, DecodedPicture& picture, Image& out, std::string& error) {
    if (!decoded) {
        // A refused size outranks the library's message.
        error = picture.sizeError.empty() ? std::string("damaged ") + format + " image: " + picture.message
                                          : picture.sizeError;
        return false;
    }
    for (std::uint32_t& pixel : picture.pixels) {
        std::uint8_t p[4];
        std::memcpy(p, &pixel, 4);
        // memcpy yields the bytes in memory order (R, G, B, A) on any host, and they are repacked
        // as A<<24 | R<<16 | G<<8 | B.
        pixel = (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    }
    out.width = static_cast<int>(picture.width);
    out.height = static_cast<int>(picture.height);
    out.pixels = std::move(picture.pixels);
    // Damage the decoder stepped over is carried on the successful result.
    out.damage = picture.warning;
    return true;
}

}  // namespace Platform
