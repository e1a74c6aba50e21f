// The bus lines, carpet samples and card pictures and the puzzle tiles show
// what a player must tell apart: stops and lines white where the game tints
// them, thirty-two carpet patterns and fifty-two card faces that all
// differ, and each tile is the one of its mini-game's button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "GlyphPainter.h"
#include "minigames/BusLinesPictures.h"
#include "minigames/CardPictures.h"
#include "minigames/CarpetSamplePictures.h"
#include "minigames/PuzzleTiles.h"
#include "core/render/Sprite.h"
#include "minigames/MiniGameKinds.h"
#include "platform/PathResolver.h"
#include "registry/ResourceFolders.h"
#include "registry/TextureCatalogue.h"
#include "support/MiniGameHost.h"

namespace {

using ContentMaker::RgbaImage;

// Font file handed to the glyph painter that draws the card faces' rank marks.
constexpr const char* Font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The share of pixels whose colours differ clearly.
double Differing(const RgbaImage& a, const RgbaImage& b) {
    // Counts a pixel when the absolute differences of its four channels, alpha included, sum past
    // 60: one channel off by 61 counts, while all four off by 15 each (sum 60) do not.
    int differing = 0;
    // Walks a's size only, so b must be at least as wide and tall as a.
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            int d = 0;
            for (int c = 0; c < 4; ++c) d += std::abs(a.At(x, y)[c] - b.At(x, y)[c]);
            if (d > 60) ++differing;
        }
    // A share from 0 to 1; an image with no pixels would divide by zero.
    return static_cast<double>(differing) / (a.width * a.height);
}

bool White(const RgbaImage& image, int x, int y) {
    const std::uint8_t* p = image.At(x, y);
    // Only exact opaque white passes: a pixel of 254 in any channel fails.
    return p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 255;
}

TEST(PathAndCardPicturesTest, StopsAndLinesAreWhiteWhereTheGameTintsThem) {
    // A 32 by 32 stop: its centre (16, 16) must be white and its corner (0, 0) fully clear.
    const RgbaImage stop = ContentMaker::PaintBusLinesPicture("Images/Minigames/BusLines/point.png", 32, 32);
    EXPECT_TRUE(White(stop, 16, 16));
    EXPECT_EQ(stop.At(0, 0)[3], 0) << "round, clear in the corners";
    // The line picture is 1 pixel wide and 32 tall, white at its middle row and clear at its top
    // row.
    const RgbaImage line = ContentMaker::PaintBusLinesPicture("Images/Minigames/BusLines/line.png", 1, 32);
    EXPECT_TRUE(White(line, 0, 16));
    EXPECT_EQ(line.At(0, 0)[3], 0) << "narrower than a stop";
}

TEST(PathAndCardPicturesTest, EveryCarpetPatternDiffersFromEveryOther) {
    std::vector<RgbaImage> samples;
    // Patterns carpet_0 to carpet_31, each painted 82 by 80.
    for (int k = 0; k < 32; ++k)
        samples.push_back(ContentMaker::PaintCarpetSample(
            "Images/Minigames/CarpetSamples/CarpetSample/carpet_" + std::to_string(k) + ".png", 82, 80));
    // Each pair once (b after a), 32 × 31 / 2 = 496 pairs, and each must differ in more than 15%
    // of its pixels.
    for (int a = 0; a < 32; ++a)
        for (int b = a + 1; b < 32; ++b)
            EXPECT_GT(Differing(samples[static_cast<std::size_t>(a)], samples[static_cast<std::size_t>(b)]), 0.15)
                << a << " and " << b;
}

TEST(PathAndCardPicturesTest, EveryCardFaceDiffersFromEveryOther) {
    ContentMaker::GlyphPainter painter(Font);
    // Ranks above 10 become letters (11 is J, 14 is A); 15 lies past the ace and gives an empty
    // mark.
    EXPECT_EQ(ContentMaker::CardRankMark(10), "10");
    EXPECT_EQ(ContentMaker::CardRankMark(11), "J");
    EXPECT_EQ(ContentMaker::CardRankMark(14), "A");
    EXPECT_EQ(ContentMaker::CardRankMark(15), "");
    std::vector<RgbaImage> faces;
    // Suits 1 to 4 times ranks 2 to 14 make 52 faces of 112 by 156.
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank)
            faces.push_back(ContentMaker::PaintCardPicture("Images/Minigames/CardPuzzle/Cards/Card_" + std::to_string(suit) +
                                                               "_" + std::to_string(rank) + ".png",
                                                           112, 156, painter));
    for (std::size_t a = 0; a < faces.size(); ++a)
        for (std::size_t b = a + 1; b < faces.size(); ++b) EXPECT_GT(Differing(faces[a], faces[b]), 0.005) << a << " and " << b;
}

class PuzzleTilesTest : public TestSupport::MiniGameHostTest {};

TEST_F(PuzzleTilesTest, EachTileIsThePictureOfItsGamesButton) {
    for (const CMiniGameKind& kind : MiniGameKinds()) {
        const int game = kind.index;
        SCOPED_TRACE(game);
        // Game 17's button name alone has an underscore: game 17 gives "Minigame17_BtnBase", game
        // 3 gives "Minigame3BtnBase".
        const std::string name = "Minigame" + std::to_string(game) + (game == 17 ? "_" : "") + "BtnBase";
        const Core::THolder<Core::CContainer> face = Anims::PuzzlesScreenVec::Get(name)->Create();
        std::string picture;
        // Matches each sprite child's texture against the catalogue to find its picture's path. If
        // several match, the last wins; if none does, the path stays empty.
        for (const auto& child : face->GetChildren())
            if (const auto sprite = Core::HolderDynamicCast<Core::CSprite>(child))
                for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries())
                    if (entry.holder->Get() == sprite->GetTexture().Get()) picture = entry.path;
        EXPECT_EQ(ContentMaker::PuzzleTileGame(Platform::NormaliseContentPath(picture)), game);
        // The face is destroyed before the next game's is created.
        face->Destroy();
    }
    // A gallery picture that is no game's tile, such as the lock, maps to -1.
    EXPECT_EQ(ContentMaker::PuzzleTileGame("Images/MainMenu/PuzzlesScreen/lock.png"), -1);
}

}  // namespace
