// The invisible painting played through the test host: the grid's size and
// clues, clicks and drags on the cells, the clue looks and their flash, the
// win and the reset.
#include <gtest/gtest.h>

#include <vector>

#include "core/render/Sprite.h"
#include "minigames/painting/InvisiblePaintingMiniGameCore.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Core::Vector2;
using Painting = CInvisiblePaintingMiniGameCore;

CInvisiblePaintingLevelInfo Picture(int32_t columns, int32_t rows, std::vector<int32_t> cells) {
    CInvisiblePaintingLevelInfo level;
    level.Picture = {std::move(cells), rows, columns};
    level.Reward.Amount = 4;
    return level;
}

class InvisiblePaintingTest : public TestSupport::MiniGameHostTest {
protected:
    void Play(const CInvisiblePaintingLevelInfo& level) {
        Tables().InvisiblePainting = {level};
        if (core) core->GetRoot()->Destroy();
        core = Host(THolder<Painting>(new Painting(0)));
        ASSERT_FALSE(core->HasContentError());
    }
    Painting::Slot Cell(int32_t column, int32_t row) const {
        for (const auto& cell : core->GetCells())
            if (cell->GetFirst() == column && cell->GetSecond() == row) return cell;
        return nullptr;
    }
    Vector2 At(int32_t column, int32_t row) const { return ToWindow(Cell(column, row)->GetPosition()); }
    void ClickCell(int32_t column, int32_t row) {
        MoveMouse(At(column, row));
        Click(At(column, row));
    }
    // Press on one cell, rest on each of the others, release on the last.
    void Drag(std::vector<std::pair<int32_t, int32_t>> cells) {
        MoveMouse(At(cells[0].first, cells[0].second));
        Press(At(cells[0].first, cells[0].second));
        for (std::size_t i = 1; i < cells.size(); ++i) MoveMouse(At(cells[i].first, cells[i].second));
        Release();
    }
    std::vector<int32_t> PaintedRow(int32_t row) const {
        std::vector<int32_t> line;
        for (const auto& column : core->GetPainted()) line.push_back(column[static_cast<std::size_t>(row)]);
        return line;
    }
    // The look of a clue's digits by their family: 1 grey, 2 red, 3 plain; 0 for none.
    template <class Grey, class Red, class Plain>
    static int LookOf(const Painting::Slot& slot) {
        if (Core::HolderDynamicCast<Grey>(slot->GetOverlay())) return 1;
        if (Core::HolderDynamicCast<Red>(slot->GetOverlay())) return 2;
        if (Core::HolderDynamicCast<Plain>(slot->GetOverlay())) return 3;
        return 0;
    }
    std::vector<Painting::Slot> RowClueSlots(int32_t row) const {
        std::vector<Painting::Slot> slots;
        for (const auto& slot : core->GetRowClueSlots())
            if (slot->GetSecond() == row) slots.push_back(slot);
        return slots;
    }

    THolder<Painting> core;
};

TEST_F(InvisiblePaintingTest, WideGridsGetSmallerCellsAndCluesAlignToTheLineEnd) {
    struct Case {
        int32_t columns;
        float cellSize;
    } cases[] = {{6, 34}, {7, 37.4f}, {8, 34}, {10, 27.2f}};
    for (const auto& c : cases) {
        Play(Picture(c.columns, 1, std::vector<int32_t>(static_cast<std::size_t>(c.columns), 1)));
        EXPECT_NEAR(core->GetCellSize(), c.cellSize, 1e-4f) << c.columns;
        EXPECT_NEAR(At(1, 0).x - At(0, 0).x, c.cellSize, 1e-3f) << c.columns;
    }

    // Rows 1 0 1 1 and 0 0 0 0; columns 1, -, 1, 1.
    Play(Picture(4, 2, {1, 0, 1, 1, 0, 0, 0, 0}));
    const auto& rows = core->GetRowClues();
    ASSERT_EQ(rows.size(), 2u);  // two clues at most in a row of four
    EXPECT_EQ(rows[0], (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(rows[1], (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(RowClueSlots(0).size(), 2u);
    EXPECT_TRUE(RowClueSlots(1).empty());  // an empty line has no numbers
    EXPECT_EQ(core->GetColumnClues()[1], (std::vector<int32_t>{0}));
    EXPECT_EQ(core->GetColumnClueSlots().size(), 3u);
    // Row numbers stand left of the grid, column numbers above it.
    EXPECT_LT(RowClueSlots(0)[1]->GetPosition().x, Cell(0, 0)->GetPosition().x);
    EXPECT_LT(core->GetColumnClueSlots()[0]->GetPosition().y, Cell(0, 0)->GetPosition().y);
}

TEST_F(InvisiblePaintingTest, APressAndReleaseTogglesTheCellItStartedOn) {
    Play(Picture(4, 2, {1, 0, 1, 1, 0, 1, 1, 0}));
    ClickCell(1, 0);
    EXPECT_FALSE(Cell(1, 0)->IsEmpty());
    EXPECT_EQ(PaintedRow(0), (std::vector<int32_t>{0, 1, 0, 0}));
    ClickCell(1, 0);
    EXPECT_TRUE(Cell(1, 0)->IsEmpty());

    // Released off the grid, it still toggles the pressed cell.
    MoveMouse(At(2, 1));
    Press(At(2, 1));
    MoveMouse(ToWindow({-500, -370}));
    Release();
    EXPECT_EQ(PaintedRow(1), (std::vector<int32_t>{0, 0, 1, 0}));
}

TEST_F(InvisiblePaintingTest, ADragPaintsAlongItsLineOnlyAndNeverErases) {
    Play(Picture(4, 2, {1, 0, 1, 1, 0, 1, 1, 0}));
    ClickCell(0, 0);
    Drag({{0, 0}, {1, 0}, {1, 1}, {2, 0}});  // (1, 1) lies off the pressed cell's row and column
    EXPECT_EQ(PaintedRow(0), (std::vector<int32_t>{1, 1, 1, 0}));
    EXPECT_EQ(PaintedRow(1), (std::vector<int32_t>{0, 0, 0, 0}));

    // Down a column from an empty cell: both painted.
    Drag({{3, 0}, {3, 1}});
    EXPECT_EQ(PaintedRow(0), (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(PaintedRow(1), (std::vector<int32_t>{0, 0, 0, 1}));
}

TEST_F(InvisiblePaintingTest, CluesTurnRedOverPaintedPlainOnWrongRunsAndGreyWithAFlashOnTheRightOnes) {
    // Row 0: 1 0 1 1 (clues 1, 2) in a row of five, then a free cell.
    Play(Picture(5, 1, {1, 0, 1, 1, 0}));
    const auto clues = RowClueSlots(0);
    ASSERT_EQ(clues.size(), 2u);
    // The clues 1 and 2, each by its digit family.
    auto looks = [&] {
        return std::vector<int>{
            LookOf<Anims::CInvisiblePaintNumber1_1, Anims::CInvisiblePaintNumber2_1, Anims::CInvisiblePaintNumber3_1>(
                clues[0]),
            LookOf<Anims::CInvisiblePaintNumber1_2, Anims::CInvisiblePaintNumber2_2, Anims::CInvisiblePaintNumber3_2>(
                clues[1])};
    };
    EXPECT_EQ(looks(), (std::vector<int>{3, 3}));
    // Three cells in the wrong runs: 1 1 0 1.
    for (int32_t c : {0, 1, 3}) ClickCell(c, 0);
    EXPECT_EQ(looks(), (std::vector<int>{3, 3}));
    // A fourth: too many.
    ClickCell(4, 0);
    EXPECT_EQ(looks(), (std::vector<int>{2, 2}));
    // Back to three, in the right runs: grey, and the backs flash.
    ClickCell(4, 0);
    ClickCell(1, 0);
    ClickCell(2, 0);
    EXPECT_EQ(looks(), (std::vector<int>{1, 1}));
    const auto back = Core::HolderDynamicCast<Core::CSprite>(clues[0]->GetPicture());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetSrcBlend(), 1);
    EXPECT_EQ(back->GetDstBlend(), 1);  // blend kind 3
    RunSeconds(0.7f);
    EXPECT_EQ(back->GetColor() & 0x00FFFFFFu, 0x00464646u);  // 70: where the flash ends
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
}

TEST_F(InvisiblePaintingTest, ASolvedGridWinsAndAPressOffTheGridTestsNothing) {
    // An empty picture is solved as it stands: only a release on a cell tests it.
    Play(Picture(3, 1, {0, 0, 0}));
    MoveMouse(ToWindow({-500, -370}));
    Click(ToWindow({-500, -370}));
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);

    Play(Picture(3, 1, {0, 1, 0}));
    ClickCell(0, 0);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
    ClickCell(0, 0);
    ClickCell(1, 0);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
    EXPECT_TRUE(core->IsInputLocked());
    EXPECT_EQ(core->GetReward().Amount, 4);
}

TEST_F(InvisiblePaintingTest, ResetGivesAFreshGrid) {
    Play(Picture(4, 2, {1, 0, 1, 1, 0, 1, 1, 0}));
    ClickCell(0, 0);
    ClickCell(1, 0);
    core->Reset();
    EXPECT_EQ(core->GetCells().size(), 8u);
    EXPECT_EQ(core->GetRowClueSlots().size(), 3u);
    EXPECT_EQ(core->GetColumnClueSlots().size(), 4u);
    for (const auto& cell : core->GetCells()) EXPECT_TRUE(cell->IsEmpty());
    EXPECT_EQ(PaintedRow(0), (std::vector<int32_t>{0, 0, 0, 0}));
    for (const auto& slot : core->GetRowClueSlots())
        EXPECT_TRUE(Core::HolderDynamicCast<Anims::CInvisiblePaintNumber3_1>(slot->GetOverlay()) ||
                    Core::HolderDynamicCast<Anims::CInvisiblePaintNumber3_2>(slot->GetOverlay()));
}

}  // namespace
