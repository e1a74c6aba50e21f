// The folder the "Setting" file lives in.
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "game/profile/HomeFolder.h"
#include "game/profile/ProfileManager.h"

namespace {

constexpr const char* kFallbackSaveFolder = "./Save/";

// The user's data folder: $XDG_DATA_HOME when it is an absolute path, else
// ~/.local/share; "" when neither can be told.
std::string UserDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.local/share";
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
    if (path.empty()) return true;  // the working folder
    std::error_code error;
    // Asked on every save and load: a folder already there costs one look.
    if (std::filesystem::is_directory(path, error)) return true;
    std::filesystem::create_directories(path, error);
    // Something not a folder on the path fails here, whatever the error said.
    return std::filesystem::is_directory(path, error);
}
