#pragma once
// Whole files: by their real path, and below the content root for the
// engines' resource loader.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

// Reads the whole file at a real path; false with a short reason in `error`
// when it is not a regular file (a folder, say) or cannot be opened or read.
bool ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string& error);

// Reads the whole file; false when it is missing or unreadable.
bool ReadContentFile(const std::string& name, std::vector<std::uint8_t>& bytes);

}  // namespace Platform
