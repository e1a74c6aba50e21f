// The sample pictures of memory, sudoku, jigsaw, spot-the-difference, slider
// and piano show what their rules read, where their scenes and level data
// put it: a player can play them by sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CataloguePictures.h"
#include "PictureLooks.h"
#include "levels/ClassicPuzzleLevels.h"
#include "minigames/MiniGameScenes.h"
#include "anims/jigsaw/LelevAnim.h"
#include "core/render/Sprite.h"
#include "minigames/difference/DifferenceMiniGameCore.h"
#include "minigames/sudoku/SudokuMiniGameCore.h"
#include "registry/TextureCatalogue.h"
#include "platform/PathResolver.h"
#include "support/MiniGameHost.h"

namespace {

using ContentMaker::DrawnBox;
using ContentMaker::RgbaImage;

constexpr const char* Font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A catalogue picture as the content maker paints it.
RgbaImage Paint(const std::string& path) {
    static ContentMaker::GlyphPainter painter(Font);
    static const std::vector<ContentMaker::CataloguePicture> pictures = ContentMaker::CataloguePictures();
    for (const ContentMaker::CataloguePicture& picture : pictures)
        if (Platform::NormaliseContentPath(picture.path) == path)
            return ContentMaker::PaintCataloguePicture(path, picture.width, picture.height, picture.hitMode, picture.look,
                                                       painter);
    ADD_FAILURE() << path << " is no catalogue picture";
    return RgbaImage(1, 1);
}

// The pixel of a picture drawn as `box` under a point of the box's parent;
// null outside it.
const std::uint8_t* PixelAt(const RgbaImage& image, const DrawnBox& box, float x, float y) {
    const int px = static_cast<int>(std::floor((x - box.Left()) / box.width * static_cast<float>(image.width)));
    const int py = static_cast<int>(std::floor((y - box.Top()) / box.height * static_cast<float>(image.height)));
    if (px < 0 || py < 0 || px >= image.width || py >= image.height) return nullptr;
    return image.At(px, py);
}

int Brightness(const std::uint8_t* p) { return (p[0] * 3 + p[1] * 6 + p[2]) / 10; }

class ClassicPuzzlePicturesTest : public TestSupport::MiniGameHostTest {};

TEST_F(ClassicPuzzlePicturesTest, TheSudokuPagePrintsItsGridUnderTheCellsTheCoreLaysOut) {
    Tables().Sudoku = ContentMaker::SudokuLevels();
    OpenScreen();
    const auto core = Host(Core::THolder<CSudokuMiniGameCore>(new CSudokuMiniGameCore(0, screen)));
    const ContentMaker::SudokuScene& scene = ContentMaker::ReadMiniGameScenes().sudoku;
    const RgbaImage page = Paint("Images/Minigames/Sudoku/NewspaperTexture.dds");
    ASSERT_EQ(core->GetSlots().size(), scene.cells.size());
    for (std::size_t k = 0; k < scene.cells.size(); ++k) {
        const Core::Vector2 at = core->GetSlots()[k]->GetCell()->GetPosition();
        ASSERT_EQ(at, Core::Vector2(scene.cells[k].x, scene.cells[k].y)) << k;
        // Light paper in the cell, dark ink on the gap after a box.
        EXPECT_GT(Brightness(PixelAt(page, scene.page, at.x, at.y)), 200) << k;
        if (k % 3 == 2 && k % 9 != 8) {
            EXPECT_LT(Brightness(PixelAt(page, scene.page, at.x + scene.cells[k].width / 2 + 1.5f, at.y)), 60) << k;
        }
    }
}

TEST(ClassicPuzzlePictures, SudokuDigitsInkGivenBlackPlayersBlueConflictsRed) {
    enum Ink { Black, Blue, Red };
    const std::pair<const char*, Ink> sets[] = {{"SudokuRightNumbers/SudokuNumber1_", Black},
                                               {"SudokuGameNumbers/SudokuNumber3_", Blue},
                                               {"SudokuRedNumbers/SudokuNumber2_", Red}};
    for (const auto& [set, ink] : sets)
        for (int digit = 1; digit <= 9; ++digit) {
            const RgbaImage image = Paint(std::string("Images/Minigames/Sudoku/") + set + std::to_string(digit) + ".png");
            long sum[3] = {}, pixels = 0;
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x)
                    if (image.At(x, y)[3] > 200) {
                        for (int c = 0; c < 3; ++c) sum[c] += image.At(x, y)[c];
                        ++pixels;
                    }
            ASSERT_GT(pixels, 10) << set << digit;
            EXPECT_EQ(image.At(0, 0)[3], 0) << "the cell shows round the digit";
            if (ink == Black) {
                EXPECT_LT((sum[0] + sum[1] + sum[2]) / (3 * pixels), 80) << set << digit;
            } else {
                const int own = ink == Blue ? 2 : 0;
                EXPECT_GT(sum[own], 2 * sum[2 - own]) << set << digit;
            }
        }
}

// Every point of the board belongs to one piece: the pieces, each painted
// at its place, show exactly one picture wherever the board shows one.
TEST(ClassicPuzzlePictures, JigsawPiecesAreCutFromTheBoardsPictureAndTileIt) {
    const ContentMaker::JigsawBoard& board = ContentMaker::ReadMiniGameScenes().jigsaw.at(0);
    const RgbaImage shadow = Paint("Images/Minigames/JigsawPuzzle/Puzzle2/MapShadow.png");
    std::vector<RgbaImage> pieces;
    for (std::size_t n = 1; n <= board.pieces.size(); ++n)
        pieces.push_back(Paint("Images/Minigames/JigsawPuzzle/Puzzle2/" + board.word + std::to_string(n) + ".png"));
    int onBoard = 0, once = 0;
    for (float y = board.shadow.Top() + 2; y < board.shadow.Top() + board.shadow.height; y += 7)
        for (float x = board.shadow.Left() + 2; x < board.shadow.Left() + board.shadow.width; x += 7) {
            const std::uint8_t* b = PixelAt(shadow, board.shadow, x, y);
            int shown = 0;
            for (std::size_t n = 0; n < pieces.size(); ++n) {
                const std::uint8_t* p = PixelAt(pieces[n], board.pieces[n], x, y);
                shown += p && p[3] > 64 ? 1 : 0;
            }
            if (!b || b[3] == 0) {
                EXPECT_EQ(shown, 0) << x << "," << y;
                continue;
            }
            ++onBoard;
            once += shown == 1 ? 1 : 0;
        }
    ASSERT_GT(onBoard, 1000);
    // Where two cuts meet, a sample may fall on a pixel of each.
    EXPECT_GT(once, onBoard * 97 / 100);
}

// Each difference is a thing of its own over the base, which shows round
// it; it is solid through the middle of the part its level leaves seen.
// (The pairs of the first two levels.)
TEST(ClassicPuzzlePictures, DifferencesAreThingsOfTheirOwnOnClearGround) {
    int overlays = 0;
    const auto& seen = ContentMaker::ReadMiniGameScenes().differenceOverlays;
    for (const ContentMaker::CataloguePicture& picture : ContentMaker::CataloguePictures()) {
        const std::string path = Platform::NormaliseContentPath(picture.path);
        const bool firstLevels = path.find("/DiffPuzzle1/") != std::string::npos || path.find("/DiffPuzzle5/") != std::string::npos;
        if (!firstLevels || path.find("Left.") != std::string::npos) continue;
        const RgbaImage image = Paint(path);
        EXPECT_EQ(image.At(0, 0)[3], 0) << path;
        ASSERT_TRUE(seen.count(path)) << path;
        const DrawnBox& middle = seen.at(path);
        EXPECT_EQ(image.At(static_cast<int>(middle.x), static_cast<int>(middle.y))[3], 255) << path;
        ++overlays;
    }
    EXPECT_EQ(overlays, 20);
}

// The catalogue path of a sprite's picture.
std::string PicturePath(const Core::CSprite& sprite) {
    for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries())
        if (entry.holder->Get() == sprite.GetTexture().Get()) return Platform::NormaliseContentPath(entry.path);
    return {};
}

// Every level as the game shows it: no pixel of a difference lies under the
// divider, the counter plate or the frame's band, where a player could not
// see the thing whole.
// Both pictures of every level keep their art, base and differences, inside
// the play area; and each difference is drawn where nothing hides it.
TEST_F(ClassicPuzzlePicturesTest, EveryDifferenceIsDrawnWhereNothingHidesIt) {
    Tables().Difference = ContentMaker::DifferenceLevels();
    const ContentMaker::PictureRule* frameRule =
        ContentMaker::FindPictureRule("Images/Minigames/Difference/Difrences_UI_Frame.png");
    ASSERT_TRUE(frameRule);
    const ContentMaker::PixelBox opening = ContentMaker::FrameOpening(frameRule->look, 1024, 768);
    const ContentMaker::DrawnBox& area = ContentMaker::ReadMiniGameScenes().playArea;
    const Core::Rect play(area.Left() + 512, area.Top() + 384, area.Left() + area.width + 512, area.Top() + area.height + 384);
    for (int32_t level = 0; level < 8; ++level) {
        SCOPED_TRACE(level);
        const auto core = Host(Core::THolder<CDifferenceMiniGameCore>(new CDifferenceMiniGameCore(level)));
        const auto& children = core->GetLevelScene()->GetChildren();
        ASSERT_GE(children.size(), 3u);
        std::vector<Core::Rect> covers = {children[2]->GetBounds()};
        for (const auto& child : core->GetCounter()->GetChildren())
            if (Core::HolderDynamicCast<Core::CSprite>(child)) covers.push_back(child->GetBounds());
        for (std::size_t side = 0; side < 2; ++side) {
            const auto picture = Core::HolderDynamicCast<CLelevAnim>(children[side]);
            ASSERT_TRUE(picture);
            const auto& parts = picture->GetParts();
            for (const auto& child : picture->GetChildren()) {
                const auto sprite = Core::HolderDynamicCast<Core::CSprite>(child);
                ASSERT_TRUE(sprite);
                const bool difference =
                    std::any_of(parts.begin(), parts.end(), [&](const auto& part) { return part.Get() == child.Get(); });
                const std::string path = PicturePath(*sprite);
                const RgbaImage image = Paint(path);
                const Core::Rect drawn = sprite->GetBounds();  // window pixels
                int shown = 0, hidden = 0, outside = 0;
                for (int y = 0; y < image.height; ++y)
                    for (int x = 0; x < image.width; ++x) {
                        if (image.At(x, y)[3] == 0) continue;
                        const float wx = drawn.minX + (x + 0.5f) * drawn.GetWidth() / image.width;
                        const float wy = drawn.minY + (y + 0.5f) * drawn.GetHeight() / image.height;
                        if (wx < play.minX || wx > play.maxX || wy < play.minY || wy > play.maxY) ++outside;
                        if (image.At(x, y)[3] < 128) continue;
                        bool under = wx < opening.left || wx > opening.right || wy < opening.top || wy > opening.bottom;
                        for (const Core::Rect& cover : covers)
                            under = under || (wx > cover.minX && wx < cover.maxX && wy > cover.minY && wy < cover.maxY);
                        ++(under ? hidden : shown);
                    }
                EXPECT_EQ(outside, 0) << path;
                if (!difference) continue;
                EXPECT_EQ(hidden, 0) << path;
                EXPECT_GT(shown, 100) << path;
            }
        }
        screen->core = nullptr;
    }
}

TEST(ClassicPuzzlePictures, TheSliderBoxMarksTheKeysPlaceAndTheWayOut) {
    const ContentMaker::SliderScene& scene = ContentMaker::ReadMiniGameScenes().slider;
    const CSliderPuzzleLevelInfo level = ContentMaker::SliderLevels().at(0);
    const RgbaImage back = Paint("Images/Minigames/SliderPuzzle/SliderBack.dds");
    const float cell = static_cast<float>(level.CellSize.First);
    // A point of the grid place, in the box.
    auto at = [&](float x, float y) { return PixelAt(back, scene.back, scene.gridX + x, scene.gridY + y); };
    const CSliderItemInfo& key = level.Pieces.at(0);
    ASSERT_EQ(key.Size.First, 2);
    const float markX = (key.TargetCell.First + 1) * cell, markY = (key.TargetCell.Second + 1) * cell;
    // The emblem at the mark's middle, none in the middle of a cell off it.
    const std::uint8_t* mark = at(markX, markY);
    const std::uint8_t* plain = at(cell / 2, cell / 2);
    ASSERT_TRUE(mark && plain);
    EXPECT_NE(std::vector<std::uint8_t>(mark, mark + 3), std::vector<std::uint8_t>(plain, plain + 3));
    // The exit's way is open floor where the key leaves, not wall.
    const std::uint8_t* way = at(scene.exitX + cell, markY + cell * 0.6f);
    const std::uint8_t* wall = at(-5, -5);
    ASSERT_TRUE(way && wall);
    EXPECT_GT(Brightness(way), Brightness(wall) + 30);
}

TEST(ClassicPuzzlePictures, CandlesAreOutOrLitAndTheMusicBoxIsOpenOverItsDrawers) {
    auto flame = [](const RgbaImage& image) {
        int hot = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const std::uint8_t* p = image.At(x, y);
                hot += p[3] == 255 && p[0] > 240 && p[2] < 120 ? 1 : 0;
            }
        return hot;
    };
    EXPECT_EQ(flame(Paint("Images/Minigames/PianoMemory/BigButton.png")), 0);
    EXPECT_GT(flame(Paint("Images/Minigames/PianoMemory/BigButtonLight.png")), 20);

    const ContentMaker::PianoScene& scene = ContentMaker::ReadMiniGameScenes().piano;
    const RgbaImage front = Paint("Images/Minigames/PianoMemory/MusicBoxBack.png");
    for (const DrawnBox& drawer : scene.drawers) EXPECT_EQ(PixelAt(front, scene.front, drawer.x, drawer.y)[3], 0);
    EXPECT_EQ(PixelAt(front, scene.front, scene.front.x, scene.candles.front().y)[3], 255);
}

TEST(ClassicPuzzlePictures, MemoryFacesDifferInColourAndShape) {
    std::set<std::vector<std::uint8_t>> middles, shapes;
    for (const char* face : {"Bull.png", "Cookie .png", "Dusky.png", "Fredo.png", "Jax.png", "Mack.png", "Ray.png", "Rick.png"}) {
        const RgbaImage image = Paint(std::string("Images/Minigames/Memory/") + face);
        const std::uint8_t* middle = image.At(image.width / 2, image.height / 2);
        middles.insert({middle[0], middle[1], middle[2]});
        // Where the card's paper shows round the shape.
        auto paper = [](const std::uint8_t* p) { return p[0] > 225 && p[1] > 215 && p[2] > 195; };
        std::vector<std::uint8_t> outline;
        for (int y = 0; y < image.height; y += 5)
            for (int x = 0; x < image.width; x += 5) outline.push_back(paper(image.At(x, y)) ? 1 : 0);
        shapes.insert(outline);
    }
    EXPECT_EQ(middles.size(), 8u);
    EXPECT_EQ(shapes.size(), 8u);
}

}  // namespace
