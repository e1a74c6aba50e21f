/*
 * Turns RgbaImage pixels into PNG, JPEG or DDS bytes in memory, and writes byte buffers to disk.
 * The PNG and JPEG encoders drive libpng and libjpeg, each recovering from library errors through
 * setjmp and longjmp. libpng's output goes straight into the caller's vector through a write
 * callback, while libjpeg fills a malloc'd buffer that is copied out and then freed. Both DDS
 * encoders start from the shared DdsHeader and then append either BGRA pixels or 8-byte blocks
 * from EncodeDxt1Block.
 */
#include "ImageFiles.h"

#include <png.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace ImageFiles {

namespace {

// libpng calls this for every chunk of encoded bytes; the io pointer is the Bytes vector
// registered in png_set_write_fn.
void AppendPngBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// There is nothing to flush, because the output already lives in memory.
void FlushNothing(png_structp) {}

// manager must stay the first member: JpegErrorExit casts the library's err pointer back to the
// whole struct.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Must not return to libjpeg: it saves the formatted message and jumps back to the setjmp in
// EncodeJpeg, which cleans up.
void JpegErrorExit(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    info->err->format_message(info, error->message);
    std::longjmp(error->jump, 1);
}

// Little-endian, as every DDS header field is.
void Put32(Bytes& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// "DDS " and the 124-byte header of a single-level 2D texture.
Bytes DdsHeader(int width, int height, bool compressed, std::uint32_t pitchOrSize) {
    constexpr std::uint32_t Caps = 0x1, Height = 0x2, Width = 0x4, Pitch = 0x8, PixelFormat = 0x1000,
                            LinearSize = 0x80000;
    Bytes out = {'D', 'D', 'S', ' '};
    Put32(out, 124);
    // A compressed file records the top level's total byte size, an uncompressed one its row
    // pitch.
    Put32(out, Caps | Height | Width | PixelFormat | (compressed ? LinearSize : Pitch));
    Put32(out, static_cast<std::uint32_t>(height));
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, pitchOrSize);
    Put32(out, 0);                              // depth
    Put32(out, 0);                              // mip-map count
    for (int i = 0; i < 11; ++i) Put32(out, 0); // reserved
    Put32(out, 32);                             // pixel format size
    if (compressed) {
        Put32(out, 0x4);  // four-cc
        out.insert(out.end(), {'D', 'X', 'T', '1'});
        for (int i = 0; i < 5; ++i) Put32(out, 0);
    } else {
        // The masks that follow place blue in the lowest byte and alpha in the highest, matching
        // the B, G, R, A byte order EncodeDdsUncompressed writes.
        Put32(out, 0x40 | 0x1);  // RGB with alpha
        Put32(out, 0);
        Put32(out, 32);
        Put32(out, 0x00FF0000);
        Put32(out, 0x0000FF00);
        Put32(out, 0x000000FF);
        Put32(out, 0xFF000000);
    }
    Put32(out, 0x1000);                        // caps: a texture
    for (int i = 0; i < 4; ++i) Put32(out, 0); // caps 2 to 4, reserved
    return out;
}

}  // namespace

// Starts at index 3, the first pixel's alpha. An image with no pixels counts as opaque.
bool RgbaImage::IsOpaque() const {
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        if (pixels[i] != 255) return false;
    return true;
}

bool EncodePng(const RgbaImage& image, Bytes& out, std::string& error) {
    out.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "libpng cannot start";
        return false;
    }
    const bool opaque = image.IsOpaque();
    // Opaque pictures are written as 3-byte RGB rows, so alpha is dropped into this scratch row.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(image.width) * (opaque ? 3 : 4));
    // Any later libpng error jumps back here. out may then hold a partial stream.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "libpng failed to encode the picture";
        return false;
    }
    png_set_write_fn(png, &out, AppendPngBytes, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Flat placeholder pictures pack well with the "up" filter alone, and a
    // low level keeps the whole tree quick to write.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* src = image.At(0, y);
        if (opaque) {
            for (int x = 0; x < image.width; ++x) std::memcpy(&row[x * 3], src + x * 4, 3);
            png_write_row(png, row.data());
        } else {
            // RGBA rows already match libpng's layout and go in unchanged. The const_cast is
            // needed only because libpng's row parameter is not const.
            png_write_row(png, const_cast<png_bytep>(src));
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool EncodeJpeg(const RgbaImage& image, int quality, Bytes& out, std::string& error) {
    jpeg_compress_struct info{};
    JpegError jerr{};
    info.err = jpeg_std_error(&jerr.manager);
    jerr.manager.error_exit = JpegErrorExit;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Three of each pixel's four bytes are copied, which drops alpha.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(image.width) * 3);
    // An error after jpeg_mem_dest may leave buffer allocated, so it is freed here too.
    if (setjmp(jerr.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        error = std::string("libjpeg failed: ") + jerr.message;
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Each jpeg_write_scanlines call advances next_scanline by one.
    while (info.next_scanline < info.image_height) {
        const std::uint8_t* src = image.At(0, static_cast<int>(info.next_scanline));
        for (int x = 0; x < image.width; ++x) std::memcpy(&row[x * 3], src + x * 4, 3);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // Only after jpeg_finish_compress do buffer and size hold the complete stream.
    out.assign(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return true;
}

Bytes EncodeDdsUncompressed(const RgbaImage& image) {
    // The pitch is four bytes per pixel, so a width of 10 gives 40.
    Bytes out = DdsHeader(image.width, image.height, false, static_cast<std::uint32_t>(image.width) * 4);
    out.reserve(out.size() + image.pixels.size());
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        const std::uint8_t* p = &image.pixels[i];
        // The bytes are reordered from RGBA to BGRA.
        out.insert(out.end(), {p[2], p[1], p[0], p[3]});
    }
    return out;
}

Bytes EncodeDdsDxt1(const RgbaImage& image) {
    // Rounds up to whole blocks: a 10×6 picture gives 3×2 blocks, so 48 bytes.
    const int blocksWide = (image.width + 3) / 4, blocksHigh = (image.height + 3) / 4;
    Bytes out = DdsHeader(image.width, image.height, true, static_cast<std::uint32_t>(blocksWide * blocksHigh * 8));
    std::uint8_t texels[16][4];
    std::uint8_t block[8];
    for (int by = 0; by < blocksHigh; ++by) {
        for (int bx = 0; bx < blocksWide; ++bx) {
            // Blocks past the picture's edge repeat its last row and column.
            for (int i = 0; i < 16; ++i) {
                // With width 10, block 2 and column 3, x would be 11 and clamps to 9.
                int x = std::min(bx * 4 + i % 4, image.width - 1), y = std::min(by * 4 + i / 4, image.height - 1);
                std::memcpy(texels[i], image.At(x, y), 4);
            }
            EncodeDxt1Block(texels, block);
            out.insert(out.end(), block, block + 8);
        }
    }
    return out;
}

bool WriteFileBytes(const std::filesystem::path& path, const Bytes& bytes, std::string& error) {
    std::error_code ec;
    // A failure here lands in ec and is ignored; it shows up instead when the file fails to open.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The close is checked as well, so a failed final flush is still reported.
    if (file) file.close();
    if (!file) {
        error = "cannot write '" + path.string() + "'";
        return false;
    }
    return true;
}

}  // namespace ImageFiles
