/*
 * Checks decoded picture sizes against the accepted bounds and picks a decoder from the file's
 * leading bytes, refusing empty or unknown content.
 */
#include "platform/Image.h"

#include <cstring>

namespace Platform {

namespace {

bool StartsWith(const std::vector<std::uint8_t>& bytes, const char* signature, std::size_t length) {
    // Inputs shorter than the signature are refused before memcmp, which would otherwise read past
    // them.
    return bytes.size() >= length && std::memcmp(bytes.data(), signature, length) == 0;
}

}  // namespace

bool CheckImageSize(std::uint64_t width, std::uint64_t height, std::string& error) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width == 0 || height == 0) {
        error = "the picture size " + size + " is empty";
        return false;
    }
    // Short-circuiting skips the product once a side is above 8192, so it stays within 64 bits;
    // 8192 x 8192 gives 268435456 bytes, equal to the limit, and is accepted.
    if (width > kMaxImageSide || height > kMaxImageSide || width * height * 4 > kMaxImagePixelBytes) {
        error = "the picture size " + size + " is above the largest accepted, " + std::to_string(kMaxImageSide) +
                " x " + std::to_string(kMaxImageSide);
        return false;
    }
    return true;
}

bool DecodeImage(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error) {
    if (bytes.empty()) {
        error = "the image file is empty";
        return false;
    }
    // Only the signature decides the reader; each reader checks the rest of its format itself.
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) return DecodePng(bytes, out, error);
    if (StartsWith(bytes, "\xFF\xD8\xFF", 3)) return DecodeJpeg(bytes, out, error);
    if (StartsWith(bytes, "DDS ", 4)) return DecodeDds(bytes, out, error);
    error = "not a PNG, JPEG or DDS image";
    return false;
}

}  // namespace Platform
