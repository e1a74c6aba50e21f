#pragma once
// The file name of a content path without its folder and extension: what
// the mini-games' painters tell their pictures apart by.

#include <string>

namespace ContentMaker {

inline std::string PictureStem(const std::string& path) {
    const std::size_t slash = path.rfind('/'), dot = path.rfind('.');
    const std::size_t from = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(from, dot == std::string::npos || dot < from ? std::string::npos : dot - from);
}

}  // namespace ContentMaker
