#pragma once
// Decoded images: 32-bit ARGB pixels, row after row. Every texture keeps
// such a CPU copy, which hit tests, locks and particle shapes read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // ARGB, width × height
    // Damage the decoder stepped over in its own words (a file cut short
    // still gives a picture); empty for a whole file.
    std::string damage;
};

// The largest picture any reader accepts, checked from the header before
// anything is allocated for the pixels.
constexpr std::uint32_t kMaxImageSide = 8192;
constexpr std::uint64_t kMaxImagePixelBytes = 256ull * 1024 * 1024;

// True when a width × height picture is neither empty nor too large; else
// false with the reason in `error`.
bool CheckImageSize(std::uint64_t width, std::uint64_t height, std::string& error);

// Decodes an image file's bytes, chosen by its signature (never its name):
// PNG, JPEG or DDS. An empty file or any other content is refused. On
// failure returns false, leaves `out` alone and sets `error`.
bool DecodeImage(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error);

// The readers behind it, each for its own format only.
bool DecodePng(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error);
bool DecodeJpeg(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error);
// The small DDS reader: uncompressed 24/32-bit and DXT1, DXT3, DXT5.
bool DecodeDds(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error);

}  // namespace Platform
