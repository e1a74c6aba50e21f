/*
 * Checks the generated texture catalogue on a headless device whose content root is a small
 * fixture folder. Loading the catalogue fills one global holder per entry with a texture whose
 * size, hit mode and device-cached sheet come from the entry, without reading any file. Some
 * entries know their size ahead of the image; the star reports zero until its first draw reads it.
 * Hit tests follow the entry's mode, and only mode 2 reads the image. A missing image is read
 * again on each draw but reported once. The holders are globals, so TearDown empties them before
 * the per-test device goes.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/render/Device.h"
#include "core/render/Sprite.h"
#include "registry/TextureCatalogue.h"
#include "support/DeviceFixture.h"

namespace {

using Core::CSprite;

// The catalogue over a headless engine; the content root holds only a few
// of its images (the star, one jigsaw piece).
class TextureCatalogueTest : public TestSupport::DeviceTest {
protected:
    // Points the content root at the catalogue fixture folder, so only the few images in it can be
    // read.
    TextureCatalogueTest() : DeviceTest(TestSupport::FixturesDir() / "catalogue") {}

    void SetUp() override {
        DeviceTest::SetUp();
        // Loaded after the device is up, since each holder's sheet must be the device's cached
        // sheet for its path.
        Textures::LoadCatalogue();
    }
    void TearDown() override {
        // The holders are globals shared by all tests, so each is emptied before the device is
        // torn down; otherwise textures would still be held into the next test.
        for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) *entry.holder = nullptr;
        DeviceTest::TearDown();
    }

    // A linear search over every entry that throws on a miss, so a wrong path fails the test with
    // the path in the message.
    static const Textures::CatalogueEntry& Entry(const std::string& path) {
        for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries())
            if (entry.path == path) return entry;
        throw std::runtime_error("not in the catalogue: " + path);
    }

    // A sprite of the texture, centred at (100, 100) and drawn at the texture's size.
    static Core::THolder<CSprite> SpriteOf(const Core::THolder<Core::CTextureResource>& texture, float width,
                                           float height) {
        // Scaled to width by height around (100, 100), so a 64 by 64 sprite spans 68 to 132 on
        // both axes.
        auto sprite = CSprite::Create(texture, 2, 0xFFFFFFFF);
        sprite->SetPosition(100, 100);
        sprite->SetScale(width, height);
        return sprite;
    }
};

// Each holder must have a texture with its entry's size and mode and the device's cached sheet for
// the entry's path. Sets of sheet pointers and of paths, both of size 1385, show that no two
// entries share either. FileLoads staying 0 shows all of this comes from catalogue data alone.
TEST_F(TextureCatalogueTest, FillsEveryHolderWithItsOwnCachedSheetWithoutReadingAFile) {
    auto& device = Core::CDevice::Instance();
    std::set<const Core::CSheet*> sheets;
    std::set<std::string> paths;
    for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) {
        SCOPED_TRACE(entry.path);
        const auto& texture = *entry.holder;
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->GetWidth(), entry.width);
        EXPECT_EQ(texture->GetHeight(), entry.height);
        EXPECT_EQ(texture->GetHitMode(), entry.hitMode);
        EXPECT_EQ(texture->GetAlphaThreshold(), 64);
        auto sheet = texture->GetSheet();
        EXPECT_EQ(sheet, device.GetSheet(entry.path));  // the device's cached sheet of that exact path
        EXPECT_EQ(sheet->GetFileName(), entry.path);
        sheets.insert(sheet.Get());
        paths.insert(entry.path);
    }
    EXPECT_EQ(sheets.size(), 1385u);
    EXPECT_EQ(paths.size(), 1385u);
    EXPECT_EQ(engine.FileLoads(), 0);
    EXPECT_EQ(debug.Count("cannot be read"), 0);
}

TEST_F(TextureCatalogueTest, CountsByKindAndHitMode) {
    std::map<std::string, int> byExtension;
    std::map<int, int> byMode;
    std::set<std::string> names;
    for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) {
        std::string path = entry.path;
        // The extension is taken from the last dot, so names with spaces still count by their
        // suffix; the three kinds add up to 1385, as do the mode counts 7 + 730 + 648.
        ++byExtension[path.substr(path.rfind('.'))];
        ++byMode[entry.hitMode];
        names.insert(entry.name);
    }
    EXPECT_EQ(Textures::CatalogueEntries().size(), 1385u);
    EXPECT_EQ(byExtension, (std::map<std::string, int>{{".png", 1270}, {".dds", 62}, {".jpg", 53}}));
    EXPECT_EQ(byMode, (std::map<int, int>{{0, 7}, {1, 730}, {2, 648}}));
    EXPECT_EQ(names.size(), 1385u);
}

TEST_F(TextureCatalogueTest, HoldersAreNamedFromTheirPaths) {
    // Holder names are the path after ".\\Images\\" without its extension, with each separator,
    // space and hyphen turned into one underscore: "GardenSandbox1   " with three trailing spaces
    // ends in three underscores.
    const std::pair<const char*, const Core::THolder<Core::CTextureResource>*> cases[] = {
        {".\\Images\\Ui\\Button.png", &Textures::Ui_Button},
        {".\\Images\\Minigames\\Memory\\Back .png", &Textures::Minigames_Memory_Back_},
        {".\\Images\\MainScreen\\UpdateAnims\\GardenSandbox1   .png",
         &Textures::MainScreen_UpdateAnims_GardenSandbox1___},
        {".\\Images\\Dialogs\\Eyes\\Zuzezi Zaruzo-Vavu_eye.png", &Textures::Dialogs_Eyes_Zuzezi_Zaruzo_Vavu_eye},
        {".\\Images\\MainMenu\\PuzzlesScreen\\TBFill copy.png", &Textures::MainMenu_PuzzlesScreen_TBFill_copy},
    };
    for (const auto& [path, holder] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Entry(path).holder, holder);
        // The sheet's file name keeps the path exactly as listed, backslashes and spaces included.
        EXPECT_EQ((*holder)->GetSheet()->GetFileName(), path);
    }
}

TEST_F(TextureCatalogueTest, ButtonReportsItsSizeBeforeAnyRead) {
    // Size and mode come from the entry with no read at all; the fixture does not even hold this
    // image, as the missing-image test shows.
    EXPECT_EQ(Textures::Ui_Button->GetWidth(), 142);
    EXPECT_EQ(Textures::Ui_Button->GetHeight(), 66);
    EXPECT_EQ(Textures::Ui_Button->GetHitMode(), 2);
    EXPECT_EQ(engine.FileLoads(), 0);
}

TEST_F(TextureCatalogueTest, StarTakesItsImageSizeAtTheFirstDrawWithClampedAddressing) {
    // The star's entry gives no size, so both dimensions read 0 until the image is loaded.
    EXPECT_EQ(Textures::Effects_star->GetWidth(), 0);
    EXPECT_EQ(Textures::Effects_star->GetHeight(), 0);

    SpriteOf(Textures::Effects_star, 20, 12)->Render();

    // Set from the image read at the first Render; the scale passed above merely matches it.
    EXPECT_EQ(Textures::Effects_star->GetWidth(), 20);  // the fixture's size
    EXPECT_EQ(Textures::Effects_star->GetHeight(), 12);
    EXPECT_EQ(Core::CDevice::Instance().GetLastAddressU(), 3);
    EXPECT_EQ(Core::CDevice::Instance().GetLastAddressV(), 3);
    auto quads = engine.Quads();
    ASSERT_EQ(quads.size(), 1u);
    // A non-zero engine texture on the single quad shows that the image was uploaded.
    EXPECT_NE(quads[0].texture, 0u);
    EXPECT_EQ(debug.Count("cannot be read"), 0);
}

TEST_F(TextureCatalogueTest, HitTestsFollowTheEntrysMode) {
    // Mode 0: never hit, not even at the centre; the file is not needed.
    auto water = SpriteOf(Textures::MainScreen_Water, 1024, 768);
    // Mode 0 rejects even the sprite's centre, and needs no image.
    EXPECT_FALSE(water->HitTest({100, 100}));

    // Mode 1: anywhere on the quad, without reading the image.
    auto hole = SpriteOf(Textures::Ui_black_hole, 64, 64);
    // For a 64 by 64 quad centred at 100, x = 69 is inside the left edge at 68 and x = 67 is
    // outside.
    EXPECT_TRUE(hole->HitTest({100 - 31, 100 - 31}));
    EXPECT_TRUE(hole->HitTest({100, 100}));
    EXPECT_FALSE(hole->HitTest({100 - 33, 100}));
    EXPECT_EQ(engine.FileLoads(), 0);

    // Mode 2: a jigsaw piece whose top-left 10 x 10 corner is transparent.
    auto piece = SpriteOf(Textures::Minigames_JigsawPuzzle_Puzzle0_Envelope1, 74, 97);
    // The 74 by 97 piece starts at (63, 51.5), so a point 3 pixels in on each axis lies in the
    // transparent corner and misses, while the centre and a point 30, 40 from it hit.
    EXPECT_FALSE(piece->HitTest({100 - 37 + 3, 100 - 48.5f + 3}));
    EXPECT_TRUE(piece->HitTest({100, 100}));
    EXPECT_TRUE(piece->HitTest({100 + 30, 100 + 40}));
}

TEST_F(TextureCatalogueTest, MissingImageIsRetriedButReportedOnce) {
    auto button = SpriteOf(Textures::Ui_Button, 142, 66);
    button->Render();
    // Load count after the first failed read, used as the baseline for the later draws.
    int loads = engine.FileLoads();
    button->Render();
    button->Render();

    // The later draws try to read the file again, yet over all three draws the "cannot be read"
    // message appears only once.
    EXPECT_GT(engine.FileLoads(), loads);
    EXPECT_EQ(debug.Count("The file 'Images/Ui/Button.png' cannot be read: the file is missing.\n"), 1);
    EXPECT_EQ(debug.Count("cannot be read"), 1);
    // The width from the entry survives the failed reads.
    EXPECT_EQ(engine.Quads().size(), 3u);  // still drawn, without a texture
    EXPECT_EQ(Textures::Ui_Button->GetWidth(), 142);
}

TEST_F(TextureCatalogueTest, HoldersOutliveTheDeviceAndTheirReleaseFreesNothingTwice) {
    SpriteOf(Textures::Effects_star, 20, 12)->Render();
    ASSERT_NE(Textures::Effects_star->GetSheet()->GetTexture(), 0u);

    Core::CDevice::Instance().Shutdown();  // frees the engine texture of every cached sheet
    // Baseline after shutdown: emptying every holder afterwards must not free any engine texture a
    // second time.
    std::size_t texturesLeft = engine.Textures().Count();
    // The global holder still holds its texture after the device has shut down.
    EXPECT_TRUE(Textures::Effects_star);

    for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) *entry.holder = nullptr;
    EXPECT_EQ(engine.Textures().Count(), texturesLeft);
}

}  // namespace
