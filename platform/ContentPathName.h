#pragma once
// The one spelling of a content path, so that two spellings of one file
// (".\\Texts\\UI.xml", "Texts/UI.xml") compare equal.

#include <string>
#include <vector>

namespace Platform {

// Normalised relative form: forward slashes, no "./" segments, no doubled separators.
std::string NormaliseContentPath(const std::string& path);

// The segments of a normalised path, empty ones dropped.
std::vector<std::string> ContentPathSegments(const std::string& normalised);

}  // namespace Platform
