// The number picker over a sudoku cell: which frame gives which value, the
// value kept from the last frame under the pointer, the cancel outside, and
// the side-by-side fades of the frames.
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/sudoku/SudokuNumbersScreen.h"
#include "tests/minigames/sudoku/SudokuPlay.h"

namespace {

using Core::THolder;

// The picker is tested over free cell 0 of a level where only cell 5 is given, which SetUp builds
// and starts for every test. Open clicks that cell and waits for the pop-in; the tests then probe
// FindItemAt, hovering and clicks. The value picked is kept from the last frame found under the
// pointer. A press outside every frame sets it to -1, while a click on the picker's own background
// keeps it.
class SudokuNumbersScreenTest : public SudokuTest::SudokuPlayTest {
protected:
    void SetUp() override {
        SudokuPlayTest::SetUp();
        Tables().Sudoku = {SudokuTest::Level(SudokuTest::AllBut({5}))};
        Play(0);
    }
    // Opens the picker over cell 0, popped in.
    THolder<CSudokuNumbersScreen> Open() {
        Click(CellWindow(0));
        WaitForPicker();
        return core->GetOpenPicker();
    }
};

TEST_F(SudokuNumbersScreenTest, EachFrameGivesItsPositionInTheListPlusOne) {
    THolder<CSudokuNumbersScreen> picker = Open();
    const Core::Vector2 origin = picker->LocalToWorld({0, 0});
    EXPECT_EQ(picker->GetChosenValue(), -1);
    const struct {
        Core::Vector2 offset;
        int value;
    } items[] = {{{-30, -29}, 1}, {{0, -29}, 2}, {{29, -29}, 3}, {{-30, 1}, 4}, {{0, 1}, 5},
                 {{29, 1}, 6},    {{-30, 30}, 7}, {{0, 30}, 8},  {{29, 30}, 9}, {{-1, 60}, 10}};
    // FindItemAt both returns the frame under a point and records its value. The offsets form
    // three rows of three frames about 30 pixels apart, with the tenth frame below them at y 60.
    for (const auto& item : items) {
        THolder<Core::CComponent> found = picker->FindItemAt(origin + item.offset);
        EXPECT_EQ(found, picker->GetFrames()[static_cast<std::size_t>(item.value - 1)]) << item.value;
        EXPECT_EQ(picker->GetChosenValue(), item.value);
    }
    // Between the frames: nothing found, the value stays.
    EXPECT_FALSE(picker->FindItemAt(origin + Core::Vector2(40, 50)));
    EXPECT_EQ(picker->GetChosenValue(), 10);
}

TEST_F(SudokuNumbersScreenTest, ClickOnTheBackgroundClosesWithTheLastFrameUnderThePointer) {
    THolder<CSudokuNumbersScreen> picker = Open();
    const Core::Vector2 origin = picker->LocalToWorld({0, 0});
    MoveMouse(origin + Core::Vector2(29, -29));
    // Moving into the gap clears the hover but keeps the value 3 from the frame before.
    MoveMouse(origin + Core::Vector2(40, 50));
    EXPECT_FALSE(picker->GetHoveredItem());
    Click(origin + Core::Vector2(40, 50));
    WaitForHost();
    // A background click commits that 3, which cell 0 then shows as a player digit.
    EXPECT_EQ(picker->GetChosenValue(), 3);
    EXPECT_EQ(DigitScene(core->GetSlots()[0]), "3_3");
}

TEST_F(SudokuNumbersScreenTest, PressOutsideAfterAFrameCancels) {
    THolder<CSudokuNumbersScreen> picker = Open();
    const Core::Vector2 origin = picker->LocalToWorld({0, 0});
    MoveMouse(origin + Core::Vector2(0, 1));
    EXPECT_EQ(picker->GetChosenValue(), 5);
    // 200 pixels to the right is outside the picker, so this press cancels the 5 chosen before and
    // cell 0 stays empty.
    MoveMouse(origin + Core::Vector2(200, 0));
    Click(origin + Core::Vector2(200, 0));
    WaitForHost();
    EXPECT_EQ(picker->GetChosenValue(), -1);
    EXPECT_TRUE(core->GetSlots()[0]->IsEmpty());
}

TEST_F(SudokuNumbersScreenTest, MovingBetweenFramesFadesTheOldOutAndTheNewInTogether) {
    THolder<CSudokuNumbersScreen> picker = Open();
    const auto& frames = picker->GetFrames();
    // ItemWindow takes a value, so value 1 is frames[0]; 13 frames let its fade-in finish.
    MoveMouse(ItemWindow(picker, 1));
    Frames(13);  // 0.2 s
    EXPECT_EQ(frames[0]->GetAlpha(), 1);

    MoveMouse(ItemWindow(picker, 2));
    EXPECT_EQ(picker->GetHoveredItem(), frames[1]);
    Frames(6);
    const float oldAlpha = frames[0]->GetAlpha(), newAlpha = frames[1]->GetAlpha();
    // Both fades are linear over 0.2 s and run together: after 6 frames the old frame has lost
    // exactly the alpha the new one has gained.
    EXPECT_NEAR(oldAlpha, 1 - 6 * kFrameTime / 0.2f, 1e-4);
    EXPECT_NEAR(newAlpha, 6 * kFrameTime / 0.2f, 1e-4);
    Frames(7);
    EXPECT_EQ(frames[0]->GetAlpha(), 0);
    EXPECT_EQ(frames[1]->GetAlpha(), 1);
    // Frames the pointer never reached stay fully faded out.
    for (std::size_t i = 2; i < frames.size(); ++i) EXPECT_EQ(frames[i]->GetAlpha(), 0) << i;
}

}  // namespace
