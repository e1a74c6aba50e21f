// The sudoku played through the test host, the number picker included: the
// board's layout, which clicks open the picker, red repeats, the win and
// Reset.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "core/fonts/Label.h"
#include "minigames/sudoku/SudokuMiniGameCore.h"
#include "tests/minigames/sudoku/SudokuPlay.h"

namespace {

using Core::THolder;
using SudokuTest::Solution;

// The sudoku core is driven through SudokuPlayTest's helpers: each test fills Tables().Sudoku with
// levels from SudokuTest::Level, whose list names the cells left free, then Play(index) starts
// one, and Click, Choose and the waits feed input and frames through the host. Results are read
// back from the slots, each digit's scene name and the game state. The scene name's prefix tells
// the digit's kind: "1_" for a given digit, "2_" for a red repeat, "3_" for a player digit without
// a repeat.
class SudokuMiniGameCoreTest : public SudokuTest::SudokuPlayTest {};

TEST_F(SudokuMiniGameCoreTest, CellsStandInBoxesFromTheAnchorAndGivenCellsShowTheirDigits) {
    Tables().Sudoku = {SudokuTest::Level({}), SudokuTest::Level({}), SudokuTest::Level({0, 40})};
    Play(2);
    const Core::Vector2 origin = core->GetWallpaper()->GetPlace()->GetPosition();
    EXPECT_EQ(core->GetBoardOrigin(), origin);
    ASSERT_EQ(core->GetSlots().size(), 81u);
    for (int k = 0; k < 81; ++k) {
        const int c = k % 9, r = k / 9;
        const auto& slot = core->GetSlots()[static_cast<std::size_t>(k)];
        // Cells stand 48 pixels apart, with 3 more after each full box of three: column 4 sits at
        // 48 * 4 + 3 * 1 = 195 from the origin.
        EXPECT_EQ(slot->GetCell()->GetPosition(),
                  origin + Core::Vector2(48.0f * c + 3.0f * (c / 3), 48.0f * r + 3.0f * (r / 3)))
            << k;
        EXPECT_EQ(slot->GetCell()->GetParent(), core->GetRoot());
        const bool free = k == 0 || k == 40;
        EXPECT_EQ(slot->IsFixed(), !free);
        EXPECT_EQ(DigitScene(slot), free ? "" : "1_" + std::to_string(Solution(k))) << k;
    }
    // Level 2 reads the third article.
    EXPECT_EQ(core->GetArticle()->GetCaptionLabel()->GetText(), L"Mansion News, issue 3");
    EXPECT_EQ(core->GetArticle()->GetFooterLabel()->GetText(), L"Puzzle 3 of 8");
    EXPECT_EQ(core->GetArticle()->GetParent(), THolder<Core::CContainer>(core->GetWallpaper()));
}

TEST_F(SudokuMiniGameCoreTest, AClickWithin30PixelsOfAFreeCellOpensThePicker) {
    Tables().Sudoku = {SudokuTest::Level({0})};
    Play(0);
    const Core::Vector2 cell = CellWindow(0);
    // 30.1 pixels is just out of reach and a given cell never opens the picker, so neither click
    // opens one.
    Click(cell - Core::Vector2(30.1f, 0));
    Click(CellWindow(1));  // a given cell
    EXPECT_FALSE(core->GetOpenPicker());
    EXPECT_TRUE(screen->IsEnabled());

    // Exactly 30 pixels still counts, so the reach includes its edge.
    Click(cell - Core::Vector2(30, 0));
    THolder<CSudokuNumbersScreen> picker = core->GetOpenPicker();
    ASSERT_TRUE(picker);
    // The game screen stays disabled while the picker is open.
    EXPECT_FALSE(screen->IsEnabled());
    EXPECT_EQ(picker->GetPosition(), cell);
    EXPECT_EQ(picker->GetLayer(), 20000);
    EXPECT_EQ(picker->GetOwnerScreen(), THolder<Core::UI::CScreenBase>(screen));
    WaitForPicker();
    EXPECT_EQ(PlayCount("Popups in"), 1);

    // A press outside closes it without a choice.
    Click({100, 700});
    // Lets the picker's closing run its course before the slot is checked.
    WaitForHost();
    EXPECT_FALSE(core->GetOpenPicker());
    EXPECT_EQ(picker->GetChosenValue(), -1);
    EXPECT_TRUE(core->GetSlots()[0]->IsEmpty());
    EXPECT_EQ(PlayCount("Popups out"), 1);
}

TEST_F(SudokuMiniGameCoreTest, RepeatsTurnRedGivenDigitsNeverChangeAndTheHeldDigitChangesNothing) {
    // Only cell 5 (row 0) is given: a 6.
    Tables().Sudoku = {SudokuTest::Level(SudokuTest::AllBut({5}))};
    Play(0);
    const auto& slots = core->GetSlots();
    const THolder<Core::CContainer> given = slots[5]->GetDigit();
    ASSERT_EQ(DigitScene(slots[5]), "1_6");

    // Cell 0 shares row 0 with the given 6, so only the player's digit turns red; the given slot
    // keeps the same digit object and never turns red.
    Choose(0, 6);
    EXPECT_TRUE(slots[0]->IsRed());
    EXPECT_EQ(DigitScene(slots[0]), "2_6");
    EXPECT_EQ(slots[5]->GetDigit(), given);
    EXPECT_FALSE(slots[5]->IsRed());

    // The digit already held: no change and no check.
    const THolder<Core::CContainer> red = slots[0]->GetDigit();
    Choose(0, 6);
    EXPECT_EQ(slots[0]->GetDigit(), red);

    // Cells 10 and 20 share the first box.
    Choose(10, 3);
    EXPECT_EQ(DigitScene(slots[10]), "3_3");
    Choose(20, 3);
    EXPECT_EQ(DigitScene(slots[10]), "2_3");
    EXPECT_EQ(DigitScene(slots[20]), "2_3");
    // Changing 20 away from 3 removes the repeat, so both cells lose their red at once.
    Choose(20, 4);
    EXPECT_EQ(DigitScene(slots[10]), "3_3");
    EXPECT_EQ(DigitScene(slots[20]), "3_4");

    // Clearing a red digit turns its partner back.
    Choose(20, 3);
    ASSERT_TRUE(slots[10]->IsRed());
    Choose(20, CSudokuNumbersScreen::kClear);
    EXPECT_TRUE(slots[20]->IsEmpty());
    EXPECT_FALSE(slots[20]->GetDigit());
    EXPECT_EQ(DigitScene(slots[10]), "3_3");
    Choose(20, CSudokuNumbersScreen::kClear);  // clearing an empty cell
    EXPECT_TRUE(slots[20]->IsEmpty());

    EXPECT_EQ(slots[5]->GetDigit(), given);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
}

TEST_F(SudokuMiniGameCoreTest, FullBoardWithoutARepeatWinsAtOnce) {
    Tables().Sudoku = {SudokuTest::Level({40})};
    Play(0);
    const int right = Solution(40);
    // right % 9 + 1 is always a different digit from 1 to 9, for example 9 gives 1; with every
    // other cell given it repeats somewhere and turns red.
    Choose(40, right % 9 + 1);
    EXPECT_TRUE(core->GetSlots()[40]->IsRed());
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
    Choose(40, right);
    EXPECT_FALSE(core->GetSlots()[40]->IsRed());
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
    // The win leaves input unlocked.
    EXPECT_FALSE(core->IsInputLocked());
}

TEST_F(SudokuMiniGameCoreTest, ResetShowsOnlyTheGivenDigitsAgain) {
    Tables().Sudoku = {SudokuTest::Level(SudokuTest::AllBut({5}))};
    Play(0);
    Choose(0, 6);
    Choose(1, 2);
    core->Reset();
    ASSERT_EQ(core->GetSlots().size(), 81u);
    for (int k = 0; k < 81; ++k)
        EXPECT_EQ(DigitScene(core->GetSlots()[static_cast<std::size_t>(k)]), k == 5 ? "1_6" : "") << k;
    // The wallpaper and the 81 cells.
    EXPECT_EQ(core->GetRoot()->GetChildren().size(), 82u);
    // rfind with a start of 0 only matches at the front, so this checks that the article text
    // begins with that phrase.
    EXPECT_EQ(core->GetArticle()->GetTextLabel()->GetText().rfind(L"Work on the old mansion", 0), 0u);
    EXPECT_FALSE(core->IsInputLocked());
}

TEST_F(SudokuMiniGameCoreTest, BrokenLevelIsReportedAndBuildsNothing) {
    CSudokuLevelInfo broken = SudokuTest::Level({});
    // A given digit of 12 makes the level a content error, so nothing is built and input stays
    // locked.
    broken.GivenDigits[3] = 12;
    Tables().Sudoku = {broken};
    Play(0);
    EXPECT_TRUE(core->HasContentError());
    EXPECT_TRUE(core->IsInputLocked());
    EXPECT_TRUE(core->GetRoot()->GetChildren().empty());
    EXPECT_EQ(debug.Count("Content error in mini-game Sudoku level 0"), 1);
}

}  // namespace
