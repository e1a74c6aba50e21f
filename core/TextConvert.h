#pragma once
// Conversions between the game's wide texts and narrow bytes.

#include <string>

namespace Core {

// Keeps the low 8 bits of each 16-bit unit (no code-page conversion); used
// for names of files and resources.
std::string WideToNarrow(const std::wstring& text);

// Decodes UTF-8 into 16-bit units as the text documents are read: a broken
// sequence becomes "?", characters beyond 16 bits keep their low 16 bits.
std::wstring Utf8ToWide(const std::string& text);

}  // namespace Core
