#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ProfileTestSupport.h"
#include "game/profile/ProfileManager.h"
#include "platform/DebugSink.h"
#include "platform/PathResolver.h"
#include "platform/WideString.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A temporary home without a pictures folder, and a content tree with one wallpaper.
class WallpaperTest : public ::testing::Test {
protected:
    void SetUp() override {
        content.Write("Images/Wallpapers/Attic.jpg", "attic picture");
        Platform::ClearPathCache();
    }
    void TearDown() override { Platform::ClearPathCache(); }

    fs::path Home() const { return home.Path(); }
    std::wstring Copy(const std::wstring& name = L"Attic.jpg") {
        return CProfileManager::Instance().CopyWallpaper(name, L"Images\\Wallpapers\\");
    }

    TestSupport::TempDir home;
    TestSupport::TempDir content;
    EnvScope homeVariable{"HOME", home.Path().string()};
    EnvScope configVariable{"XDG_CONFIG_HOME", std::nullopt};
    TestSupport::ContentRootScope root{content.Path()};
};

TEST_F(WallpaperTest, CopyGoesToPicturesUnderTheGamesNameAndLeavesThePlayersFile) {
    fs::create_directories(Home() / "Pictures");
    const fs::path own = Home() / "Pictures" / "Attic.jpg";
    std::ofstream(own) << "the player's own attic";

    const fs::path expected = Home() / "Pictures" / "VantorelleWallpaperAttic.jpg";
    EXPECT_EQ(Copy(), Platform::Utf8ToWide(expected.string()));
    EXPECT_EQ(ReadFile(expected), "attic picture");
    EXPECT_EQ(ReadFile(own), "the player's own attic");

    // A second copy replaces the game's first one; nothing is left over.
    content.Write("Images/Wallpapers/Attic.jpg", "newer attic");
    EXPECT_EQ(Copy(), Platform::Utf8ToWide(expected.string()));
    EXPECT_EQ(ReadFile(expected), "newer attic");
    EXPECT_EQ(std::distance(fs::directory_iterator(Home() / "Pictures"), fs::directory_iterator()), 2);
}

TEST_F(WallpaperTest, PicturesFolderFromTheUsersDirectoryList) {
    fs::create_directories(Home() / "Pictures");
    fs::create_directories(Home() / "Bilder");
    fs::create_directories(Home() / "elsewhere" / "pics");
    struct Case {
        std::string line;
        fs::path expected;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"", Home() / "Bilder"},
        {"XDG_PICTURES_DIR=\"" + (Home() / "elsewhere" / "pics").string() + "\"", Home() / "elsewhere" / "pics"},
        {"XDG_PICTURES_DIR=\"$HOME/Missing\"", Home() / "Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/\"", Home() / "Pictures"},
        {"XDG_PICTURES_DIR=relative", Home() / "Pictures"},
    };
    for (const auto& c : cases) {
        TestSupport::TempDir config;
        config.Write("user-dirs.dirs", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n" +
                                           c.line + "\n");
        EnvScope configHome("XDG_CONFIG_HOME", config.Path().string());
        EXPECT_EQ(CProfileManager::GetPicturesFolder(), c.expected.string()) << c.line;
    }
    // Without a list the config folder of the home is read, then ~/Pictures.
    std::filesystem::create_directories(Home() / ".config");
    std::ofstream(Home() / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(CProfileManager::GetPicturesFolder(), (Home() / "Bilder").string());
}

TEST_F(WallpaperTest, WithoutPicturesFolderTheCopyGoesToTheGamesWallpaperFolder) {
    // No ~/Pictures and no "Wallpaper" folder: no copy at all.
    Platform::DebugCapture capture;
    EXPECT_EQ(Copy(), L"");
    EXPECT_EQ(capture.Count("Attic.jpg"), 1);

    fs::create_directories(content.Path() / "Wallpaper");
    Platform::ClearPathCache();
    EXPECT_EQ(Copy(), Platform::Utf8ToWide((content.Path() / "Wallpaper" / "Attic.jpg").string()));
    EXPECT_EQ(ReadFile(content.Path() / "Wallpaper" / "Attic.jpg"), "attic picture");
}

TEST_F(WallpaperTest, MissingPicturesAndNamesThatAreNoFileNamesCopyNothing) {
    fs::create_directories(Home() / "Pictures");
    Platform::DebugCapture capture;
    EXPECT_EQ(Copy(L"Cellar.jpg"), L"");
    EXPECT_EQ(capture.Count("Cellar.jpg"), 1);
    EXPECT_EQ(Copy(L"..\\Attic.jpg"), L"");
    EXPECT_EQ(Copy(L""), L"");
    EXPECT_TRUE(fs::is_empty(Home() / "Pictures"));
}

TEST_F(WallpaperTest, SettingTheDesktopPictureIsUnsupported) {
    fs::create_directories(Home() / "Pictures");
    ASSERT_NE(Copy(), L"");
    EXPECT_FALSE(CProfileManager::Instance().SetDesktopWallpaper(L"Attic.jpg", L""));
    EXPECT_FALSE(CProfileManager::Instance().SetDesktopWallpaper(L"Attic.jpg", L"Images\\Wallpapers\\"));
    EXPECT_FALSE(CProfileManager::Instance().SetActiveDesktopWallpaper(L"/tmp/x.jpg"));
}

}  // namespace
