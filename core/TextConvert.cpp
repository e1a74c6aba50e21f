/*
 * Narrows wide names unit by unit and decodes UTF-8 into 16-bit units with a small state machine.
 * A count of continuation bytes still expected carries each multi-byte sequence from one byte to
 * the next.
 */
#include "core/TextConvert.h"

#include <cstdint>

namespace Core {

std::string WideToNarrow(const std::wstring& text) {
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = static_cast<char>(text[i] & 0xFF);
    return out;
}

std::wstring Utf8ToWide(const std::string& text) {
    std::wstring out;
    out.reserve(text.size());
    // pending counts the continuation bytes still expected, and acc gathers the payload bits;
    // being 16 bits wide, acc keeps only the low 16 bits of a four-byte sequence.
    int pending = 0;
    std::uint16_t acc = 0;
    for (char c : text) {
        auto b = static_cast<std::uint8_t>(c);
        if (b < 0x80) {
            // An ASCII byte that interrupts a sequence first gives one "?" for it, then itself.
            if (pending) {
                out.push_back(L'?');
                pending = 0;
            }
            out.push_back(static_cast<wchar_t>(b));
        } else if (b < 0xC0) {
            if (pending) {
                acc = static_cast<std::uint16_t>((acc << 6) | (b & 0x3F));
                if (--pending == 0) out.push_back(static_cast<wchar_t>(acc));
            } else {
                out.push_back(L'?');
            }
        } else if (b < 0xE0) {
            // Example: C3 A9 gives acc 0x03, then (0x03 << 6) | 0x29 = 0xE9.
            pending = 1;
            acc = b & 0x1F;
        } else if (b < 0xF0) {
            pending = 2;
            acc = b & 0x0F;
        } else if (b < 0xF8) {
            pending = 3;
            acc = b & 0x07;
        } else {
            out.push_back(L'?');
            pending = 0;
        }
    }
    // A sequence cut off by the end of the text gives one final "?".
    if (pending) out.push_back(L'?');
    return out;
}

}  // namespace Core
