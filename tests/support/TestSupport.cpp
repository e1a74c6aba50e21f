/*
 * Test helpers. TempDir gives each object its own folder, named by the process id and a
 * per-process counter, so parallel test processes and several folders within one process do not
 * collide. The scope classes set the content root or an environment variable and put back the
 * earlier value in their destructors.
 */
#include "support/TestSupport.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "platform/PathResolver.h"

namespace TestSupport {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    m_path = std::filesystem::temp_directory_path() /
             ("vt-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears any leftover folder with the same name from an earlier process that had the same id.
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, ec);
}

std::filesystem::path TempDir::Write(const std::string& relative, const std::string& content) const {
    auto path = m_path / relative;
    std::filesystem::create_directories(path.parent_path());
    // A link in its place (to a shared tree) is replaced, never written through.
    if (std::filesystem::is_symlink(path)) std::filesystem::remove(path);
    std::ofstream out(path, std::ios::binary);
    out << content;
    return path;
}

std::filesystem::path ContentDir() { return VT_CONTENT_DIR; }

std::filesystem::path FixturesDir() { return VT_FIXTURES_DIR; }

std::filesystem::path SourceDir() { return VT_SOURCE_DIR; }

ContentRootScope::ContentRootScope(const std::filesystem::path& root) : m_previous(Platform::GetContentRoot()) {
    Platform::SetContentRoot(root);
}

ContentRootScope::~ContentRootScope() { Platform::SetContentRoot(m_previous); }

EnvScope::EnvScope(const char* name, const std::optional<std::string>& value) : m_name(name) {
    // An absent variable leaves m_old empty, so the destructor unsets it again.
    if (const char* old = std::getenv(name)) m_old = old;
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

EnvScope::~EnvScope() {
    if (m_old)
        ::setenv(m_name.c_str(), m_old->c_str(), 1);
    else
        ::unsetenv(m_name.c_str());
}

}  // namespace TestSupport
