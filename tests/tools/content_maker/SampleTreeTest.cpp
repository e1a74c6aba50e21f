// The tree the build made: the same as a fresh run writes, and the looks the
// game's screens depend on (clear overlay centres, pictures hit by alpha).
#include <gtest/gtest.h>

#include <fstream>
#include <cstring>
#include <map>

#include "ContentMaker.h"
#include "PictureLooks.h"
#include "platform/ContentFile.h"
#include "platform/Image.h"
#include "support/ContentPicture.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::ContentDir;

// What the game itself writes in its working folder when it is played
// there: the engine's log, crash reports, the fallback save folder.
bool WrittenByTheGame(const fs::path& relative) {
    const std::string first = relative.begin()->string();
    return first == "Game.log" || first == "dump" || first == "Save";
}

std::map<std::string, std::vector<std::uint8_t>> FilesBelow(const fs::path& root) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || WrittenByTheGame(fs::relative(entry.path(), root))) continue;
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(Platform::ReadWholeFile(entry.path(), bytes, error)) << error;
        files[fs::relative(entry.path(), root).string()] = std::move(bytes);
    }
    return files;
}

TEST(SampleTreeTest, AFreshRunWritesTheSameTreeByteForByte) {
    TestSupport::TempDir dir;
    const ContentMaker::MakeContext context{ContentMaker::ContentTree(dir.Path() / "content"),
                                            "/usr/share/fonts/truetype/dejavu", dir.Path() / "work"};
    fs::create_directories(context.workFolder);
    const auto errors = ContentMaker::WriteContent(context, 2);
    ASSERT_TRUE(errors.empty()) << errors.front();
    fs::remove_all(context.workFolder);

    const auto built = FilesBelow(ContentDir());
    const auto fresh = FilesBelow(dir.Path() / "content");
    ASSERT_GT(built.size(), 1500u);
    ASSERT_EQ(built.size(), fresh.size());
    for (const auto& [name, bytes] : built) {
        auto found = fresh.find(name);
        ASSERT_NE(found, fresh.end()) << name;
        EXPECT_TRUE(found->second == bytes) << name << " differs between two runs";
    }
}

int AlphaAt(const Platform::Image& image, int x, int y) {
    return static_cast<int>(image.pixels[static_cast<std::size_t>(y) * image.width + x] >> 24);
}

struct AlphaProbe {
    const char* picture;
    int x, y;  // negative: from the right or bottom edge
    int alpha;
};

// Clicks must reach the board through the level's frame; overlays leave
// the screen visible; alpha-hit pictures are solid in the middle and clear
// in their corners; the upgrade items and the telegraph's buttons stand
// clear in their pictures.
TEST(SampleTreeTest, OverlaysAndAlphaHitPicturesHaveTheirAlpha) {
    const AlphaProbe probes[] = {
        {"Images/Ui/ISpyScreen/MainFrame.png", 512, 300, 0},
        // Clear over the cards, the clock and the menu button beneath it.
        {"Images/Ui/ISpyScreen/MainFrame.png", 512, -30, 0},
        {"Images/Ui/ISpyScreen/MainFrame.png", 947, 72, 0},
        {"Images/Ui/ISpyScreen/MainFrame.png", 967, 715, 0},
        {"Images/Ui/ISpyScreen/MainFrame.png", 2, 300, 255},
        {"Images/MainScreen/MainFrame.png", 512, 384, 0},
        {"Images/Minigames/MinigameScreen/UI.png", 512, 384, 0},
        // Nothing on the mini-games' play area lies under the frame, nor
        // beside it, where a piece scattered onto its edge reaches: the
        // frame is a thin edge round the window and a see-through band
        // under the help line.
        {"Images/Minigames/MinigameScreen/UI.png", 46, 40, 0},
        {"Images/Minigames/MinigameScreen/UI.png", 985, 651, 0},
        {"Images/Minigames/MinigameScreen/UI.png", 12, 300, 0},
        {"Images/Minigames/MinigameScreen/UI.png", 512, 12, 0},
        {"Images/Minigames/MinigameScreen/UI.png", 512, 695, 0},
        {"Images/Minigames/MinigameScreen/UI.png", 512, 2, 255},
        {"Images/Minigames/MinigameScreen/UI.png", 1021, 384, 255},
        {"Images/Minigames/MinigameScreen/UI.png", 512, 724, ContentMaker::MiniGameHelpBandAlpha},
        {"Images/Minigames/MinigameScreen/UI.png", 512, 765, 255},
        {"Images/Minigames/Difference/Difrences_UI_Frame.png", 46, 40, 0},
        {"Images/Minigames/Difference/Difrences_UI_Frame.png", 985, 651, 0},
        {"Images/Minigames/PartyPuzzle/PartyTop.dds", 512, 384, 0},
        {"Images/Minigames/PartyPuzzle/PartyTop.dds", 1, 1, 255},
        // A room's lamp light: a faint glow over the items, below the alpha
        // that takes a click (64), clear at its corners.
        {"Images/Rooms/AnimatedObjects/AtticLight.png", 295, 336, 48},
        {"Images/Rooms/AnimatedObjects/AtticLight.png", 0, 0, 0},
        {"Images/Intro/Intro/black.png", 512, 384, 0},
        {"Images/Intro/Intro/black.png", 0, 0, 255},
        {"Images/MainScreen/Water.png", 512, 384, 40},
        {"Images/Ui/black_hole.png", 32, 32, 255},
        // The button's frame lies over its fill and caption: open in the
        // middle, its band opaque.
        {"Images/Ui/Button.png", 71, 33, 0},
        {"Images/Ui/Button.png", 20, 33, 0},
        {"Images/Ui/Button.png", 2, 33, 255},
        {"Images/Ui/Button.png", -2, -2, 255},
        // The in-game menu's buttons stand a row apart by their outlines'
        // height less a pixel: each outline is whole, its foot too.
        {"Images/MainMenu/long_stroke.png", 85, -2, 255},
        {"Images/MainMenu/long_stroke.png", 20, -2, 255},
        {"Images/MainMenu/long_stroke.png", 150, -2, 255},
        // The dialogs' button outline: whole at its top too, though the
        // inventory's Exit reaches over the rim of its page's arrows.
        {"Images/MainMenu/stroke_g.png", 60, 1, 255},
        {"Scenes/Entryway/Entryway_1/i_vase_a1_p1.png", 0, 0, 0},

        {"Images/MainScreen/UpdateAnims/balcony1.png", 400, 149, 255},
        {"Images/MainScreen/UpdateAnims/balcony1.png", 4, 149, 0},
        {"Images/MainScreen/UpdateAnims/UpdateRoadds/Update_1_1.png", 256, 214, 255},
        {"Images/MainScreen/UpdateAnims/UpdateRoadds/Update_1_1.png", 0, 0, 0},
        // The worn house's ivy hangs at its ends, clear over the door; the
        // walls beneath, the same item's picture, take the click there.
        {"Images/MainScreen/Map/Building/green.png", 411, 200, 0},
        {"Images/MainScreen/Map/Building/green.png", 411, 2, 0},
        {"Images/MainScreen/UpdateAnims/BuildingPaint1.png", 398, 351, 255},
        {"Images/MainMenu/TelegraphButtons/TelegraphButton5.png", 59, 67, 255},
        {"Images/MainMenu/TelegraphButtons/TelegraphButton5.png", 59 + 32, 67, 0},
    };
    for (const AlphaProbe& probe : probes) {
        const Platform::Image image = TestSupport::ReadContentPicture(probe.picture);
        ASSERT_GT(image.width, 0) << probe.picture;
        const int x = probe.x < 0 ? image.width + probe.x : probe.x, y = probe.y < 0 ? image.height + probe.y : probe.y;
        EXPECT_EQ(AlphaAt(image, x, y), probe.alpha) << probe.picture << " at " << x << ", " << y;
    }
    // A crescent and a ring are open in the middle: their names, where the
    // player clicks, lie on an opaque tag.
    for (const char* item : {"Scenes/Entryway/Entryway_1/i_ring_a5_p1.png", "Scenes/Entryway/Entryway_1/i_bell_a4_p1.png"}) {
        const Platform::Image image = TestSupport::ReadContentPicture(item);
        ASSERT_GT(image.width, 0) << item;
        EXPECT_EQ(AlphaAt(image, image.width / 2, image.height / 2), 255) << item;
    }
    const Platform::Image fader = TestSupport::ReadContentPicture("Images/Ui/black_hole.png");
    EXPECT_EQ(fader.pixels[0] & 0xFFFFFF, 0u);
}

int MaxAlpha(const Platform::Image& image, int fromX, int fromY, int toX, int toY) {
    int most = 0;
    for (int y = fromY; y < toY; ++y)
        for (int x = fromX; x < toX; ++x) most = std::max(most, AlphaAt(image, x, y));
    return most;
}

// What lies over what the player must see lets it read through: the
// level's frame is a hairline round the window (the main menu and the
// puzzles gallery draw it too, where anything more of it would stand as
// stray pieces); what a room shows through its openings waves over its
// picture as a wash, clear at its edges, so no edge of it stands in the
// room; the eye button's light under the mouse leaves the eye to be seen.
TEST(SampleTreeTest, WhatLiesOverThePlayersViewLetsItReadThrough) {
    const Platform::Image frame = TestSupport::ReadContentPicture("Images/Ui/ISpyScreen/MainFrame.png");
    ASSERT_EQ(frame.width, 1024);
    constexpr int Hairline = 5;
    EXPECT_EQ(MaxAlpha(frame, Hairline, Hairline, frame.width - Hairline, frame.height), 0)
        << "the level's frame stands further in than a hairline";
    int backs = 0;
    for (const auto& entry : fs::directory_iterator(ContentDir() / "Images" / "Rooms" / "AnimatedObjects")) {
        const std::string name = entry.path().filename().string();
        if (name.find("Back") == std::string::npos) continue;
        ++backs;
        const Platform::Image back = TestSupport::ReadContentPicture("Images/Rooms/AnimatedObjects/" + name);
        ASSERT_GT(back.width, 0) << name;
        EXPECT_LE(MaxAlpha(back, 0, 0, back.width, back.height), 96) << name << " hides the room beneath it";
        EXPECT_GT(MaxAlpha(back, 0, 0, back.width, back.height), 32) << name << " shows nothing";
        for (const auto& [x, y] : {std::pair{0, 0}, {back.width - 1, back.height / 2}, {back.width / 2, back.height - 1}})
            EXPECT_LE(AlphaAt(back, x, y), 2) << name << " has an edge at " << x << ", " << y;
    }
    EXPECT_GE(backs, 10);
    const Platform::Image light = TestSupport::ReadContentPicture("Images/MainScreen/ELight.png");
    ASSERT_GT(light.width, 0);
    const int lit = MaxAlpha(light, 0, 0, light.width, light.height);
    EXPECT_GT(lit, 64) << "the eye lights up too faintly to see";
    EXPECT_LT(lit, 160) << "the eye's light hides the eye";
}

TEST(SampleTreeTest, TheCausticPictureTiles) {
    ContentMaker::GlyphPainter painter("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    const auto wide = ContentMaker::PaintCataloguePicture("Images/Effects/caust01.png", 1024, 1024, 1,
                                                          ContentMaker::PictureLook::Caustic, painter);
    for (int y = 0; y < 1024; y += 97)
        for (int x = 0; x < 512; x += 31)
            ASSERT_EQ(0, std::memcmp(wide.At(x, y), wide.At(x + 512, (y + 512) % 1024), 4)) << x << ", " << y;
}

}  // namespace
