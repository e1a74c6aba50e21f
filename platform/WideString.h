#pragma once
// Wide strings live as std::wstring in memory and as 16-bit little-endian
// units in every file (no character above 0xFFFF occurs).

#include <string>

namespace Platform {

std::string WideToUtf8(const std::wstring& text);
std::wstring Utf8ToWide(const std::string& text);

}  // namespace Platform
