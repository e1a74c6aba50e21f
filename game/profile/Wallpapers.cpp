// Copies of the game's wallpapers in the user's pictures folder.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "game/profile/HomeFolder.h"
#include "game/profile/ProfileManager.h"
#include "game/save/AtomicFile.h"
#include "platform/ContentFile.h"
#include "platform/ContentReport.h"
#include "platform/DebugSink.h"
#include "platform/Image.h"
#include "platform/PathResolver.h"
#include "platform/WideString.h"

namespace fs = std::filesystem;

namespace {

// Below the save folder: the game's own tree may be read-only.
constexpr const char* kFallbackWallpaperFolder = "Wallpaper/";

// XDG_PICTURES_DIR of the user's "user-dirs.dirs": "$HOME/..." or an
// absolute path; "" when the file or the line is missing. A value of the
// home folder itself means the folder is disabled.
std::string XdgPicturesFolder() {
    const std::string home = HomeFolder();
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string configFolder = config && config[0] == '/' ? config : (home.empty() ? "" : home + "/.config");
    if (configFolder.empty()) return std::string();
    std::ifstream in(configFolder + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::string();
        value = value.substr(1, value.size() - 2);
        if (value.compare(0, 5, "$HOME") == 0) {
            if (home.empty()) return std::string();
            value = home + value.substr(5);
        }
        if (value.empty() || value.front() != '/') return std::string();
        if (fs::path(value).lexically_normal() == fs::path(home + "/").lexically_normal()) return std::string();
        return value;
    }
    return std::string();
}

// The file's bytes, when they are a whole picture: the copy becomes the
// player's desktop picture, and a damaged one would show as one there.
bool ReadWholePicture(const fs::path& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    if (!Platform::ReadWholeFile(path, bytes, error)) return false;
    Platform::Image picture;
    if (!Platform::DecodeImage(bytes, picture, error)) return false;
    if (picture.damage.empty()) return true;
    error = "damaged: " + picture.damage;
    return false;
}

// The target is either the old file or a whole new one.
bool WriteReplacing(const fs::path& target, const std::vector<std::uint8_t>& bytes) {
    if (target.empty()) return false;  // the resolver refused the path
    std::string error;
    return WriteFileAtomically(target.string(), bytes, error);
}

}  // namespace

std::wstring CProfileManager::WallpaperCopyName(const std::wstring& fileName) {
    return std::wstring(L"Vantorelle") + L"Wallpaper" + fileName;
}

std::string CProfileManager::GetPicturesFolder() {
    std::string folder = XdgPicturesFolder();
    if (folder.empty()) {
        const std::string home = HomeFolder();
        if (home.empty()) return std::string();
        folder = home + "/Pictures";
    }
    return Instance().CreateDirectoryPath(folder) ? folder : std::string();
}

std::wstring CProfileManager::CopyWallpaper(const std::wstring& fileName, const std::wstring& sourceFolder) {
    const std::string name = Platform::WideToUtf8(fileName);
    // The name becomes part of a path in the player's own folders.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") {
        Platform::DebugOutput("CProfileManager: wallpaper name '" + name + "' is not a file name; not copied.\n");
        return std::wstring();
    }
    const std::string sourceName = Platform::WideToUtf8(sourceFolder + fileName);
    const auto source = Platform::ResolvePath(sourceName);  // a miss is reported
    if (!source) return std::wstring();
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholePicture(*source, bytes, error)) {
        Platform::ReportContentFile(sourceName, error + "; the wallpaper is not copied");
        return std::wstring();
    }

    const std::string pictures = GetPicturesFolder();
    if (!pictures.empty()) {
        const fs::path target = fs::path(pictures) / Platform::WideToUtf8(WallpaperCopyName(fileName));
        if (WriteReplacing(target, bytes)) return Platform::Utf8ToWide(target.string());
    }
    const std::string fallback = GetSaveFolder() + kFallbackWallpaperFolder;
    if (CreateDirectoryPath(fallback)) {
        const fs::path target = fs::path(fallback) / name;
        if (WriteReplacing(target, bytes)) return Platform::Utf8ToWide(target.string());
    }
    Platform::DebugOutput("CProfileManager: could not copy wallpaper '" + sourceName + "'.\n");
    return std::wstring();
}

bool CProfileManager::SetDesktopWallpaper(const std::wstring& fileName, const std::wstring& folder) {
    std::wstring path;
    if (!folder.empty()) {
        path = folder + fileName;
    } else {
        const std::string pictures = GetPicturesFolder();
        path = pictures.empty() ? fileName
                                : Platform::Utf8ToWide(pictures) + L"/" + WallpaperCopyName(fileName);
    }
    return SetActiveDesktopWallpaper(path);
}

bool CProfileManager::SetActiveDesktopWallpaper(const std::wstring& /*path*/) {
    // Desktops have no common way to set their picture: unsupported.
    return false;
}
