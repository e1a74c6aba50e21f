// The folder the "Setting" file lives in.
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "core/StringUtils.h"
#include "game/profile/ProfileManager.h"

namespace {

constexpr const char* kFallbackSaveFolder = "./Save/";

// The user's data folder: $XDG_DATA_HOME when it is an absolute path, else
// ~/.local/share; "" when neither can be told.
std::string UserDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share";
    return std::string();
}

}  // namespace

std::string CProfileManager::GetSaveFolder() { return GetSpecialFolder(kFallbackSaveFolder); }

std::string CProfileManager::GetSpecialFolder(const std::string& fallback) {
    const std::string base = UserDataFolder();
    if (!base.empty()) {
        std::string path = base;
        if (path.back() != '/') path += '/';
        path += std::string(ProductFolder) + "/";
        if (CreateDirectoryPath(path)) return path;
    }
    if (CreateDirectoryPath(fallback)) return fallback;
    return std::string();
}

bool CProfileManager::CreateDirectoryPath(const std::string& path) {
    const std::vector<std::string> parts = Core::Split(path, "/", -1);
    if (parts.empty()) return false;
    // The first part is the root ("" of an absolute path) or "."; never created.
    std::string sofar = parts.front();
    for (size_t i = 1; i < parts.size(); ++i) {
        sofar += "/" + parts[i];
        struct stat info {};
        if (::stat(sofar.c_str(), &info) != 0) {
            if (errno != ENOENT) return false;
            if (::mkdir(sofar.c_str(), 0777) != 0 && errno != EEXIST) return false;
            if (::stat(sofar.c_str(), &info) != 0) return false;
        }
        if (!S_ISDIR(info.st_mode)) return false;
    }
    return true;
}
