#pragma once
// Picture files as the game reads them, made from 8-bit RGBA pixels (row
// after row, top first). Every encoder is deterministic: the same pixels
// always give the same bytes.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ImageFiles {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // R, G, B, A per pixel

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}
    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    // True when no pixel is transparent at all.
    bool IsOpaque() const;
};

using Bytes = std::vector<std::uint8_t>;

// PNG: RGB when every pixel is opaque, else RGBA. False only when libpng fails.
bool EncodePng(const RgbaImage& image, Bytes& out, std::string& error);
// JPEG (baseline, 4:2:0) of the colours; alpha is dropped.
bool EncodeJpeg(const RgbaImage& image, int quality, Bytes& out, std::string& error);
// DDS of 32-bit BGRA pixels with an alpha mask.
Bytes EncodeDdsUncompressed(const RgbaImage& image);
// DDS of DXT1 blocks, four-colour blocks only: the picture comes out opaque.
Bytes EncodeDdsDxt1(const RgbaImage& image);

// The 8 bytes of one opaque DXT1 block from 16 RGBA texels (row after row).
void EncodeDxt1Block(const std::uint8_t texels[16][4], std::uint8_t out[8]);

// Writes the bytes, creating the file's folders; false with a reason.
bool WriteFileBytes(const std::filesystem::path& path, const Bytes& bytes, std::string& error);

}  // namespace ImageFiles
