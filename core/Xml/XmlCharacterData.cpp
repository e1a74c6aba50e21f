/*
 * Decodes the character references of XML attribute values and text. Named entities and decimal or
 * hexadecimal numeric references become their characters, and numeric ones are written as UTF-8.
 * CondenseText also folds runs of whitespace into single spaces, and IsBlankText picks out text
 * that is only whitespace.
 */
#include "core/Xml/XmlCharacterData.h"

#include <cctype>
#include <cstdint>

#include "platform/WideString.h"

namespace Core::Xml {

namespace {

// Cast first, because std::isspace on a negative char is undefined.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The number of a reference "&#...;" or "&#x...;" starting at text[at];
// 0 when it is not one. Digits are counted, so no value can overflow.
std::uint32_t NumericReference(std::string_view text, std::size_t at, std::size_t& length) {
    std::size_t i = at + 2;
    // Only a lowercase 'x' marks hex.
    const bool hex = i < text.size() && (text[i] == 'x');
    if (hex) ++i;
    const std::size_t first = i;
    std::uint32_t value = 0;
    for (; i < text.size() && text[i] != ';'; ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        // Any other character before the ';' means this is not a reference.
        if (digit < 0) return 0;
        value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
        if (value > 0x10FFFF) return 0;
    }
    // No digits, as in "&#;", or no closing ';' means no reference. For example, "&#x41;" at 0
    // reads 0x41 = 65 and stops at 5, so length is 6.
    if (i == first || i >= text.size()) return 0;
    length = i + 1 - at;
    return value;
}

// Appends the character the reference at text[at] ("&...") stands for and
// returns the characters it took; a "&" that starts no known reference
// stands for itself.
std::size_t AppendReference(std::string_view text, std::size_t at, std::string& out) {
    static constexpr struct {
        std::string_view name;
        char character;
    } kNamed[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const auto& entity : kNamed) {
        if (text.substr(at, entity.name.size()) == entity.name) {
            out += entity.character;
            return entity.name.size();
        }
    }
    std::size_t length = 0;
    if (text.substr(at, 2) == "&#") {
        // A reference to 0, such as "&#0;", reads as none and leaves a literal '&'.
        if (std::uint32_t code = NumericReference(text, at, length)) {
            out += Platform::WideToUtf8(std::wstring(1, static_cast<wchar_t>(code)));
            return length;
        }
    }
    out += '&';
    // Only the '&' is taken, so the rest is copied on as plain text.
    return 1;
}

}  // namespace

std::string DecodeAttributeValue(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size();) {
        if (raw[i] == '&') {
            i += AppendReference(raw, i, out);
        } else {
            out += raw[i++];
        }
    }
    return out;
}

std::string CondenseText(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    bool spaceBefore = false;
    for (std::size_t i = 0; i < raw.size();) {
        if (IsSpace(raw[i])) {
            // Set only once something has been written, so leading whitespace is dropped. A
            // trailing run is dropped too, because the space is written only before the next
            // character.
            spaceBefore = !out.empty();
            ++i;
            continue;
        }
        if (spaceBefore) out += ' ';
        spaceBefore = false;
        if (raw[i] == '&') {
            i += AppendReference(raw, i, out);
        } else {
            out += raw[i++];
        }
    }
    return out;
}

bool IsBlankText(std::string_view text) {
    for (char c : text)
        if (!IsSpace(c)) return false;
    return true;
}

}  // namespace Core::Xml
