/*
 * Writes the maker's output files under one root folder, turning each game-style name into a real
 * path below that root.
 */
#include "ContentTree.h"

#include "ImageFiles.h"
#include "platform/PathResolver.h"

namespace ContentMaker {

std::filesystem::path ContentTree::RealPath(const std::string& gamePath) const {
    return m_root / Platform::NormaliseContentPath(gamePath);
}

std::string ContentTree::Write(const std::string& gamePath, const Bytes& bytes) const {
    std::string error;
    // The returned error is prefixed with the game-style name, so an empty string alone means
    // success.
    if (!ImageFiles::WriteFileBytes(RealPath(gamePath), bytes, error)) return gamePath + ": " + error;
    return {};
}

std::string ContentTree::Write(const std::string& gamePath, const std::string& text) const {
    return Write(gamePath, Bytes(text.begin(), text.end()));
}

}  // namespace ContentMaker
