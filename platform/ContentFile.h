#pragma once
// Whole files below the content root, for the engines' resource loader.

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// Reads the whole file; false when it is missing or unreadable.
bool ReadContentFile(const std::string& name, std::vector<std::uint8_t>& bytes);

}  // namespace Platform
