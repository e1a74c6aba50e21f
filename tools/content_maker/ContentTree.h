#pragma once
// The folder the content maker writes into. Files are named as the game
// names them (backslashes, a leading ".\\", blanks kept); the tree turns a
// name into its real path below the root.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ContentMaker {

using Bytes = std::vector<std::uint8_t>;

class ContentTree {
public:
    explicit ContentTree(std::filesystem::path root) : m_root(std::move(root)) {}

    const std::filesystem::path& Root() const { return m_root; }
    // The real path of a game-style name.
    std::filesystem::path RealPath(const std::string& gamePath) const;
    // Writes the file, creating its folders; an error names the file.
    std::string Write(const std::string& gamePath, const Bytes& bytes) const;
    std::string Write(const std::string& gamePath, const std::string& text) const;

private:
    std::filesystem::path m_root;
};

}  // namespace ContentMaker
