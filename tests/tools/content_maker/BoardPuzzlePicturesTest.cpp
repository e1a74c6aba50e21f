// The pipes, party and corner blocks pictures show what their rules read:
// the painters' tables are the scenes', each pipe piece opens where its
// kind does, each chip's edges have its code's colours, each party table
// has a seat under every slot and nowhere else; and every sample level is
// won with its solution laid out.
#include <gtest/gtest.h>

#include <string>

#include "levels/BoardPuzzleLevels.h"
#include "minigames/CornerBlocksPictures.h"
#include "minigames/PartyPictures.h"
#include "minigames/PipesPictures.h"
#include "anims/minigames2/Party.h"
#include "anims/minigames2/Pipes.h"
#include "anims/minigames3/CornerBlocks.h"
#include "core/render/FirstChildSprite.h"
#include "minigames/cornerblocks/CornerBlocksMiniGameCore.h"
#include "minigames/party/PartyPuzzleMiniGameCore.h"
#include "minigames/pipes/PipeMiniGameCore.h"
#include "registry/ContainerRImplement.h"
#include "registry/ResourceFolders.h"
#include "registry/TextureCatalogue.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Core::Vector2;
using ContentMaker::RgbaImage;

// Each test runs on the mini-game host fixture: catalogue loaded, fresh tables, seeded generator.
class BoardPuzzlePicturesTest : public TestSupport::MiniGameHostTest {};

// The catalogue path of the node's first child's picture.
std::string PictureOf(const THolder<Core::CContainer>& node) {
    const THolder<Core::CSprite> sprite = Core::FirstChildSprite(node);
    if (!sprite) return {};
    // Matches by texture identity against the catalogue; with no sprite, or a texture outside the
    // catalogue, the result is empty.
    for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries())
        if (entry.holder->Get() == sprite->GetTexture().Get()) return entry.path;
    return {};
}

// The mean of the first three channels, 0 to 255.
int Brightness(const RgbaImage& image, int x, int y) { return (image.At(x, y)[0] + image.At(x, y)[1] + image.At(x, y)[2]) / 3; }

TEST_F(BoardPuzzlePicturesTest, ThePaintersTablesAreTheScenes) {
    for (const ContentMaker::PipeKind& kind : ContentMaker::PipeKinds()) {
        // Both the plain picture and its "_t" variant are checked for each kind, and each created
        // piece is destroyed right after.
        for (const std::string suffix : {"", "_t"}) {
            const THolder<Core::CContainer> piece = Anims::PipesPuzzle::Get(kind.name + suffix)->Create();
            EXPECT_EQ(PictureOf(piece), std::string(".\\Images\\Minigames\\PipesPuzzle\\") + kind.picture + suffix + ".png");
            piece->Destroy();
        }
    }
    const auto box = Anims::CpipeBoxAnim::Create();
    EXPECT_EQ(box->GetGridPlace()->GetPosition(), Vector2(ContentMaker::PipeGridX, ContentMaker::PipeGridY));
    const auto start = Anims::CpipeStartAnim::Create();
    EXPECT_EQ(start->GetChildren().back()->GetPosition(),
              Vector2(ContentMaker::PipeStartPictureX, ContentMaker::PipeStartPictureY));
    const auto end = Anims::CpipeEndAnim::Create();
    EXPECT_EQ(end->GetChildren().front()->GetPosition(),
              Vector2(ContentMaker::PipeEndPictureX, ContentMaker::PipeEndPictureY));

    // The five chip scenes, in the index order of PartyChipPictures.
    const THolder<Core::IContainerR> chips[] = {
        Core::ContainerRImplement<Anims::CwhitePartyChip>::Make(), Core::ContainerRImplement<Anims::CblackPartyChip>::Make(),
        Core::ContainerRImplement<Anims::CblackwhitePartyChip>::Make(),
        Core::ContainerRImplement<Anims::CwhiteblackPartyChip>::Make(), Core::ContainerRImplement<Anims::CwildPartyChip>::Make()};
    for (std::size_t kind = 0; kind < std::size(chips); ++kind) {
        const THolder<Core::CContainer> chip = chips[kind]->Create();
        EXPECT_EQ(PictureOf(chip),
                  std::string(".\\Images\\Minigames\\PartyPuzzle\\") + ContentMaker::PartyChipPictures[kind] + ".png");
        chip->Destroy();
    }
    // The painter's seat spacing must match the spacing the core lays out its cells with.
    EXPECT_EQ(ContentMaker::PartySeatPitch, CPartyPuzzleMiniGameCore::kPitch);

    const auto field = Anims::CCornerBlocksAnim::Create();
    EXPECT_EQ(field->GetPlace()->GetPosition(), Vector2(ContentMaker::CornerFieldX, ContentMaker::CornerFieldY));
    EXPECT_EQ(ContentMaker::CornerFieldSide, CCornerBlocksMiniGameCore::kBoardSize);
    // Scenes hold their parts and the parts them, as on a screen until it closes.
    for (const THolder<Core::CContainer>& scene : {THolder<Core::CContainer>(box), THolder<Core::CContainer>(start),
                                                 THolder<Core::CContainer>(end), THolder<Core::CContainer>(field)})
        scene->Destroy();
}

TEST_F(BoardPuzzlePicturesTest, APipePieceOpensWhereItsKindDoes) {
    for (const ContentMaker::PipeKind& kind : ContentMaker::PipeKinds()) {
        for (const std::string suffix : {"", "_t"}) {
            SCOPED_TRACE(kind.picture + suffix);
            const RgbaImage piece = ContentMaker::PaintPipesPicture(
                std::string("Images/Minigames/PipesPuzzle/") + kind.picture + suffix + ".png", 76, 76);
            // Beside the middle of each side, just inside: a pipe's copper collar, or the tile.
            const struct {
                int side, x, y;
            } sides[] = {{ContentMaker::PipeLeft, 4, 46}, {ContentMaker::PipeTop, 46, 4},
                         {ContentMaker::PipeRight, 72, 46}, {ContentMaker::PipeBottom, 46, 72}};
            for (const auto& side : sides) {
                const std::uint8_t* p = piece.At(side.x, side.y);
                // Copper when red exceeds blue by more than 100.
                const bool copper = p[0] > p[2] + 100;
                EXPECT_EQ(copper, (kind.sides & side.side) != 0) << "side " << side.side;
            }
        }
    }
}

TEST_F(BoardPuzzlePicturesTest, AChipShowsItsCodesColourOnEveryEdge) {
    // Only the first four chip kinds are painted and checked here.
    for (std::size_t kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        const RgbaImage chip = ContentMaker::PaintPartyPicture(
            std::string("Images/Minigames/PartyPuzzle/") + ContentMaker::PartyChipPictures[kind] + ".png", 94, 86);
        const std::string& code = ContentMaker::PartyChipCodes()[kind];
        // Just inside the middle of each edge of the 94 × 86 picture: 47 is half of 94 and 43 is
        // half of 86.
        const int points[4][2] = {{12, 43}, {47, 12}, {82, 43}, {47, 74}};  // left, top, right, bottom
        for (int edge = 0; edge < 4; ++edge)
            EXPECT_EQ(Brightness(chip, points[edge][0], points[edge][1]) < 128, code[static_cast<std::size_t>(edge)] == '1')
                << "edge " << edge;
    }
}

TEST_F(BoardPuzzlePicturesTest, EachPartyTableHasASeatUnderEverySlotAndNowhereElse) {
    const auto levels = ContentMaker::PartyLevels();
    Tables().PartyPuzzle = levels;
    // Each level's table picture size in pixels, in level order.
    const int sizes[8][2] = {{492, 312}, {492, 306}, {492, 490}, {678, 492}, {678, 492}, {680, 492}, {680, 498}, {680, 498}};
    for (int level = 0; level < 8; ++level) {
        SCOPED_TRACE(level);
        const auto core = Host(THolder<CPartyPuzzleMiniGameCore>(new CPartyPuzzleMiniGameCore(level)));
        const RgbaImage table = ContentMaker::PaintPartyPicture(
            "Images/Minigames/PartyPuzzle/PartyLevels/" + std::to_string(level + 1) + "_level.dds", sizes[level][0],
            sizes[level][1]);
        const int columns = levels[static_cast<std::size_t>(level)].BoardSize.First;
        const int rows = levels[static_cast<std::size_t>(level)].BoardSize.Second;
        const auto& slots = core->GetSlots();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // The cell's place in the box, at whose origin the picture lies.
            const Vector2 cell = core->GetCellPosition(static_cast<int>(i));
            // Integer halving centres the grid: with 5 columns, cell 4 lies (4 − 2) × 96 = 192 to
            // the right of the centre.
            const Vector2 at((cell.x - static_cast<float>(columns / 2)) * 96, (cell.y - static_cast<float>(rows / 2)) * 96);
            if (slots[i]) { EXPECT_EQ(at, slots[i]->GetScene()->GetPosition()); }
            // Sampled at the picture's centre plus that offset, since the picture lies centred on
            // the box's origin.
            const std::uint8_t* p = table.At(sizes[level][0] / 2 + static_cast<int>(at.x), sizes[level][1] / 2 + static_cast<int>(at.y));
            // A seat is an opaque pixel whose green exceeds its red by more than 60.
            const bool seat = p[3] > 200 && p[1] > p[0] + 60;  // the green of a cushion
            EXPECT_EQ(seat, bool(slots[i])) << "cell " << i;
        }
        // Drops this level's core before the next level is hosted on the same screen.
        screen->core = nullptr;
    }
}

TEST_F(BoardPuzzlePicturesTest, EveryPipesLevelIsWonWithEachSlotsPipeTurnedAsTheLevelSays) {
    Tables().Pipe = ContentMaker::PipeLevels();
    for (int32_t level = 0; level < 8; ++level) {
        SCOPED_TRACE(level);
        const auto core = Host(THolder<CPipeMiniGameCore>(new CPipeMiniGameCore(level)));
        ASSERT_FALSE(core->HasContentError());
        // A level with too few slots for its number would have no loose pieces to place.
        EXPECT_GT(core->GetSlots().size(), static_cast<std::size_t>(level + 4)) << "no loose pieces";
        for (const auto& slot : core->GetSlots()) {
            CPipeMiniGameCore::Pipe pipe(new CPipe(slot->GetName(), 0));
            // The +4 keeps the difference non-negative before the modulo, so a slot turn of 3 over
            // a pipe turn of 0 rotates by 3.
            pipe->RotateOpenings((slot->GetTurn() - pipe->GetTurn() + 4) % 4);
            slot->SetPipe(pipe);
        }
        // Asks for the solved check directly rather than waiting for a move.
        core->CheckSolved();
        EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
        screen->core = nullptr;
    }
}

TEST_F(BoardPuzzlePicturesTest, EveryPartyLevelIsWonWithItsChipsInOrderOnItsSlots) {
    Tables().PartyPuzzle = ContentMaker::PartyLevels();
    for (int32_t level = 0; level < 8; ++level) {
        SCOPED_TRACE(level);
        const auto core = Host(THolder<CPartyPuzzleMiniGameCore>(new CPartyPuzzleMiniGameCore(level)));
        std::size_t chip = 0;
        for (const auto& slot : core->GetSlots()) {
            // Empty cells have no slot, and chips are taken in order, one for each filled slot.
            if (!slot) continue;
            const THolder<CDragable> scene = core->GetChips().at(chip++)->GetScene();
            scene->SetPosition(slot->GetScene()->GetPosition());
            core->OnChipDragEnd(scene.Get());
            // Each drop may queue actions on the core's worker, which must finish before the next
            // chip is placed.
            ASSERT_TRUE(RunUntilIdle());
        }
        EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
        screen->core = nullptr;
    }
}

TEST_F(BoardPuzzlePicturesTest, EveryPartyChipStartsWhollyInsideThePlayArea) {
    const auto levels = ContentMaker::PartyLevels();
    Tables().PartyPuzzle = levels;
    for (int32_t level = 0; level < 8; ++level) {
        SCOPED_TRACE(level);
        const auto core = Host(THolder<CPartyPuzzleMiniGameCore>(new CPartyPuzzleMiniGameCore(level)));
        for (const auto& chip : core->GetChips()) {
            // Shadow included; window pixels, less the root's origin.
            const Core::Rect drawn = chip->GetScene()->GetBounds();
            // Bounds are in window pixels; subtracting 512 and 384 moves them into root
            // coordinates, where kPlayRect lies.
            EXPECT_GE(drawn.minX - 512, kPlayRect.minX);
            EXPECT_LE(drawn.maxX - 512, kPlayRect.maxX);
            EXPECT_GE(drawn.minY - 384, kPlayRect.minY);
            EXPECT_LE(drawn.maxY - 384, kPlayRect.maxY);
        }
        screen->core = nullptr;
    }
    // The first board already shows what the rule compares: white and black edges.
    std::string edges;
    // Joins the codes of the first level's chips, which must hold both a '0' and a '1'.
    for (const auto& chip : levels.front().Chips) edges += ContentMaker::PartyChipCodes()[static_cast<std::size_t>(chip.Kind)];
    EXPECT_NE(edges.find('0'), std::string::npos);
    EXPECT_NE(edges.find('1'), std::string::npos);
}

}  // namespace
