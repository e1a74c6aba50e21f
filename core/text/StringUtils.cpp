/*
 * Implements the text helpers with one template per operation in an unnamed namespace; each public
 * overload forwards to it, so narrow and wide versions behave alike. Split, the prefix and suffix
 * tests and trimming have both widths; ReplaceAll, LeadingInt and the path helpers are narrow
 * only.
 */
#include "core/text/StringUtils.h"

#include <cctype>
#include <climits>

namespace Core {

namespace {

template <typename Char>
std::vector<std::basic_string<Char>> SplitText(const std::basic_string<Char>& text,
                                               const std::basic_string<Char>& delimiter, int maxSplits) {
    std::vector<std::basic_string<Char>> parts;
    if (maxSplits == 0) return parts;
    if (delimiter.empty()) {
        parts.push_back(text);
        return parts;
    }
    // A negative limit never reaches 0, so splitting runs to the end. With limit 1, "a;b;c" pushes
    // "a", breaks at the second ";" and the tail gives {"a", "b;c"}.
    int splitsLeft = maxSplits;
    std::size_t start = 0;
    std::size_t found = text.find(delimiter, start);
    while (found != std::basic_string<Char>::npos) {
        if (splitsLeft == 0) break;
        if (splitsLeft > 0) --splitsLeft;
        parts.push_back(text.substr(start, found - start));
        start = found + delimiter.size();
        found = text.find(delimiter, start);
    }
    parts.push_back(text.substr(start));
    return parts;
}

// toupper of the C library, as the comparisons are defined; values outside
// the unsigned-char range are left alone.
template <typename Char>
Char Upper(Char c) {
    // The unsigned cast keeps a negative char out of toupper; only wide units above 0xFF skip it.
    auto code = static_cast<std::make_unsigned_t<Char>>(c);
    if (code > 0xFF) return c;
    return static_cast<Char>(std::toupper(static_cast<unsigned char>(code)));
}

template <typename Char>
bool SameRange(const Char* a, const Char* b, std::size_t count, bool ignoreCase) {
    for (std::size_t i = 0; i < count; ++i) {
        Char x = ignoreCase ? Upper(a[i]) : a[i];
        Char y = ignoreCase ? Upper(b[i]) : b[i];
        if (x != y) return false;
    }
    return true;
}

template <typename Char>
bool TextStartsWith(const std::basic_string<Char>& text, const std::basic_string<Char>& prefix,
                    bool ignoreCase) {
    // Checking sizes first keeps SameRange inside text; an empty prefix always matches.
    if (prefix.size() > text.size()) return false;
    return SameRange(text.data(), prefix.data(), prefix.size(), ignoreCase);
}

template <typename Char>
bool TextEndsWith(const std::basic_string<Char>& text, const std::basic_string<Char>& suffix, bool ignoreCase) {
    if (text.size() < suffix.size()) return false;
    // Compares the last suffix.size() characters: "x.PNG" ends with ".png" when ignoreCase
    // upper-cases both.
    return SameRange(text.data() + (text.size() - suffix.size()), suffix.data(), suffix.size(), ignoreCase);
}

}  // namespace

std::vector<std::string> Split(const std::string& text, const std::string& delimiter, int maxSplits) {
    return SplitText(text, delimiter, maxSplits);
}

std::vector<std::wstring> Split(const std::wstring& text, const std::wstring& delimiter, int maxSplits) {
    return SplitText(text, delimiter, maxSplits);
}

bool StartsWith(const std::string& text, const std::string& prefix, bool ignoreCase) {
    return TextStartsWith(text, prefix, ignoreCase);
}

bool StartsWith(const std::wstring& text, const std::wstring& prefix, bool ignoreCase) {
    return TextStartsWith(text, prefix, ignoreCase);
}

bool StringEndsWith(const std::string& text, const std::string& suffix, bool ignoreCase) {
    return TextEndsWith(text, suffix, ignoreCase);
}

bool StringEndsWith(const std::wstring& text, const std::wstring& suffix, bool ignoreCase) {
    return TextEndsWith(text, suffix, ignoreCase);
}

std::string ReplaceAll(const std::string& text, const std::string& what, const std::string& with) {
    // An empty pattern could match at the same position forever.
    if (what.empty()) return text;
    std::string result = text;
    std::size_t found = result.find(what);
    while (found != std::string::npos) {
        result.replace(found, what.size(), with);
        // ReplaceAll("aa", "a", "ba") makes "baa", searches on from 2, and ends with "baba".
        found = result.find(what, found + with.size());
    }
    return result;
}

namespace {

template <class S>
S TrimSet(const S& text, const S& set, int flags) {
    // With flags 0 nothing is trimmed. "  ab " with " " and TrimBoth gives end 4, begin 2, result
    // "ab"; a text only of the set leaves begin not below end and comes back empty.
    std::size_t begin = 0, end = text.size();
    if (flags & TrimTrailing) {
        const std::size_t last = text.find_last_not_of(set);
        end = last == S::npos ? 0 : last + 1;
    }
    if (flags & TrimLeading) {
        const std::size_t first = text.find_first_not_of(set);
        begin = first == S::npos ? text.size() : first;
    }
    return begin < end ? text.substr(begin, end - begin) : S();
}

}  // namespace

std::string Trim(const std::string& text, const std::string& set, int flags) { return TrimSet(text, set, flags); }

std::wstring Trim(const std::wstring& text, int flags) { return TrimSet(text, std::wstring(L" "), flags); }

int LeadingInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Stopping once the value passes INT_MAX + 1 keeps long long from overflowing; INT_MAX + 1
        // itself is kept so "-2147483648" becomes INT_MIN exactly.
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    // Longer runs such as "99999999999" clamp to INT_MAX, or INT_MIN when negative.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::string FolderOf(const std::string& path, const char* separators) {
    const std::size_t last = path.find_last_of(separators);
    // last + 1 keeps the separator: "a/b/c.txt" gives "a/b/".
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

std::string WithoutExtension(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.find_last_of("\\/");
    // A dot before the last separator belongs to a folder: "v1.2/file" comes back whole, "a/b.c"
    // gives "a/b".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

}  // namespace Core
