/*
 * Reads whole files into byte vectors, from a real path or from a content name that FindPath
 * resolves, and reports failure by the return value.
 */
#include "platform/ContentFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/PathResolver.h"

namespace Platform {

bool ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    // Cleared first, so every failing return leaves `bytes` empty.
    bytes.clear();
    // Reading a folder through a stream buffer throws; check first.
    std::error_code ec;
    // The error_code overload reports a missing path as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        bytes.clear();
        error = "cannot read the file";
        return false;
    }
    return true;
}

bool ReadContentFile(const std::string& name, std::vector<std::uint8_t>& bytes) {
    auto path = FindPath(name);
    if (!path) return false;
    std::string error;
    // The reason is dropped here; callers of this function only see false.
    return ReadWholeFile(*path, bytes, error);
}

}  // namespace Platform
