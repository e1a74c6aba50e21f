// PNG writing through libpng, for the tools that make content: 8-bit RGBA,
// no interlacing. Errors come back by a long jump into a function that
// owns no C++ object.

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include "platform/Image.h"

namespace Platform {

namespace {

// `rows` points into `rgba`, so `rgba` must be complete before the row pointers are taken.
struct PngEncoding {
    std::vector<std::uint8_t>* out = nullptr;
    std::jmp_buf jump;
    char message[160] = {};
    std::vector<std::uint8_t> rgba;
    std::vector<png_bytep> rows;
};

// Jumps back to the setjmp in RunPngEncoding, which then returns false.
void OnPngError(png_structp png, png_const_charp message) {
    auto* encoding = static_cast<PngEncoding*>(png_get_error_ptr(png));
    std::snprintf(encoding->message, sizeof encoding->message, "%s", message ? message : "unknown error");
    std::longjmp(encoding->jump, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void WriteToMemory(png_structp png, png_bytep data, png_size_t count) {
    auto* encoding = static_cast<PngEncoding*>(png_get_io_ptr(png));
    encoding->out->insert(encoding->out->end(), data, data + count);
}

// Output goes to memory, so a flush has nothing to do.
void FlushNothing(png_structp) {}

bool RunPngEncoding(png_structp png, png_infop info, const Image& image, PngEncoding& e) {
    // setjmp returns nonzero only when OnPngError jumps back here.
    if (setjmp(e.jump)) return false;
    png_set_write_fn(png, &e, WriteToMemory, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, e.rows.data());
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool EncodePng(const Image& image, std::vector<std::uint8_t>& out, std::string& error) {
    out.clear();
    // Negative sizes are clamped to 0 before the check.
    if (!CheckImageSize(static_cast<std::uint64_t>(std::max(image.width, 0)),
                        static_cast<std::uint64_t>(std::max(image.height, 0)), error))
        return false;
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
        error = "the pixels do not match the picture size";
        return false;
    }
    PngEncoding e;
    e.out = &out;
    e.rgba.reserve(image.pixels.size() * 4);
    for (std::uint32_t p : image.pixels) {
        // ARGB pixels become RGBA bytes: 0x80FF0000 is written as FF 00 00 80.
        e.rgba.push_back(static_cast<std::uint8_t>(p >> 16));
        e.rgba.push_back(static_cast<std::uint8_t>(p >> 8));
        e.rgba.push_back(static_cast<std::uint8_t>(p));
        e.rgba.push_back(static_cast<std::uint8_t>(p >> 24));
    }
    // Each row starts width × 4 bytes after the last; the vector was reserved and filled in full
    // first, so the pointers stay valid.
    for (int y = 0; y < image.height; ++y) e.rows.push_back(e.rgba.data() + static_cast<std::size_t>(y) * image.width * 4);

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &e, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // `info` is null when either creation failed.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "cannot start the PNG writer";
        return false;
    }
    const bool ok = RunPngEncoding(png, info, image, e);
    png_destroy_write_struct(&png, &info);
    if (!ok) {
        // A failed write leaves no partial bytes behind.
        out.clear();
        error = std::string("cannot write the PNG image: ") + e.message;
    }
    return ok;
}

}  // namespace Platform
