// JPEG through libjpeg-turbo: baseline, progressive and arithmetic-coded
// files, grey or colour (CMYK is refused), become opaque ARGB. Damaged
// data the library can step over (a cut-short file, a lost marker) still
// gives a picture, as viewers show one. The decoder's working memory and
// its number of scans are bounded, so no file can make it allocate or loop
// far beyond what the largest accepted picture needs. libjpeg reports errors
// by a long jump: the jump target lives in a function that owns no C++
// object, and everything it fills lives in its caller.

#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>

#include "platform/DecodedPicture.h"

namespace Platform {

namespace {

// Encoders write about ten scans; thousands of tiny scans would each walk
// the whole picture again.
constexpr int kMaxScans = 100;

// The error manager comes first, so the library's pointer to it is one to
// the whole.
struct JpegDecoding {
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump;
    DecodedPicture picture;
};
static_assert(sizeof(DecodedPicture::message) >= JMSG_LENGTH_MAX);

JpegDecoding& DecodingOf(j_common_ptr info) { return *reinterpret_cast<JpegDecoding*>(info->err); }

void OnJpegError(j_common_ptr info) {
    JpegDecoding& d = DecodingOf(info);
    (*info->err->format_message)(info, d.picture.message);
    std::longjmp(d.jump, 1);
}

// Warnings and traces would go to standard error. A warning (level -1) is
// damage the library stepped over: the first is kept for the report, the
// picture still comes out.
void OnJpegMessage(j_common_ptr info, int level) {
    JpegDecoding& d = DecodingOf(info);
    if (level >= 0 || !d.picture.warning.empty()) return;
    char text[JMSG_LENGTH_MAX] = {};
    (*info->err->format_message)(info, text);
    d.picture.warning = text;
}

void OnJpegProgress(j_common_ptr info) {
    if (!info->is_decompressor) return;
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) {
        JpegDecoding& d = DecodingOf(info);
        std::snprintf(d.picture.message, sizeof d.picture.message, "more than %d scans", kMaxScans);
        std::longjmp(d.jump, 1);
    }
}

// The header first: the size is checked before the pixels are allocated.
bool RunJpegDecoding(jpeg_decompress_struct& info, const std::vector<std::uint8_t>& bytes, JpegDecoding& decoding) {
    if (setjmp(decoding.jump)) return false;
    DecodedPicture& d = decoding.picture;
    jpeg_create_decompress(&info);
    info.progress = &decoding.progress;
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    d.width = info.image_width;
    d.height = info.image_height;
    if (!CheckImageSize(d.width, d.height, d.sizeError)) return false;
    // A file of several scans keeps every coefficient of the picture while
    // it decodes: 128 bytes per 8 × 8 block of each component.
    if (info.progressive_mode || info.comps_in_scan < info.num_components) {
        std::uint64_t coefficientBytes = 0;
        for (int c = 0; c < info.num_components; ++c)
            coefficientBytes += std::uint64_t(info.comp_info[c].width_in_blocks) * info.comp_info[c].height_in_blocks *
                                DCTSIZE2 * sizeof(JCOEF);
        if (coefficientBytes > kMaxImagePixelBytes) {
            d.sizeError = "the picture of " + std::to_string(d.width) + " x " + std::to_string(d.height) +
                          " needs more than " + std::to_string(kMaxImagePixelBytes >> 20) + " MiB to decode";
            return false;
        }
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    if (info.output_components != 4 || info.output_width != d.width || info.output_height != d.height) {
        std::snprintf(d.message, sizeof d.message, "unexpected pixel layout");
        return false;
    }
    d.pixels.resize(static_cast<std::size_t>(d.width) * d.height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(d.pixels.data() + static_cast<std::size_t>(info.output_scanline) * d.width);
        if (jpeg_read_scanlines(&info, &row, 1) != 1) {
            std::snprintf(d.message, sizeof d.message, "the decoder stopped early");
            return false;
        }
    }
    return true;
}

}  // namespace

bool DecodeJpeg(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error) {
    if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF) {
        error = "not a JPEG image";
        return false;
    }
    JpegDecoding d;
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&d.errors);
    d.errors.error_exit = OnJpegError;
    d.errors.emit_message = OnJpegMessage;
    d.progress.progress_monitor = OnJpegProgress;
    const bool decoded = RunJpegDecoding(info, bytes, d);
    jpeg_destroy_decompress(&info);
    return HandOverPicture(decoded, "JPEG", d.picture, out, error);
}

}  // namespace Platform
