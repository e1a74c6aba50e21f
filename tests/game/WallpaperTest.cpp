/*
 * Tests copying a wallpaper from the content tree into the player's pictures folder. That folder
 * is found from an XDG user-dirs list, or made under the home if missing. When no folder can be
 * made, the copy goes under the save folder instead. The copy carries a game-name prefix, and
 * missing, truncated or path-like names copy nothing. Setting the desktop picture always returns
 * false. The fixture points HOME at a temporary folder, unsets XDG_CONFIG_HOME and redirects the
 * content root, clearing the path cache around each test.
 */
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

// A picture of the fixtures, as its bytes.
std::string Fixture(const std::string& name) { return ReadFile(TestSupport::FixturesDir() / "images" / name); }

// A temporary home without a pictures folder, and a content tree with one wallpaper.
class WallpaperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path cache is cleared after the wallpaper is written, so lookups resolve against
        // this test's home and content root.
        content.Write("Images/Wallpapers/Attic.jpg", attic);
        Platform::ClearPathCache();
    }
    // Cleared again so no cached path reaches the next test.
    void TearDown() override { Platform::ClearPathCache(); }

    fs::path Home() const { return home.Path(); }
    std::wstring Copy(const std::wstring& name = L"Attic.jpg") {
        return CProfileManager::Instance().CopyWallpaper(name, L"Images\\Wallpapers\\");
    }

    // Fields initialise in declaration order: home exists before HOME points at it, and the
    // environment is restored before the folders go away.
    const std::string attic = Fixture("photo.jpg");
    TestSupport::TempDir home;
    TestSupport::TempDir content;
    EnvScope homeVariable{"HOME", home.Path().string()};
    // Unset, so the folder list is looked up in the home's .config.
    EnvScope configVariable{"XDG_CONFIG_HOME", std::nullopt};
    TestSupport::ContentRootScope root{content.Path()};
};

TEST_F(WallpaperTest, CopyGoesToPicturesUnderTheGamesNameAndLeavesThePlayersFile) {
    fs::create_directories(Home() / "Pictures");
    const fs::path own = Home() / "Pictures" / "Attic.jpg";
    // A player file with the plain name must survive, because the game's copy is saved under a
    // prefixed name.
    std::ofstream(own) << "the player's own attic";

    const fs::path expected = Home() / "Pictures" / "VantorelleWallpaperAttic.jpg";
    EXPECT_EQ(Copy(), Platform::Utf8ToWide(expected.string()));
    EXPECT_EQ(ReadFile(expected), attic);
    EXPECT_EQ(ReadFile(own), "the player's own attic");

    // A second copy replaces the game's first one; nothing is left over.
    const std::string newer = Fixture("photo_grey.jpg");
    content.Write("Images/Wallpapers/Attic.jpg", newer);
    EXPECT_EQ(Copy(), Platform::Utf8ToWide(expected.string()));
    EXPECT_EQ(ReadFile(expected), newer);
    // Two entries, the player's file and one game copy, show that the second copy overwrote the
    // first.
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
        {"XDG_PICTURES_DIR=\"$HOME/Missing\"", Home() / "Missing"},  // created
        {"XDG_PICTURES_DIR=\"$HOME/\"", Home() / "Pictures"},
        {"XDG_PICTURES_DIR=relative", Home() / "Pictures"},
    };
    for (const auto& c : cases) {
        TestSupport::TempDir config;
        // A desktop line comes first, so the pictures line has to be found among others.
        config.Write("user-dirs.dirs", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n" +
                                           c.line + "\n");
        // Scoped to one case and restored at the end of each iteration.
        EnvScope configHome("XDG_CONFIG_HOME", config.Path().string());
        EXPECT_EQ(CProfileManager::GetPicturesFolder(), c.expected.string()) << c.line;
    }
    EXPECT_TRUE(fs::is_directory(Home() / "Missing"));
    // Without a list the config folder of the home is read, then ~/Pictures.
    std::filesystem::create_directories(Home() / ".config");
    std::ofstream(Home() / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(CProfileManager::GetPicturesFolder(), (Home() / "Bilder").string());
    // A folder that cannot be made is none.
    std::ofstream(Home() / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Taken/Pics\"\n";
    // "Taken" is a file, so "Taken/Pics" cannot be made.
    std::ofstream(Home() / "Taken") << "a file where a folder would go";
    EXPECT_EQ(CProfileManager::GetPicturesFolder(), "");
}

TEST_F(WallpaperTest, AMissingPicturesFolderIsMadeAndWithoutOneTheCopyGoesUnderTheSaveFolder) {
    TestSupport::TempDir data;
    // The save-folder fallback is created under this data home.
    EnvScope dataHome("XDG_DATA_HOME", data.Path().string());
    const fs::path pictures = Home() / "Pictures" / "VantorelleWallpaperAttic.jpg";
    EXPECT_EQ(Copy(), Platform::Utf8ToWide(pictures.string()));
    EXPECT_EQ(ReadFile(pictures), attic);

    // No pictures folder can be made: the save folder's "Wallpaper", made
    // for it; the content tree is never written.
    fs::remove_all(Home() / "Pictures");
    // A file at ~/Pictures blocks the folder.
    std::ofstream(Home() / "Pictures") << "a file where the folder would go";
    // The fallback keeps the plain name, without the game-name prefix.
    const fs::path fallback = data.Path() / "Vantorelle" / "Wallpaper" / "Attic.jpg";
    EXPECT_EQ(Copy(), Platform::Utf8ToWide(fallback.string()));
    EXPECT_EQ(ReadFile(fallback), attic);
    EXPECT_FALSE(fs::exists(content.Path() / "Wallpaper"));
}

TEST_F(WallpaperTest, MissingOrDamagedPicturesAndNamesThatAreNoFileNamesCopyNothing) {
    fs::create_directories(Home() / "Pictures");
    Platform::DebugCapture capture;
    EXPECT_EQ(Copy(L"Cellar.jpg"), L"");
    // A missing picture is reported once, by name, to the debug sink.
    EXPECT_EQ(capture.Count("Cellar.jpg"), 1);
    // Half of a valid picture is rejected as damaged.
    content.Write("Images/Wallpapers/Study.jpg", attic.substr(0, attic.size() / 2));
    EXPECT_EQ(Copy(L"Study.jpg"), L"");
    EXPECT_EQ(capture.Count("Study.jpg"), 1);
    // A parent-folder name and an empty name return empty; no debug count is checked for them.
    EXPECT_EQ(Copy(L"..\\Attic.jpg"), L"");
    EXPECT_EQ(Copy(L""), L"");
    EXPECT_TRUE(fs::is_empty(Home() / "Pictures"));
}

TEST_F(WallpaperTest, SettingTheDesktopPictureIsUnsupported) {
    fs::create_directories(Home() / "Pictures");
    ASSERT_NE(Copy(), L"");
    // Returns false with or without a folder, even after a successful copy.
    EXPECT_FALSE(CProfileManager::Instance().SetDesktopWallpaper(L"Attic.jpg", L""));
    EXPECT_FALSE(CProfileManager::Instance().SetDesktopWallpaper(L"Attic.jpg", L"Images\\Wallpapers\\"));
    EXPECT_FALSE(CProfileManager::Instance().SetActiveDesktopWallpaper(L"/tmp/x.jpg"));
}

}  // namespace
