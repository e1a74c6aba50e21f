#pragma once
// Wide strings live as std::wstring in memory and as 16-bit little-endian
// units in every file (no character above 0xFFFF occurs).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

std::string WideToUtf8(const std::wstring& text);
std::wstring Utf8ToWide(const std::string& text);

// Appends the text as 16-bit little-endian units (characters above 0xFFFF become '?').
void AppendUtf16LE(std::vector<std::uint8_t>& out, const std::wstring& text);
// Reads `units` 16-bit little-endian units.
std::wstring ReadUtf16LE(const std::uint8_t* data, std::size_t units);

}  // namespace Platform
