#pragma once
// Placeholder formatting for keys, file names and captions:
// Format(L"Screen_{0}_{1}", 3, 7) gives L"Screen_3_7". Values are written as
// a standard output string stream of the text's character type writes them.

#include <sstream>
#include <string>

namespace Core {

// Replaces every "{index}" in text with value. The search goes on after the
// inserted text, so a value holding its own placeholder cannot loop.
template <typename Char, typename Value>
void FormatArg(int index, std::basic_string<Char>& text, const Value& value) {
    std::basic_ostringstream<Char> placeholderStream;
    placeholderStream << Char('{') << index << Char('}');
    const std::basic_string<Char> placeholder = placeholderStream.str();
    auto pos = text.find(placeholder);
    while (pos != std::basic_string<Char>::npos) {
        std::basic_ostringstream<Char> valueStream;
        valueStream << value;
        const std::basic_string<Char> written = valueStream.str();
        text.replace(pos, placeholder.size(), written);
        pos = text.find(placeholder, pos + written.size());
    }
}

template <typename Char, typename A0>
std::basic_string<Char> Format(const std::basic_string<Char>& text, const A0& a0) {
    std::basic_string<Char> result = text;
    FormatArg(0, result, a0);
    return result;
}

template <typename Char, typename A0, typename A1>
std::basic_string<Char> Format(const std::basic_string<Char>& text, const A0& a0, const A1& a1) {
    std::basic_string<Char> result = text;
    FormatArg(0, result, a0);
    FormatArg(1, result, a1);
    return result;
}

template <typename Char, typename A0, typename A1, typename A2>
std::basic_string<Char> Format(const std::basic_string<Char>& text, const A0& a0, const A1& a1,
                               const A2& a2) {
    std::basic_string<Char> result = text;
    FormatArg(0, result, a0);
    FormatArg(1, result, a1);
    FormatArg(2, result, a2);
    return result;
}

// Literal texts: Format(L"{0}/{1}", 2, 10).
template <typename Char, typename... Args>
std::basic_string<Char> Format(const Char* text, const Args&... args) {
    return Format(std::basic_string<Char>(text), args...);
}

// The value through a narrow stream in fixed notation with the given precision.
template <typename Value>
std::string ToString(const Value& value, int precision) {
    std::ostringstream stream;
    stream.setf(std::ios::fixed, std::ios::floatfield);
    stream.precision(precision);
    stream << value;
    return stream.str();
}

}  // namespace Core
