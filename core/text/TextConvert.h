#pragma once
// Turning texts from one width into the other. Names that reach files go
// through UTF-8 (the one converter lives beside its inverse in
// platform/WideString.h); WideToNarrow is the plain narrowing that scene,
// class and icon names built from wide names are made with.

#include <string>

#include "platform/WideString.h"

namespace Core {

inline std::wstring Utf8ToWide(const std::string& text) { return Platform::Utf8ToWide(text); }

// The same length, each character the low 8 bits of its 16-bit unit; no
// code page is consulted, so a unit above 0xFF keeps only its low byte.
inline std::string WideToNarrow(const std::wstring& text) {
    std::string narrow(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) narrow[i] = static_cast<char>(text[i] & 0xFF);
    return narrow;
}

// The inverse of WideToNarrow: each byte becomes one character.
inline std::wstring NarrowToWide(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    for (std::size_t i = 0; i < text.size(); ++i) wide[i] = static_cast<unsigned char>(text[i]);
    return wide;
}

}  // namespace Core
