// The small DDS reader: the top level of uncompressed 24/32-bit images and of
// DXT1, DXT3 and DXT5 images. Every size is checked against the bytes
// present before anything is read.

#include <cstdint>
#include <cstring>

#include "platform/Image.h"

namespace Platform {

namespace {

constexpr std::size_t HeaderSize = 128;  // magic + 124-byte header

// Pixel-format flag bits of the DDS standard: alpha mask valid, FourCC compression, RGB masks
// valid.
constexpr std::uint32_t FlagAlphaPixels = 0x1;
constexpr std::uint32_t FlagFourCC = 0x4;
constexpr std::uint32_t FlagRgb = 0x40;

// Little-endian byte by byte, so the result is the same on any host and needs no aligned read.
std::uint32_t Read32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

std::uint16_t Read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Packs the characters little-endian, so FourCC('D','X','T','1') equals Read32 of those four bytes
// in a file.
constexpr std::uint32_t FourCC(char a, char b, char c, char d) {
    return std::uint32_t(std::uint8_t(a)) | (std::uint32_t(std::uint8_t(b)) << 8) |
           (std::uint32_t(std::uint8_t(c)) << 16) | (std::uint32_t(std::uint8_t(d)) << 24);
}

// One channel by its mask, scaled to 8 bits.
std::uint32_t Channel(std::uint32_t value, std::uint32_t mask) {
    // A zero mask means the channel is absent, and 0 is returned.
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1u)) ++shift;
    std::uint32_t max = mask >> shift;
    std::uint32_t v = (value & mask) >> shift;
    // Scales by rounding: a 5-bit mask (max 31) turns v 16 into (4080 + 15) / 31 = 132 and v 31
    // into 255.
    return max == 255 ? v : static_cast<std::uint32_t>((v * 255 + max / 2) / max);
}

void Rgb565(std::uint16_t c, int rgb[3]) {
    int r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    // Bit replication widens to 8 bits: r 31 gives 248|7 = 255, r 16 gives 128|4 = 132, and g 63
    // gives 252|3 = 255.
    rgb[0] = (r << 3) | (r >> 2);
    rgb[1] = (g << 2) | (g >> 4);
    rgb[2] = (b << 3) | (b >> 2);
}

// The colour part of a DXT block: four ARGB values and 16 two-bit indices.
void DecodeColourBlock(const std::uint8_t* block, bool allowTransparent, std::uint32_t out[16]) {
    std::uint16_t c0 = Read16(block), c1 = Read16(block + 2);
    int p[4][3];
    Rgb565(c0, p[0]);
    Rgb565(c1, p[1]);
    std::uint32_t alpha[4] = {255, 255, 255, 255};
    for (int k = 0; k < 3; ++k) {
        // Four-colour mode applies when c0 > c1, and always for DXT3/5: p0 255 and p1 0 give 170
        // and 85. Otherwise the midpoint is used and index 3 is black.
        if (c0 > c1 || !allowTransparent) {
            p[2][k] = (2 * p[0][k] + p[1][k]) / 3;
            p[3][k] = (p[0][k] + 2 * p[1][k]) / 3;
        } else {
            p[2][k] = (p[0][k] + p[1][k]) / 2;
            p[3][k] = 0;
        }
    }
    // Only DXT1 in three-colour mode makes index 3 transparent.
    if (allowTransparent && c0 <= c1) alpha[3] = 0;
    std::uint32_t indices = Read32(block + 4);
    for (int i = 0; i < 16; ++i) {
        // Texel i sits at x = i % 4, y = i / 4, and its index is in bits 2i and 2i+1.
        int idx = (indices >> (2 * i)) & 3;
        out[i] = (alpha[idx] << 24) | (std::uint32_t(p[idx][0]) << 16) | (std::uint32_t(p[idx][1]) << 8) |
                 std::uint32_t(p[idx][2]);
    }
}

// Explicit 4-bit alpha (DXT3).
void DecodeExplicitAlpha(const std::uint8_t* block, std::uint32_t out[16]) {
    for (int i = 0; i < 16; ++i) {
        // Eight bytes hold 16 nibbles, low nibble first; times 17 maps 0..15 onto 0..255 (8 gives
        // 136).
        int nibble = (block[i / 2] >> ((i % 2) * 4)) & 0xF;
        out[i] = (out[i] & 0x00FFFFFFu) | (std::uint32_t(nibble * 17) << 24);
    }
}

// Interpolated alpha (DXT5).
void DecodeInterpolatedAlpha(const std::uint8_t* block, std::uint32_t out[16]) {
    int a[8];
    a[0] = block[0];
    a[1] = block[1];
    // Eight-value mode applies when a0 > a1: a0 255 and a1 0 give a[2] = 1530 / 7 = 218. Otherwise
    // four values are interpolated, with 0 and 255 fixed at indices 6 and 7.
    if (a[0] > a[1]) {
        for (int k = 1; k < 7; ++k) a[k + 1] = ((7 - k) * a[0] + k * a[1]) / 7;
    } else {
        for (int k = 1; k < 5; ++k) a[k + 1] = ((5 - k) * a[0] + k * a[1]) / 5;
        a[6] = 0;
        a[7] = 255;
    }
    std::uint64_t bits = 0;
    // The 48 index bits are gathered into one integer, 3 per texel, with texel 0 lowest.
    for (int k = 0; k < 6; ++k) bits |= std::uint64_t(block[2 + k]) << (8 * k);
    for (int i = 0; i < 16; ++i) {
        int idx = static_cast<int>((bits >> (3 * i)) & 7);
        out[i] = (out[i] & 0x00FFFFFFu) | (std::uint32_t(a[idx]) << 24);
    }
}

bool DecodeBlocks(const std::uint8_t* data, std::size_t size, std::uint32_t fourCC, Image& out, std::string& error) {
    // DXT1 blocks are 8 bytes; DXT3 and DXT5 blocks put 8 alpha bytes before the 8 colour bytes.
    std::size_t blockBytes = fourCC == FourCC('D', 'X', 'T', '1') ? 8 : 16;
    // Block counts round up: width 10 gives 3 blocks, so a 10 x 6 DXT1 image needs 3 * 2 * 8 = 48
    // bytes.
    std::size_t bw = (static_cast<std::size_t>(out.width) + 3) / 4, bh = (static_cast<std::size_t>(out.height) + 3) / 4;
    if (size < bw * bh * blockBytes) {
        error = "DDS image data is cut short";
        return false;
    }
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, 0u);
    std::uint32_t texels[16];
    for (std::size_t by = 0; by < bh; ++by) {
        for (std::size_t bx = 0; bx < bw; ++bx) {
            const std::uint8_t* block = data + (by * bw + bx) * blockBytes;
            if (fourCC == FourCC('D', 'X', 'T', '1')) {
                DecodeColourBlock(block, true, texels);
            } else {
                DecodeColourBlock(block + 8, false, texels);
                if (fourCC == FourCC('D', 'X', 'T', '3')) DecodeExplicitAlpha(block, texels);
                else DecodeInterpolatedAlpha(block, texels);
            }
            for (int i = 0; i < 16; ++i) {
                std::size_t x = bx * 4 + i % 4, y = by * 4 + i / 4;
                // Texels of edge blocks that fall past the image are dropped.
                if (x < static_cast<std::size_t>(out.width) && y < static_cast<std::size_t>(out.height))
                    out.pixels[y * out.width + x] = texels[i];
            }
        }
    }
    return true;
}

bool DecodeUncompressed(const std::uint8_t* data, std::size_t size, const std::uint8_t* pf, Image& out,
                        std::string& error) {
    std::uint32_t flags = Read32(pf + 4);
    std::uint32_t bits = Read32(pf + 12);
    std::uint32_t masks[4] = {Read32(pf + 16), Read32(pf + 20), Read32(pf + 24), Read32(pf + 28)};
    if (bits != 24 && bits != 32) {
        error = "DDS pixel size of " + std::to_string(bits) + " bits is not supported";
        return false;
    }
    std::size_t bytes = bits / 8;
    // Rows are taken as packed: the pitch is the width times the pixel bytes.
    std::size_t pitch = static_cast<std::size_t>(out.width) * bytes;
    if (size < pitch * out.height) {
        error = "DDS image data is cut short";
        return false;
    }
    // Alpha comes from its mask only when the alpha flag is set and the mask is not zero;
    // otherwise every pixel is opaque.
    bool hasAlpha = (flags & FlagAlphaPixels) && masks[3];
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const std::uint8_t* p = data + y * pitch + x * bytes;
            // Pixel bytes are little-endian; a 24-bit pixel leaves the top byte 0.
            std::uint32_t v = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16);
            if (bytes == 4) v |= std::uint32_t(p[3]) << 24;
            std::uint32_t a = hasAlpha ? Channel(v, masks[3]) : 255;
            out.pixels[static_cast<std::size_t>(y) * out.width + x] =
                (a << 24) | (Channel(v, masks[0]) << 16) | (Channel(v, masks[1]) << 8) | Channel(v, masks[2]);
        }
    }
    return true;
}

}  // namespace

bool DecodeDds(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error) {
    // The size test comes first, so reading the magic "DDS " and the header's own size field of
    // 124 stays within the bytes.
    if (bytes.size() < HeaderSize || std::memcmp(bytes.data(), "DDS ", 4) != 0 || Read32(&bytes[4]) != 124) {
        error = "not a DDS image";
        return false;
    }
    const std::uint8_t* header = bytes.data() + 4;
    // Height precedes width; CheckImageSize must pass before anything is allocated.
    std::uint32_t height = Read32(header + 8), width = Read32(header + 12);
    if (!CheckImageSize(width, height, error)) return false;
    // The pixel-format block holds the flags, the FourCC, the bit count and the four channel
    // masks.
    const std::uint8_t* pf = header + 72;
    std::uint32_t pfFlags = Read32(pf + 4);
    const std::uint8_t* data = bytes.data() + HeaderSize;
    std::size_t size = bytes.size() - HeaderSize;
    Image image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    bool ok = false;
    // When both flags are set, the compressed path wins over the RGB flag.
    if (pfFlags & FlagFourCC) {
        std::uint32_t fourCC = Read32(pf + 8);
        if (fourCC != FourCC('D', 'X', 'T', '1') && fourCC != FourCC('D', 'X', 'T', '3') &&
            fourCC != FourCC('D', 'X', 'T', '5')) {
            std::string name;
            // Bytes outside printable ASCII show as '?' in the message.
            for (int i = 0; i < 4; ++i) name += (pf[8 + i] >= 32 && pf[8 + i] < 127) ? static_cast<char>(pf[8 + i]) : '?';
            error = "DDS compression " + name + " is not supported";
            return false;
        }
        ok = DecodeBlocks(data, size, fourCC, image, error);
    } else if (pfFlags & FlagRgb) {
        ok = DecodeUncompressed(data, size, pf, image, error);
    } else {
        error = "DDS pixel format is not supported";
    }
    // Decoding fills a local image, so `out` is untouched on any failure.
    if (ok) out = std::move(image);
    return ok;
}

}  // namespace Platform
