#include "platform/WideString.h"

#include <cstdint>

namespace Platform {

std::string WideToUtf8(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t wc : text) {
        auto c = static_cast<std::uint32_t>(wc);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The game's decoding: bytes in order with a pending count and a 16-bit
// accumulator. A broken sequence gives one "?", a new lead byte drops an
// unfinished sequence silently, and characters beyond 16 bits keep their
// low 16 bits (none occur in the game's texts).
std::wstring Utf8ToWide(const std::string& text) {
    std::wstring out;
    out.reserve(text.size());
    int pending = 0;
    std::uint16_t accumulator = 0;
    for (char ch : text) {
        auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            if (pending > 0) out += L'?';
            pending = 0;
            out += static_cast<wchar_t>(b);
        } else if (b < 0xC0) {
            if (pending == 0) {
                out += L'?';
                continue;
            }
            accumulator = static_cast<std::uint16_t>((accumulator << 6) | (b & 0x3F));
            if (--pending == 0) out += static_cast<wchar_t>(accumulator);
        } else if (b < 0xE0) {
            accumulator = b & 0x1F;
            pending = 1;
        } else if (b < 0xF0) {
            accumulator = b & 0x0F;
            pending = 2;
        } else if (b < 0xF8) {
            accumulator = b & 0x07;
            pending = 3;
        } else {
            out += L'?';
            pending = 0;
        }
    }
    if (pending > 0) out += L'?';
    return out;
}

}  // namespace Platform
