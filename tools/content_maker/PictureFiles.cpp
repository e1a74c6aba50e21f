/*
 * Encodes a picture in the format its game path's extension names and writes it through the
 * content tree, returning an error text on failure; also keeps one glyph painter per font for each
 * thread.
 */
#include "PictureFiles.h"

#include <map>
#include <memory>

#include "core/text/StringUtils.h"

namespace ContentMaker {

std::string WritePicture(const ContentTree& tree, const std::string& gamePath, const RgbaImage& image) {
    ImageFiles::Bytes bytes;
    std::string error;
    if (Core::StringEndsWith(gamePath, ".jpg", true)) {
        if (!ImageFiles::EncodeJpeg(image, 85, bytes, error)) return gamePath + ": " + error;
    } else if (Core::StringEndsWith(gamePath, ".dds", true)) {
        // Opaque images get DXT1, which keeps no alpha; the rest stay uncompressed.
        bytes = image.IsOpaque() ? ImageFiles::EncodeDdsDxt1(image) : ImageFiles::EncodeDdsUncompressed(image);
    } else if (Core::StringEndsWith(gamePath, ".png", true)) {
        if (!ImageFiles::EncodePng(image, bytes, error)) return gamePath + ": " + error;
    } else {
        return gamePath + ": no picture format for this extension";
    }
    return tree.Write(gamePath, bytes);
}

GlyphPainter& ThreadGlyphPainter(const std::string& fontPath) {
    // Each thread has its own map, so threads never share a painter.
    thread_local std::map<std::string, std::unique_ptr<GlyphPainter>> painters;
    auto& painter = painters[fontPath];
    if (!painter) painter = std::make_unique<GlyphPainter>(fontPath);
    return *painter;
}

}  // namespace ContentMaker
