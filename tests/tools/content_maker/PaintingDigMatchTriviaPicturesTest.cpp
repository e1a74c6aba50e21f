// The pictures of the invisible painting, treasure dig, two-match and
// trivia show what their rules read: kinds told apart by colour and shape,
// digits in the look of their line's state, the mound under a see-through
// frame and hidden by the opened cell, cursors whose tip is the mouse
// point, a button rim that lets its caption show.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "PictureLooks.h"
#include "core/render/FirstChildSprite.h"
#include "core/text/TextStore.h"
#include "levels/MatchDigTriviaLevels.h"
#include "minigames/twomatch/TwoMachMinigameCore.h"
#include "platform/PathResolver.h"
#include "platform/WideString.h"
#include "registry/TextureCatalogue.h"
#include "support/MiniGameHost.h"

namespace {

using ContentMaker::RgbaImage;

RgbaImage Paint(const std::string& path, int width, int height) {
    static ContentMaker::GlyphPainter painter("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    const ContentMaker::PictureRule* rule = ContentMaker::FindPictureRule(path);
    EXPECT_NE(rule, nullptr) << path;
    return ContentMaker::PaintCataloguePicture(path, width, height, 1, rule ? rule->look : ContentMaker::PictureLook::Panel,
                                               painter);
}

int Alpha(const RgbaImage& image, int x, int y) { return image.At(x, y)[3]; }

// The most common opaque colour's red, green and blue, packed.
int InkOf(const RgbaImage& image) {
    std::map<int, int> counts;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (Alpha(image, x, y) == 255) {
                const std::uint8_t* p = image.At(x, y);
                ++counts[p[0] << 16 | p[1] << 8 | p[2]];
            }
    int ink = -1, most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) ink = colour, most = count;
    return ink;
}

TEST(PaintingDigMatchTriviaPicturesTest, TwoMatchKindsDifferAndEachOrderShowsItsBoardChip) {
    const std::string folder = "Images/Minigames/TwoMach/TwoMachItems/chip_";
    RgbaImage chips[6] = {Paint(folder + "1.png", 90, 92),   Paint(folder + "2.png", 90, 92),
                          Paint(folder + "3.png", 90, 92),   Paint(folder + "4.png", 106, 110),
                          Paint(folder + "5.png", 104, 98), Paint(folder + "6.png", 110, 112)};
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_EQ(InkOf(chips[kind]), InkOf(chips[kind + 3])) << "the order of kind " << kind;
        EXPECT_NE(InkOf(chips[kind]), InkOf(chips[(kind + 1) % 3])) << kind;
        EXPECT_EQ(Alpha(chips[kind], 2, 2), 0) << "a shape, not a tile";
    }
    // Shapes too, within the square each is drawn in: the disc reaches the
    // square's sides; the triangle has a foot where the diamond has none.
    auto opaqueAt = [&](int chip, float u, float v) {
        const RgbaImage& image = chips[chip];
        int left = image.width, top = image.height, right = 0, bottom = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (Alpha(image, x, y) > 128)
                    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        const int side = std::max(right - left, bottom - top), x0 = (left + right - side) / 2, y0 = (top + bottom - side) / 2;
        return Alpha(image, x0 + static_cast<int>(u * side), y0 + static_cast<int>(v * side)) > 128;
    };
    EXPECT_TRUE(opaqueAt(0, 0.05f, 0.5f));
    EXPECT_NE(opaqueAt(1, 0.1f, 0.9f), opaqueAt(2, 0.1f, 0.9f)) << "the triangle's foot, the diamond's empty corner";
}

class TwoMatchOnThePlayArea : public TestSupport::MiniGameHostTest {};

// The board stands so high that its top row's pictures reach above the play
// area: what they draw, and the orders beside it, lie wholly on it.
TEST_F(TwoMatchOnThePlayArea, EveryChipIsDrawnWhollyOnThePlayArea) {
    Tables().TwoMach = ContentMaker::TwoMachLevels();
    const auto core = Host(Core::THolder<CTwoMachMinigameCore>(new CTwoMachMinigameCore(0)));
    std::vector<CTwoMachMinigameCore::Slot> chips = {core->GetOrder(0), core->GetOrder(1)};
    for (int32_t column = 0; column < CTwoMachMinigameCore::kColumns; ++column)
        for (int32_t row = 0; row < CTwoMachMinigameCore::kRows; ++row) chips.push_back(core->GetSlot(column, row));
    std::map<std::string, RgbaImage> pictures;
    for (const auto& chip : chips) {
        ASSERT_TRUE(chip);
        const auto sprite = Core::FirstChildSprite(chip->GetAnimation());
        ASSERT_TRUE(sprite);
        std::string path;
        for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries())
            if (entry.holder->Get() == sprite->GetTexture().Get()) path = Platform::NormaliseContentPath(entry.path);
        const Core::Rect drawn = sprite->GetBounds();
        const int width = static_cast<int>(drawn.GetWidth()), height = static_cast<int>(drawn.GetHeight());
        if (!pictures.count(path)) pictures.emplace(path, Paint(path, width, height));
        const RgbaImage& image = pictures.at(path);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                if (Alpha(image, x, y) < 128) continue;
                const float rx = drawn.minX + x + 0.5f - 512, ry = drawn.minY + y + 0.5f - 384;
                ASSERT_TRUE(kPlayRect.minX <= rx && rx <= kPlayRect.maxX && kPlayRect.minY <= ry && ry <= kPlayRect.maxY)
                    << path << " drawn at " << rx << ", " << ry;
            }
    }
}

// The help line tells the rule: two neighbours, never diagonal ones, whose
// kinds are the two ordered kinds, which the pictures right of the board show.
TEST_F(TwoMatchOnThePlayArea, TheHelpLineTellsWhichPairFillsAnOrder) {
    const std::string help = Platform::WideToUtf8(Core::GetText(L"minigame_12_help", L"Help"));
    for (const char* says : {"next to each other", "not diagonally", "the two pictures on the right"})
        EXPECT_NE(help.find(says), std::string::npos) << help;
    Tables().TwoMach = ContentMaker::TwoMachLevels();
    const auto core = Host(Core::THolder<CTwoMachMinigameCore>(new CTwoMachMinigameCore(0)));
    float board = -1e9f;
    for (int32_t column = 0; column < CTwoMachMinigameCore::kColumns; ++column)
        for (int32_t row = 0; row < CTwoMachMinigameCore::kRows; ++row)
            board = std::max(board, core->GetSlot(column, row)->GetAnimation()->GetBounds().maxX);
    for (int order = 0; order < 2; ++order) EXPECT_GT(core->GetOrder(order)->GetAnimation()->GetBounds().minX, board);
}

TEST(PaintingDigMatchTriviaPicturesTest, PaintingDigitsTakeTheLookOfTheirLinesState) {
    const std::string folder = "Images/Minigames/InvisiblePaint/";
    const int grey = InkOf(Paint(folder + "InvisiblePaintGrayNumbers/InvisiblePaintNumber1_4.png", 20, 24));
    const int red = InkOf(Paint(folder + "InvisiblePaintRedNumbers/InvisiblePaintNumber2_4.png", 20, 24));
    const int plain = InkOf(Paint(folder + "InvisiblePaintNumbers/InvisiblePaintNumber3_4.png", 20, 24));
    EXPECT_NE(grey, red);
    EXPECT_NE(grey, plain);
    EXPECT_NE(red, plain);
    EXPECT_GT(red >> 16, (red >> 8 & 0xFF) + 100) << "red";
    // The paint stands out on the empty cell.
    EXPECT_NE(InkOf(Paint(folder + "correctcell.png", 32, 34)), InkOf(Paint(folder + "emptycell.png", 34, 34)));
}

TEST(PaintingDigMatchTriviaPicturesTest, TreasureDigMoundShowsThroughTheFrameAndHidesUnderTheOpenedCell) {
    const std::string folder = "Images/Minigames/TreasureDig/";
    const RgbaImage frame = Paint(folder + "closedcell.png", 106, 106);
    EXPECT_EQ(Alpha(frame, 53, 53), 0);
    EXPECT_EQ(Alpha(frame, 1, 53), 255);
    // The opened cell lies at (2, 2) of the cell, the mound at (-3, 0): the
    // mound's left 4 pixels are beyond the opened cell's edge.
    const RgbaImage mound = Paint(folder + "mount.dds", 104, 98);
    EXPECT_EQ(Alpha(mound, 52, 55), 255);
    for (int y = 0; y < 98; ++y)
        for (int x = 0; x < 4; ++x) ASSERT_EQ(Alpha(mound, x, y), 0) << x << "," << y;
    const RgbaImage opened = Paint(folder + "emptycell.dds", 106, 106);
    EXPECT_EQ(Alpha(opened, 0, 0), 255);
    EXPECT_EQ(Alpha(opened, 105, 105), 255);
    // Each cursor's tip lies on the mouse point its scene puts there.
    EXPECT_GT(Alpha(Paint(folder + "shovel_pointer.png", 46, 64), 38, 61), 0);
    EXPECT_GT(Alpha(Paint(folder + "flag_pointer.png", 46, 60), 33, 48), 0);
}

TEST(PaintingDigMatchTriviaPicturesTest, TriviaButtonRimLetsTheCaptionShowAndTheBoardCarriesWhiteText) {
    const RgbaImage button = Paint("Images/Minigames/Trivia/ButtonLong.png", 200, 46);
    EXPECT_EQ(Alpha(button, 100, 23), 0);
    EXPECT_EQ(Alpha(button, 100, 2), 255);
    const RgbaImage board = Paint("Images/Minigames/Trivia/TriviaBack.dds", 744, 526);
    const std::uint8_t* middle = board.At(372, 263);
    EXPECT_LT((299 * middle[0] + 587 * middle[1] + 114 * middle[2]) / 1000, 100);
}

}  // namespace
