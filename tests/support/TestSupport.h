#pragma once
// Helpers shared by every test binary.

#include <filesystem>
#include <optional>
#include <string>

namespace TestSupport {

// A fresh folder below the system's temporary folder, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // Writes a file (creating its folders; a link in its place is replaced)
    // and returns its full path.
    std::filesystem::path Write(const std::string& relative, const std::string& content) const;

private:
    std::filesystem::path m_path;
};

// The folder of checked-in test fixtures.
std::filesystem::path FixturesDir();

// The project's source tree, for tests that read the sources themselves.
std::filesystem::path SourceDir();

// The sample content tree the build makes (tools/content_maker): a whole
// content root the game can run on. Tests read it; none may change it.
std::filesystem::path ContentDir();

// Makes the content root a folder for the life of the object (the previous root comes back after).
class ContentRootScope {
public:
    explicit ContentRootScope(const std::filesystem::path& root);
    ~ContentRootScope();

private:
    std::filesystem::path m_previous;
};

// Sets an environment variable (or unsets it, given no value) for the life
// of the object; the previous value comes back after.
class EnvScope {
public:
    EnvScope(const char* name, const std::optional<std::string>& value);
    ~EnvScope();
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

}  // namespace TestSupport
