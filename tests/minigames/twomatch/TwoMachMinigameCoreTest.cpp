// The two-match game played through the test host on boards scripted chip
// by chip: the draws of kinds and orders, picking and completing by clicks
// and by a drag, full rows dropping, the win and running out of moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "anims/gamehud/LevelWon.h"
#include "core/text/TextStore.h"
#include "minigames/MiniGameKinds.h"
#include "minigames/twomatch/TwoMachMinigameCore.h"
#include "platform/DebugSink.h"
#include "platform/Random.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Core::Vector2;
using TwoMach = CTwoMachMinigameCore;
using Slot = TwoMach::Slot;
using Rows = std::array<std::array<int, 5>, 7>;

// A draw of the generator that gives `kind` as the board reads it.
int DrawFor(int kind) { return (kind * 32768 + 2) / 3; }

// Every chip kind 2 but the ones listed; (0, 0) and (4, 6) become the two orders.
Rows Board(std::vector<std::array<int, 3>> chips) {
    Rows rows;
    for (auto& row : rows) row.fill(2);
    for (const auto& [c, r, kind] : chips) rows[r][c] = kind;
    return rows;
}

// Orders 0 and 1, one pair at (1, 3)-(2, 3), one at (1, 3)-(1, 4), and
// (2, 4) diagonal to (1, 3).
Rows PairsBoard() { return Board({{0, 0, 0}, {4, 6, 1}, {1, 3, 0}, {2, 3, 1}, {1, 4, 1}, {2, 4, 1}}); }

class TwoMachMinigameCoreTest : public TestSupport::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        CTwoMachLevelInfo level;
        level.Orders = 5;
        level.Reward.Amount = 6;
        Tables().TwoMach = {level, level};
        Tables().TwoMach[1].Orders = 1;
    }
    // The board's kinds row by row, then a shuffle of zero draws: the pool
    // then ends with the kinds of (0, 0), (4, 6), (3, 6), (2, 6).
    void Play(const Rows& rows, int level = 0) {
        std::vector<int> draws;
        for (const auto& row : rows)
            for (int kind : row) draws.push_back(DrawFor(kind));
        draws.insert(draws.end(), 34, 0);
        Platform::ScriptRandom(draws);
        core = Host(THolder<TwoMach>(new TwoMach(level)));
    }
    Vector2 At(int column, int row) const { return core->GetSlot(column, row)->GetAnimation()->LocalToWorld({0, 0}); }
    void ClickAt(int column, int row) { Click(At(column, row)); }
    float AlphaOf(int column, int row) const { return core->GetSlot(column, row)->GetAnimation()->GetAlpha(); }
    std::wstring OrdersLabel() const { return core->GetWallpaper()->GetOrdersCountLabel()->GetText(); }
    THolder<Anims::CIspyWinAnim> PopUp() const { return FindRootChild<Anims::CIspyWinAnim>(); }

    THolder<TwoMach> core;
};

TEST_F(TwoMachMinigameCoreTest, TheBoardAndOrdersFollowTheDraws) {
    // Unscripted: every kind is Rand x 3 / 32768 and the orders come off the
    // end of the shuffled pool of the board's kinds.
    Platform::SeedRandom(kSeed);
    std::vector<int> kinds;
    for (int i = 0; i < 35; ++i) kinds.push_back(Platform::Rand() * 3 / 32768);
    std::vector<int> pool = kinds;
    Platform::Shuffle(pool.begin(), pool.end());
    Platform::SeedRandom(kSeed);
    core = Host(THolder<TwoMach>(new TwoMach(0)));

    const Vector2 origin = core->GetWallpaper()->GetBoardPlace()->GetPosition();
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 5; ++c) {
            const Slot slot = core->GetSlot(c, r);
            EXPECT_EQ(slot->GetKind(), kinds[static_cast<std::size_t>(r * 5 + c)]) << c << "," << r;
            EXPECT_EQ(slot->GetAnimation()->GetPosition(), origin + Vector2(c * 92.0f, r * 90.0f));
        }
    }
    EXPECT_EQ(core->GetOrder(0)->GetKind(), pool[34]);
    EXPECT_EQ(core->GetOrder(1)->GetKind(), pool[33]);
    EXPECT_EQ(core->GetOrder(1)->GetAnimation()->GetPosition(),
              core->GetOrder(0)->GetAnimation()->GetPosition() + Vector2(0, 110));
    pool.resize(33);
    EXPECT_EQ(core->GetOrderPool(), pool);
    EXPECT_EQ(OrdersLabel(), L"5");
    EXPECT_EQ(core->GetReward().Amount, 6);
    ASSERT_TRUE(FindMiniGameKind(*core));
    EXPECT_EQ(FindMiniGameKind(*core)->index, 12);
    EXPECT_FALSE(core->IsInputLocked());
}

TEST_F(TwoMachMinigameCoreTest, ClicksSelectMoveTheSelectionAndCompleteAnOrder) {
    Play(PairsBoard());
    ASSERT_EQ(core->GetOrder(0)->GetKind(), 0);
    ASSERT_EQ(core->GetOrder(1)->GetKind(), 1);

    ClickAt(1, 3);
    EXPECT_EQ(core->GetSelected(), core->GetSlot(1, 3));
    EXPECT_FLOAT_EQ(AlphaOf(1, 3), 0.5f);
    ClickAt(1, 3);
    EXPECT_FALSE(core->GetSelected());
    EXPECT_FLOAT_EQ(AlphaOf(1, 3), 1.0f);

    // Not a pair, then a diagonal: the selection moves each time.
    ClickAt(1, 3);
    ClickAt(3, 3);
    EXPECT_EQ(core->GetSelected(), core->GetSlot(3, 3));
    EXPECT_FLOAT_EQ(AlphaOf(1, 3), 1.0f);
    ClickAt(1, 3);
    ClickAt(2, 4);
    EXPECT_EQ(core->GetSelected(), core->GetSlot(2, 4));
    // A click on nothing drops it.
    Click(ToWindow({0, 330}));
    EXPECT_FALSE(core->GetSelected());
    EXPECT_FLOAT_EQ(AlphaOf(2, 4), 1.0f);

    // Either order of the two kinds completes.
    const Slot first = core->GetSlot(2, 3), second = core->GetSlot(1, 3);
    ClickAt(2, 3);
    ClickAt(1, 3);
    EXPECT_TRUE(first->IsUsed());
    EXPECT_TRUE(second->IsUsed());
    EXPECT_EQ(second->GetKind(), -1);
    EXPECT_TRUE(first->GetAnimation()->GetChildren().empty());
    EXPECT_FALSE(core->GetSelected());
    EXPECT_EQ(core->GetOrdersLeft(), 4);
    EXPECT_EQ(OrdersLabel(), L"4");
    EXPECT_EQ(debug.Count("Orders completed 4\n"), 1);
    // The next orders are the kinds of (3, 6) and (2, 6).
    EXPECT_EQ(core->GetOrder(0)->GetKind(), 2);
    EXPECT_EQ(core->GetOrder(1)->GetKind(), 2);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
    EXPECT_FALSE(core->IsInputLocked());
}

TEST_F(TwoMachMinigameCoreTest, ADragOntoAMatchingNeighbourCompletesOnRelease) {
    Play(PairsBoard());
    MoveMouse(At(1, 3));
    Press(At(1, 3));
    EXPECT_EQ(core->GetSelected(), core->GetSlot(1, 3));
    MoveMouse(At(1, 4));
    EXPECT_EQ(core->GetPartner(), core->GetSlot(1, 4));
    EXPECT_FLOAT_EQ(AlphaOf(1, 4), 0.5f);
    MoveMouse(At(2, 4));
    EXPECT_FALSE(core->GetPartner());
    EXPECT_FLOAT_EQ(AlphaOf(1, 4), 1.0f);
    MoveMouse(At(1, 4));
    const Slot partner = core->GetSlot(1, 4);
    Release();
    EXPECT_TRUE(partner->IsUsed());
    EXPECT_EQ(core->GetOrdersLeft(), 4);
    EXPECT_FALSE(core->GetSelected());
    EXPECT_FALSE(core->GetPartner());

    // A release away from a partner completes nothing and keeps the pick.
    MoveMouse(At(3, 3));
    Press(At(3, 3));
    Release();
    EXPECT_EQ(core->GetSelected(), core->GetSlot(3, 3));
    EXPECT_EQ(core->GetOrdersLeft(), 4);
}

TEST_F(TwoMachMinigameCoreTest, FullRowsGoAndTheRowsAboveDropWithNewChipsOnTop) {
    const struct {
        std::vector<int> rows;
        int lowest;
    } cases[] = {{{5}, 5}, {{2, 3}, 3}};
    for (const auto& c : cases) {
        Play(PairsBoard());
        debug.Clear();
        const Vector2 origin = core->GetWallpaper()->GetBoardPlace()->GetPosition();
        const int removed = static_cast<int>(c.rows.size());
        const Slot top = core->GetSlot(0, 0), below = core->GetSlot(0, c.lowest + 1);
        for (int r : c.rows)
            for (int column = 0; column < 5; ++column) core->GetSlot(column, r)->MarkUsed();
        const std::size_t pool = core->GetOrderPool().size();
        core->RemoveFullRows();

        for (int r : c.rows) EXPECT_EQ(debug.Count("\n\n Before shift " + std::to_string(r)), 1) << c.lowest;
        EXPECT_EQ(debug.Count("\n After shift"), 1);
        EXPECT_EQ(core->GetOrderPool().size(), pool + 5u * removed);
        EXPECT_EQ(core->GetSlot(0, removed), top);
        EXPECT_EQ(top->GetRow(), removed);
        if (c.lowest < 6) {
            EXPECT_EQ(core->GetSlot(0, c.lowest + 1), below);
        }
        const Slot fresh = core->GetSlot(4, 0);
        EXPECT_EQ(fresh->GetAnimation()->GetPosition(), origin + Vector2(4 * 92.0f, -removed * 90.0f));
        EXPECT_FALSE(fresh->IsUsed());
        // A smoothed half-second flight: slower than a straight one at first.
        RunSeconds(0.125f);
        const float drop = removed * 90.0f;
        const float moved = top->GetAnimation()->GetPosition().y - origin.y;
        EXPECT_GT(moved, 0);
        EXPECT_LT(moved, drop * 0.25f);
        RunSeconds(0.5f);
        EXPECT_EQ(top->GetAnimation()->GetPosition(), origin + Vector2(0, drop));
        EXPECT_EQ(fresh->GetAnimation()->GetPosition(), origin + Vector2(4 * 92.0f, 0));
        if (c.lowest < 6) {
            EXPECT_EQ(below->GetAnimation()->GetPosition(), origin + Vector2(0, (c.lowest + 1) * 90.0f));
        }
        screen->core = nullptr;
    }
}

TEST_F(TwoMachMinigameCoreTest, TheLastOrderWinsWithoutAMoveCheckAndAStuckBoardFails) {
    // The pair (2, 6)-(3, 6) gives the next orders its own kinds, which no
    // chip left on the board pairs.
    const Rows board = Board({{0, 0, 0}, {4, 6, 1}, {2, 6, 0}, {3, 6, 1}});
    const struct {
        int level;
        int state;
        bool popUp;
    } cases[] = {{1, CMiniGameCoreBase::Won, false}, {0, CMiniGameCoreBase::Lost, true}};
    for (const auto& c : cases) {
        Play(board, c.level);
        ClickAt(2, 6);
        ClickAt(3, 6);
        EXPECT_EQ(static_cast<bool>(PopUp()), c.popUp) << c.level;
        EXPECT_EQ(PlayCount("jellyfish"), c.popUp ? 1 : 0);
        RunSeconds(2.1f);
        EXPECT_EQ(core->GetState(), c.state);
        if (c.state == CMiniGameCoreBase::Won) {
            EXPECT_TRUE(core->IsInputLocked());
        }
        screen->core = nullptr;
    }
}

TEST_F(TwoMachMinigameCoreTest, AStuckStartFailsAfterTwoSecondsEvenAcrossAReset) {
    Play(Board({{0, 0, 0}, {4, 6, 1}}));
    ASSERT_TRUE(PopUp());
    EXPECT_EQ(PopUp()->GetMessageLabel()->GetText(), Core::GetText(L"TwoMachOutOfMoves", L"Minigames"));
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"jellyfish"});
    // The input stays open meanwhile.
    EXPECT_FALSE(core->IsInputLocked());
    ClickAt(1, 3);
    EXPECT_EQ(core->GetSelected(), core->GetSlot(1, 3));

    RunSeconds(1.0f);
    core->Reset();
    EXPECT_FALSE(core->GetSelected());
    EXPECT_EQ(core->GetOrderPool().size(), 33u);
    EXPECT_EQ(core->GetOrdersLeft(), 5);
    RunSeconds(0.9f);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
    RunSeconds(0.2f);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Lost);
}

}  // namespace
