#pragma once
// Decoded images: 32-bit ARGB pixels, row after row. Every texture keeps
// such a CPU copy, which hit tests, locks and particle shapes read.

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // ARGB, width × height
};

// Decodes PNG, JPEG or DDS bytes (the kind is told by the bytes, not the
// name). On failure returns false and sets `error`.
bool DecodeImage(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error);

// The small DDS reader: uncompressed 24/32-bit and DXT1, DXT3, DXT5.
bool DecodeDds(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error);

}  // namespace Platform
