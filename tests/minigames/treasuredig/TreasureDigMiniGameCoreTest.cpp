// The treasure-dig game played through the test host, its jellyfish laid
// by scripted draws: the layout away from the first dig, the numbers, the
// flood, flags by either button and tool, the win, a dug jellyfish with its
// flash and shock, and the cursor and volume the game borrows.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "anims/gamehud/LevelWon.h"
#include "core/input/InputManager.h"
#include "core/sound/GameSound.h"
#include "core/text/TextStore.h"
#include "game/profile/ProfileManager.h"
#include "minigames/MiniGameKinds.h"
#include "minigames/treasuredig/TreasureDigMiniGameCore.h"
#include "platform/DebugSink.h"
#include "platform/Random.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Core::Vector2;
using Dig = CTreasureDigMiniGameCore;
using Slot = Dig::Slot;

CTreasureDigLevelInfo Level(int columns, int rows, int jellyfish) {
    CTreasureDigLevelInfo level;
    level.BoardSize = {true, columns, rows};
    level.Jellyfish = jellyfish;
    level.Reward.Amount = 7;
    return level;
}

// The draw that gives `index` of `count` as the layout reads it.
int DrawFor(int index, int count) { return (index * 32767 + count - 1) / count; }

CPlayerProfile& Player() { return CProfileManager::Instance().GetCurrentPlayer(); }
int EffectsVolume() { return Core::CGameSound::Instance().GetGroupVolume(Core::CGameSound::SoundGroup); }

class TreasureDigMiniGameCoreTest : public TestSupport::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        // 0: 5 x 5 with 3; 1: 4 x 4 with 1; 2: 4 x 4 with none; 3: 6 rows.
        Tables().TreasureDig = {Level(5, 5, 3), Level(4, 4, 1), Level(4, 4, 0), Level(5, 6, 2)};
    }
    void Play(int level) { core = Host(THolder<Dig>(new Dig(level))); }
    // Jellyfish at (0, 0), (1, 1) and (4, 3) for a first dig at (2, 2),
    // after a draw past the board, one in the first dig's column and one on
    // a taken cell, all drawn again.
    void ScriptFirstLayout() {
        auto at = [](int c, int r) { return std::vector<int>{DrawFor(c, 5), DrawFor(r, 5)}; };
        std::vector<int> draws = {32767, DrawFor(0, 5)};
        for (auto cell : {at(2, 0), at(0, 0), at(0, 0), at(1, 1), at(4, 3)})
            draws.insert(draws.end(), cell.begin(), cell.end());
        Platform::ScriptRandom(draws);
    }
    Vector2 At(int column, int row) const { return core->FindSlot(column, row)->GetCell()->LocalToWorld({0, 0}); }
    void DigAt(int column, int row) { Click(At(column, row)); }
    void RightClick(Vector2 window) {
        engine.Script().Mouse(window.x, window.y).Press(2);
        Frame();
        engine.Script().Release(2);
        Frame();
    }
    bool Opened(int column, int row) const { return core->FindSlot(column, row)->IsOpened(); }
    bool SystemCursorHidden() const { return engine.GetState(Platform::BoolState::HideCursor); }
    THolder<Anims::CIspyWinAnim> PopUp() const { return FindRootChild<Anims::CIspyWinAnim>(); }

    THolder<Dig> core;
};

TEST_F(TreasureDigMiniGameCoreTest, TheFirstDigLaysTheJellyfishAwayFromItsRowAndColumnAndCountsThem) {
    Play(0);
    ASSERT_TRUE(FindMiniGameKind(*core));
    EXPECT_EQ(FindMiniGameKind(*core)->index, 11);
    EXPECT_EQ(core->GetReward().Amount, 7);
    EXPECT_EQ(core->FindSlot(1, 2)->GetCell()->GetPosition(), core->GetOrigin() + Vector2(100, 200));
    ScriptFirstLayout();
    DigAt(2, 2);
    EXPECT_EQ(Platform::ScriptedDrawsLeft(), 0u);
    const std::array<std::array<int, 5>, 5> expected = {{
        {9, 2, 1, 0, 0},
        {2, 9, 1, 0, 0},
        {1, 1, 1, 1, 1},
        {0, 0, 0, 1, 9},
        {0, 0, 0, 1, 1},
    }};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(core->GetValue(c, r), expected[r][c]) << c << "," << r;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(core->FindSlot(i, 0)->IsFloodable() == (i != 0)) << i;
    // The first cell shows its 1 with one "hole".
    EXPECT_TRUE(Opened(2, 2));
    ASSERT_TRUE(core->FindSlot(2, 2)->GetNumber());
    EXPECT_TRUE(Core::HolderDynamicCast<Anims::CTreasureDigNumbers1_1>(core->FindSlot(2, 2)->GetNumber()));
    EXPECT_EQ(core->GetOpenedCount(), 1);
    EXPECT_EQ(PlayCount("hole"), 1);
    // The closed-cell frame stays first, under the empty cell.
    EXPECT_EQ(core->FindSlot(2, 2)->GetCellSprite(), core->FindSlot(2, 2)->GetCell()->GetChildren().front());
}

TEST_F(TreasureDigMiniGameCoreTest, AFloodOpensTheZerosAndTheirBorderAndTakesFlagsAwayWithoutDigging) {
    Play(0);
    ScriptFirstLayout();
    DigAt(2, 2);
    RightClick(At(1, 4));
    EXPECT_TRUE(core->FindSlot(1, 4)->IsFlagged());
    EXPECT_EQ(debug.Count("\nright mouse"), 1);

    DigAt(0, 4);
    EXPECT_EQ(PlayCount("hole"), 2);
    EXPECT_FALSE(core->IsInputLocked());
    // The zeros below and their border open; the flagged zero only loses its flag.
    const bool open[5][5] = {
        {false, false, false, false, false}, {false, false, false, false, false}, {true, true, true, true, false},
        {true, true, true, true, false},     {true, false, true, true, false},
    };
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(Opened(c, r), open[r][c]) << c << "," << r;
    EXPECT_FALSE(core->FindSlot(1, 4)->IsFlagged());
    EXPECT_EQ(core->GetOpenedCount(), 11);

    // A dug flag on a number only comes off; an open cell gives nothing.
    RightClick(At(4, 4));
    DigAt(4, 4);
    EXPECT_FALSE(Opened(4, 4));
    EXPECT_FALSE(core->FindSlot(4, 4)->IsFlagged());
    DigAt(3, 4);
    EXPECT_EQ(PlayCount("hole"), 2);
    // A right click on an open cell still writes its line.
    RightClick(At(3, 4));
    EXPECT_FALSE(core->FindSlot(3, 4)->IsFlagged());
    EXPECT_EQ(debug.Count("\nright mouse"), 3);
}

TEST_F(TreasureDigMiniGameCoreTest, TheToolIconsSwitchAndTheFlagToolNeverDigs) {
    Play(0);
    MoveMouse(At(3, 3));
    EXPECT_TRUE(core->IsShovelMode());
    EXPECT_TRUE(core->GetFlagIcon()->IsVisible());
    EXPECT_FALSE(core->GetShovelIcon()->IsVisible());
    EXPECT_EQ(core->GetFlagIcon()->GetPosition(), core->GetShovelIcon()->GetPosition() + Vector2(0, 110));
    EXPECT_TRUE(Core::HolderDynamicCast<Anims::CTreasureDigCursorShovel>(Core::CInputManager::Instance().GetCursor()));

    Click(core->GetFlagIcon()->LocalToWorld({0, 0}));
    EXPECT_FALSE(core->IsShovelMode());
    EXPECT_FALSE(core->GetFlagIcon()->IsVisible());
    EXPECT_TRUE(core->GetShovelIcon()->IsVisible());
    EXPECT_TRUE(Core::HolderDynamicCast<Anims::CTreasureDigCursorFlag>(Core::CInputManager::Instance().GetCursor()));
    DigAt(3, 3);
    EXPECT_TRUE(core->FindSlot(3, 3)->IsFlagged());
    EXPECT_FALSE(Opened(3, 3));
    // Each new flag plays in again; the third toggle plants a second one.
    const auto firstFlag = core->FindSlot(3, 3)->GetOverlay();
    DigAt(3, 3);
    RightClick(At(3, 3));
    EXPECT_TRUE(core->FindSlot(3, 3)->IsFlagged());
    EXPECT_NE(core->FindSlot(3, 3)->GetOverlay(), firstFlag);
    EXPECT_EQ(PlayCount("hole"), 0);

    // Off the play rectangle the standard pointer; back on it the flag again.
    MoveMouse({2, 2});
    EXPECT_EQ(core->GetCursorKind(), Dig::StandardCursor);
    EXPECT_FALSE(Core::CInputManager::Instance().GetCursor());
    EXPECT_FALSE(SystemCursorHidden());
    MoveMouse(At(3, 3));
    EXPECT_EQ(core->GetCursorKind(), Dig::FlagCursor);
    EXPECT_TRUE(SystemCursorHidden());
    Click(core->GetShovelIcon()->LocalToWorld({0, 0}));
    EXPECT_TRUE(core->IsShovelMode());
}

TEST_F(TreasureDigMiniGameCoreTest, TheLastFlagOrDigWinsAndGivesTheCursorAndVolumeBack) {
    for (bool ownCursor : {false, true}) {
        Player().CustomCursor = ownCursor;
        Platform::ScriptRandom({DrawFor(0, 4), DrawFor(0, 4)});
        Play(1);
        EXPECT_EQ(EffectsVolume(), 85);
        EXPECT_FALSE(Player().CustomCursor);
        MoveMouse(At(3, 3));
        EXPECT_TRUE(SystemCursorHidden());
        DigAt(3, 3);
        EXPECT_EQ(core->GetOpenedCount(), 15);
        EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing) << ownCursor;
        RightClick(At(0, 0));
        EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won) << ownCursor;
        EXPECT_EQ(EffectsVolume(), 60);
        EXPECT_EQ(Player().CustomCursor, ownCursor);
        EXPECT_EQ(SystemCursorHidden(), ownCursor);
        // The game no longer touches the cursor.
        MoveMouse({2, 2});
        MoveMouse(At(1, 1));
        EXPECT_FALSE(Core::HolderDynamicCast<Anims::CTreasureDigCursorShovel>(Core::CInputManager::Instance().GetCursor()));
        screen->core = nullptr;
        core = nullptr;
    }
    // Without jellyfish the first dig opens everything and wins.
    Player().CustomCursor = false;
    Play(2);
    DigAt(1, 2);
    EXPECT_EQ(core->GetOpenedCount(), 16);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
}

TEST_F(TreasureDigMiniGameCoreTest, ADugJellyfishFlashesShocksAndFailsEvenAcrossAReset) {
    Player().CustomCursor = true;
    Play(0);
    ScriptFirstLayout();
    DigAt(2, 2);
    DigAt(0, 0);
    EXPECT_TRUE(Core::HolderDynamicCast<Anims::CTreasureDigMeduse>(core->FindSlot(0, 0)->GetOverlay()));
    EXPECT_TRUE(core->IsInputLocked());
    EXPECT_EQ(PlayCount("hole"), 1);
    EXPECT_EQ(PlayCount("jellyfish"), 1);
    ASSERT_TRUE(PopUp());
    EXPECT_EQ(PopUp()->GetCaptionLabel()->GetText(), Core::GetText(L"TreasureDigJellyFishShock", L"Minigames"));
    EXPECT_TRUE(Player().CustomCursor);
    EXPECT_EQ(EffectsVolume(), 60);

    // The flash waits 0.9 s, then flickers up past full.
    const auto flash = core->GetFlash();
    RunSeconds(0.8f);
    EXPECT_EQ(flash->GetAlpha(), 0.0f);
    RunSeconds(0.25f);
    EXPECT_GT(flash->GetAlpha(), 1.0f);
    core->Reset();
    EXPECT_EQ(core->GetOpenedCount(), 0);
    RunSeconds(0.8f);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
    RunSeconds(0.2f);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Lost);
}

TEST_F(TreasureDigMiniGameCoreTest, SixRowsShrinkTheCellsAndLeavingEarlyGivesTheCursorBack) {
    Player().CustomCursor = true;
    Play(3);
    const float size = 100.0f * 5 / 6;
    EXPECT_FLOAT_EQ(core->GetCellSize(), size);
    EXPECT_FLOAT_EQ(core->FindSlot(0, 0)->GetCell()->GetScale().x, 5.0f / 6);
    EXPECT_FLOAT_EQ(core->FindSlot(1, 0)->GetCell()->GetPosition().x, core->GetOrigin().x + size);
    EXPECT_FALSE(Player().CustomCursor);
    screen->core = nullptr;
    core = nullptr;
    EXPECT_TRUE(Player().CustomCursor);
    EXPECT_TRUE(SystemCursorHidden());
}

TEST_F(TreasureDigMiniGameCoreTest, ABoardTooSmallOrTooCrowdedIsWonAtOnceAndStillBuilt) {
    struct Case {
        int columns, rows, jellyfish;
        bool wonAtOnce;
    };
    const Case cases[] = {{3, 5, 2, true}, {4, 3, 2, true}, {4, 4, 8, true}, {4, 4, 7, false}};
    for (const Case& c : cases) {
        Tables().TreasureDig = {Level(c.columns, c.rows, c.jellyfish)};
        Play(0);
        const std::string what = std::to_string(c.columns) + " x " + std::to_string(c.rows) + " with " +
                                 std::to_string(c.jellyfish);
        EXPECT_EQ(core->GetState(), c.wonAtOnce ? CMiniGameCoreBase::Won : CMiniGameCoreBase::Playing) << what;
        EXPECT_FALSE(core->HasContentError()) << what;
        EXPECT_EQ(debug.Count("Content error"), 0) << what;
        ASSERT_TRUE(core->FindSlot(c.columns - 1, c.rows - 1)) << what;
        // A dig lays nothing out on a board already won; a played one goes on.
        Frame();
        DigAt(1, 1);
        EXPECT_EQ(core->GetOpenedCount() > 0, !c.wonAtOnce) << what;
        screen->core = nullptr;
        core = nullptr;
    }
}

}  // namespace
