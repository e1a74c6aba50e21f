/*
 * Walks an Ogg file page by page, checking that each page header and its body fit within the
 * bytes. It reports the first break it finds, or "" when the last page carries the end-of-stream
 * flag.
 */
#include "platform/OggCheck.h"

#include <cstring>

namespace Platform {
namespace {

constexpr std::size_t kPageHeaderBytes = 27;  // up to the segment count
constexpr std::uint8_t kEndOfStream = 0x04;

}  // namespace

std::string FindOggDamage(const std::vector<std::uint8_t>& bytes) {
    std::size_t at = 0;
    std::uint8_t lastFlags = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < kPageHeaderBytes) return "cut short inside a page header";
        if (std::memcmp(bytes.data() + at, "OggS", 4) != 0) return "not an Ogg page where one should begin";
        const std::uint8_t flags = bytes[at + 5];
        const std::size_t segments = bytes[at + 26];
        // The earlier check keeps bytes.size() - at at 27 or more, so this subtraction cannot
        // wrap.
        if (bytes.size() - at - kPageHeaderBytes < segments) return "cut short inside a page header";
        std::size_t body = 0;
        // The body length is the sum of the lacing values: segments of 255, 255 and 10 give a
        // 520-byte body.
        for (std::size_t i = 0; i < segments; ++i) body += bytes[at + kPageHeaderBytes + i];
        at += kPageHeaderBytes + segments;
        if (bytes.size() - at < body) return "cut short inside a page";
        at += body;
        lastFlags = flags;
    }
    if (at == 0) return "empty";
    if (!(lastFlags & kEndOfStream)) return "cut short: the stream has no end";
    return "";
}

}  // namespace Platform
