#include "platform/ContentFile.h"

#include <fstream>
#include <iterator>

#include "platform/PathResolver.h"

namespace Platform {

bool ReadContentFile(const std::string& name, std::vector<std::uint8_t>& bytes) {
    auto path = FindPath(name);
    if (!path) return false;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace Platform
