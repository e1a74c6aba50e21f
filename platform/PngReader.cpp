// PNG through libpng. Every kind (grey, palette, RGB, with or without alpha
// or a transparent colour, 1 to 16 bits, interlaced or not) becomes 8-bit
// ARGB; 16-bit samples keep their high byte and no gamma is applied, so the
// pixels are the ones stored. libpng reports errors by a long jump: the
// jump target lives in a function that owns no C++ object, and everything
// it fills lives in its caller.

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/DecodedPicture.h"

namespace Platform {

namespace {

struct PngDecoding : DecodedPicture {
    const std::vector<std::uint8_t>* bytes = nullptr;
    std::size_t position = 0;
    std::jmp_buf jump;
    std::vector<png_bytep> rows;
};

void OnPngError(png_structp png, png_const_charp message) {
    auto* decoding = static_cast<PngDecoding*>(png_get_error_ptr(png));
    std::snprintf(decoding->message, sizeof decoding->message, "%s", message ? message : "unknown error");
    std::longjmp(decoding->jump, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* decoding = static_cast<PngDecoding*>(png_get_io_ptr(png));
    const std::size_t left = decoding->bytes->size() - decoding->position;
    if (count > left) png_error(png, "the file is cut short");
    std::memcpy(out, decoding->bytes->data() + decoding->position, count);
    decoding->position += count;
}

// The header first: the size is checked before the pixels are allocated.
bool RunPngDecoding(png_structp png, png_infop info, PngDecoding& d) {
    if (setjmp(d.jump)) return false;
    png_set_read_fn(png, &d, ReadFromMemory);
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_read_info(png, info);
    d.width = png_get_image_width(png, info);
    d.height = png_get_image_height(png, info);
    if (!CheckImageSize(d.width, d.height, d.sizeError)) return false;

    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t rowBytes = static_cast<std::size_t>(d.width) * 4;
    if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected pixel layout");

    d.pixels.resize(static_cast<std::size_t>(d.width) * d.height);
    d.rows.resize(d.height);
    auto* first = reinterpret_cast<png_bytep>(d.pixels.data());
    for (std::uint32_t y = 0; y < d.height; ++y) d.rows[y] = first + rowBytes * y;
    png_read_image(png, d.rows.data());
    return true;
}

// libpng allocates a chunk's buffer at the length its header claims before
// it reads the data, so a file of a hundred bytes could ask for gigabytes.
// A chunk that claims more than the file holds means the file is cut short.
bool ChunksFitInFile(const std::vector<std::uint8_t>& bytes) {
    std::size_t at = 8;
    while (bytes.size() - at >= 8) {
        const std::uint64_t length = (std::uint64_t(bytes[at]) << 24) | (std::uint64_t(bytes[at + 1]) << 16) |
                                     (std::uint64_t(bytes[at + 2]) << 8) | bytes[at + 3];
        const bool last = std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0;
        // Header, data and CRC.
        if (length + 12 > bytes.size() - at) return false;
        if (last) return true;
        at += static_cast<std::size_t>(length) + 12;
    }
    return true;
}

}  // namespace

bool DecodePng(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        error = "not a PNG image";
        return false;
    }
    // The size stands in the header chunk, which must come first; checked
    // here for a plain message, and again by libpng's own limits.
    if (bytes.size() >= 24 && std::memcmp(bytes.data() + 12, "IHDR", 4) == 0) {
        auto be32 = [&](std::size_t at) {
            return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
                   (std::uint32_t(bytes[at + 2]) << 8) | bytes[at + 3];
        };
        if (!CheckImageSize(be32(16), be32(20), error)) return false;
    }
    if (!ChunksFitInFile(bytes)) {
        error = "damaged PNG image: the file is cut short";
        return false;
    }
    PngDecoding d;
    d.bytes = &bytes;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "cannot start the PNG reader";
        return false;
    }
    const bool decoded = RunPngDecoding(png, info, d);
    png_destroy_read_struct(&png, &info, nullptr);
    return HandOverPicture(decoded, "PNG", d, out, error);
}

}  // namespace Platform
