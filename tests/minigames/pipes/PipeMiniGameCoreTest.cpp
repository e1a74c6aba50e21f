// The pipes game played through the test host: the deal and the loose
// pieces of a level, clicks and quick clicks, drags that snap, turn or fly
// back, the win and its lights, and the reset.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "minigames/pipes/PipeMiniGameCore.h"
#include "platform/Random.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Core::Vector2;
using Pipes = CPipeMiniGameCore;

CPipeLevelInfo Level(int32_t columns, int32_t rows, std::vector<int32_t> cells, std::vector<std::string> names,
                     Vector2 start, Vector2 end) {
    CPipeLevelInfo level;
    level.BoardSize = {true, columns, rows};
    level.Cells = std::move(cells);
    for (const std::string& name : names) level.Slots.push_back({name, {}, -1});
    level.Start.Cell = {true, static_cast<int32_t>(start.x), static_cast<int32_t>(start.y)};
    level.End.Cell = {true, static_cast<int32_t>(end.x), static_cast<int32_t>(end.y)};
    level.Reward.Amount = 9;
    return level;
}

class PipeMiniGameCoreTest : public TestSupport::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        // Ten slots over two rows of five; start left of the first row, end
        // right of the second.
        Tables().Pipe = {Level(5, 2, std::vector<int32_t>(10, 1),
                               {"pipe0", "pipe1", "pipe2", "pipe3", "pipe0", "pipe1", "pipe2", "pipe3", "pipe1", "pipe1"},
                               {-1, 0}, {5, 1}),
                         // One elbow opening into the start on its left and the end above it.
                         Level(1, 1, {1}, {"pipe0"}, {-1, 0}, {0, -1})};
    }
    void Play(int level) { core = Host(THolder<Pipes>(new Pipes(level))); }

    static Vector2 WindowOf(const Pipes::Pipe& pipe) { return ToWindow(pipe->GetView()->GetPosition()); }
    std::vector<Pipes::Pipe> Dealt() const {
        std::vector<Pipes::Pipe> dealt;
        for (const auto& pipe : core->GetPipes())
            if (!pipe->GetView()->IsDragEnabled() && pipe->GetView()->GetParent()) dealt.push_back(pipe);
        return dealt;
    }
    std::vector<Pipes::Pipe> Loose() const {
        std::vector<Pipes::Pipe> loose;
        for (const auto& pipe : core->GetPipes())
            if (pipe->GetView()->IsDragEnabled()) loose.push_back(pipe);
        return loose;
    }
    Pipes::Slot EmptySlot() const {
        for (const auto& slot : core->GetSlots())
            if (slot->IsEmpty()) return slot;
        return nullptr;
    }
    // Rest over the piece, press, move the mouse by `by` and release.
    void Drag(Vector2 from, Vector2 by) {
        MoveMouse(from);
        Press(from);
        MoveMouse(from + by);
        Release();
    }

    THolder<Pipes> core;
};

TEST_F(PipeMiniGameCoreTest, LevelZeroDealsEverySlotThenLaysSixLoosePiecesAndEmptiesTwoSlots) {
    Play(0);
    ASSERT_FALSE(core->HasContentError());
    EXPECT_EQ(core->GetReward().Amount, 9);
    const auto& slots = core->GetSlots();
    ASSERT_EQ(slots.size(), 10u);
    ASSERT_EQ(core->GetPipes().size(), 16u);

    // n = 4: shuffled slots 0 to 3 each give a loose piece, then 4 and 3
    // are emptied and give one more each.
    std::vector<std::string> expected;
    for (int i : {0, 1, 2, 3, 4, 3}) expected.push_back(slots[static_cast<std::size_t>(i)]->GetName() + "_t");
    std::vector<std::string> loose;
    for (std::size_t j = 10; j < 16; ++j) loose.push_back(core->GetPipes()[j]->GetName());
    EXPECT_EQ(loose, expected);
    EXPECT_TRUE(slots[3]->IsEmpty());
    EXPECT_TRUE(slots[4]->IsEmpty());
    int empty = 0;
    for (const auto& slot : slots) empty += slot->IsEmpty();
    EXPECT_EQ(empty, 2);

    const Core::Rect& area = core->GetPlayRect();
    for (std::size_t i = 0; i < 10; ++i) {
        const auto& pipe = core->GetPipes()[i];
        EXPECT_FALSE(pipe->GetView()->IsDragEnabled());
        EXPECT_NE(pipe->GetTurn(), 4);
    }
    for (const auto& piece : Loose()) {
        const Vector2 at = piece->GetView()->GetPosition();
        EXPECT_TRUE(at.x <= area.minX + 200 || at.x >= area.maxX - 200) << at.x;
        EXPECT_GE(at.y, area.minY);
        EXPECT_LT(at.y, area.maxY);
    }
    // Cells 76 apart from the box's grid place.
    const Vector2 grid = core->GetBox()->GetGridPlace()->GetPosition();
    for (const auto& slot : slots)
        EXPECT_EQ(slot->GetPosition(), grid + Vector2(76 * slot->GetColumn(), 76 * slot->GetRow()));
    EXPECT_EQ(core->GetStartMarker()->GetPosition(), grid + Vector2(-76, 0));
}

TEST_F(PipeMiniGameCoreTest, EachLoosePieceLiesWhereItsDrawsPutItsCentreEvenOnAnEdge) {
    // Level 0 draws the ten dealt turns, the shuffle of its ten slots (nine
    // draws) and the six loose pieces' turns before the scatter. The host's
    // play rectangle is 940 x 612; the top and bottom bands are one row
    // each, the side bands 200 wide. A piece is placed by its centre, so one
    // drawn onto an edge reaches past it, and stays there.
    const struct {
        std::vector<int> draws;  // y, then x; or y, the side, then x
        Vector2 centre;
    } cases[] = {
        {{0, 0}, {-466, -344}},       // the top row, at the left edge: a corner
        {{0, 939}, {473, -344}},      // the top row, near the right edge
        {{611, 0, 0}, {-466, 267}},   // the last row above the bottom edge is a side's
        {{300, 1, 0}, {474, -44}},    // the right band, on the edge
        {{300, 2, 199}, {-267, -44}}, // the left band's far side
        {{300, 3, 199}, {275, -44}},  // the right band's far side
    };
    std::vector<int> draws(25, 0);
    for (const auto& c : cases) draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    Platform::ScriptRandom(draws);
    Play(0);
    EXPECT_EQ(Platform::ScriptedDrawsLeft(), 0u);
    const std::vector<Pipes::Pipe> loose = Loose();
    ASSERT_EQ(loose.size(), std::size(cases));
    for (std::size_t i = 0; i < loose.size(); ++i)
        EXPECT_EQ(loose[i]->GetView()->GetPosition(), cases[i].centre) << "piece " << i;
}

TEST_F(PipeMiniGameCoreTest, ClicksTurnDealtPipesAndOnlyAShortDragTurnsALoosePiece) {
    Play(0);
    const auto dealt = Dealt().front();
    const int turn = dealt->GetTurn();
    Click(WindowOf(dealt));
    EXPECT_EQ(dealt->GetTurn(), turn % 4 + 1);
    EXPECT_EQ(PlayCount("pipe"), 1);

    // A loose piece laid apart from the rest: a click does not turn it, a
    // press and release that moves it 30 pixels does, 30.1 pixels does not.
    ASSERT_TRUE(RunUntilIdle());
    const auto piece = Loose().front();
    piece->GetView()->SetPosition(Vector2(0, 150));
    const int looseTurn = piece->GetTurn();
    core->OnClick(WindowOf(piece));
    EXPECT_EQ(piece->GetTurn(), looseTurn);

    Drag(WindowOf(piece), Vector2(18, 24));
    EXPECT_EQ(piece->GetTurn(), looseTurn % 4 + 1);
    EXPECT_EQ(piece->GetView()->GetPosition(), Vector2(18, 174));
    ASSERT_TRUE(RunUntilIdle());
    Drag(WindowOf(piece), Vector2(30.1f, 0));
    EXPECT_EQ(piece->GetTurn(), looseTurn % 4 + 1);
    EXPECT_EQ(piece->GetView()->GetLayer(), Pipes::kDroppedLayer);
}

TEST_F(PipeMiniGameCoreTest, QuickClicksTurnAtOnceAndPlayTheirTurnsOneAfterAnother) {
    Play(0);
    const auto dealt = Dealt();
    std::vector<int> turns;
    std::vector<float> angles;
    for (std::size_t i = 0; i < 3; ++i) {
        turns.push_back(dealt[i]->GetTurn());
        angles.push_back(dealt[i]->GetView()->GetAngle());
    }
    for (std::size_t i = 0; i < 3; ++i) {
        Press(WindowOf(dealt[i]));
        Release();
    }
    EXPECT_EQ(PlayCount("pipe"), 3);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(dealt[i]->GetTurn(), turns[i] % 4 + 1);

    // 6 frames have passed since the first click: only it is turning.
    const auto turned = [&](std::size_t i) { return dealt[i]->GetView()->GetAngle() - angles[i]; };
    Frames(4);
    EXPECT_GT(turned(0), 0.1f);
    EXPECT_EQ(turned(1), 0);
    Frames(16);  // 0.31 s after the first click
    EXPECT_FLOAT_EQ(turned(0), CPipe::kQuarterTurn);
    EXPECT_GT(turned(1), 0);
    EXPECT_EQ(turned(2), 0);
    Frames(20);
    EXPECT_FLOAT_EQ(turned(1), CPipe::kQuarterTurn);
    EXPECT_GT(turned(2), 0);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_FLOAT_EQ(turned(2), CPipe::kQuarterTurn);
}

TEST_F(PipeMiniGameCoreTest, DropWithinThirtyPixelsOfAnEmptySlotSnapsIntoIt) {
    const struct {
        Vector2 offset;
        bool snaps;
    } drops[] = {{{18, 24}, true}, {{30.1f, 0}, false}};
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.offset.x);
        Play(0);
        const auto slot = EmptySlot();
        const auto piece = Loose().front();
        piece->GetView()->SetPosition(Vector2(0, 150));
        const Vector2 target = slot->GetPosition() + drop.offset;
        Drag(WindowOf(piece), ToWindow(target) - WindowOf(piece));
        RunSeconds(0.2f);
        EXPECT_EQ(piece->GetView()->GetPosition(), drop.snaps ? slot->GetPosition() : target);
        EXPECT_EQ(slot->GetPipe(), drop.snaps ? piece : nullptr);
        EXPECT_TRUE(piece->GetView()->IsDragEnabled());
        core->Reset();
    }
}

TEST_F(PipeMiniGameCoreTest, PieceLiftedOutOfItsSlotAndDroppedOutsideFliesBackIntoIt) {
    Play(0);
    const auto slot = EmptySlot();
    const auto piece = Loose().front();
    piece->GetView()->SetPosition(slot->GetPosition() + Vector2(10, 0));
    Drag(WindowOf(piece), Vector2(-10, 0));  // placed (and turned: it hardly moved)
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_EQ(slot->GetPipe(), piece);

    MoveMouse(WindowOf(piece));
    Press(WindowOf(piece));
    EXPECT_TRUE(slot->IsEmpty());
    EXPECT_EQ(piece->GetView()->GetLayer(), Pipes::kDraggedLayer);
    MoveMouse(ToWindow(Vector2(-480, 0)));
    Release();
    EXPECT_TRUE(slot->IsEmpty());
    RunSeconds(0.25f);
    EXPECT_EQ(piece->GetView()->GetPosition(), slot->GetPosition());
    EXPECT_EQ(slot->GetPipe(), piece);
}

TEST_F(PipeMiniGameCoreTest, ClosedNetworkWinsAfterTheTurnAndLightsItsPipesASecondLater) {
    Platform::ScriptRandom({2});  // dealt in turn 3: right and bottom
    Play(1);
    ASSERT_EQ(core->GetPipes().size(), 1u);
    const auto elbow = core->GetPipes().front();
    ASSERT_EQ(elbow->GetTurn(), 3);

    Click(WindowOf(elbow));  // bottom and left: its bottom opens off the board
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);

    Click(WindowOf(elbow));  // left and top: into the start and the end
    RunSeconds(0.25f);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
    RunSeconds(0.1f);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
    EXPECT_TRUE(core->IsInputLocked());
    RunSeconds(0.9f);
    EXPECT_FALSE(elbow->GetView()->IsPlaying());
    ASSERT_TRUE(RunUntilIdle(10));
    EXPECT_TRUE(elbow->GetView()->IsPlaying());
}

TEST_F(PipeMiniGameCoreTest, ResetLeavesOnlyTheNewBoard) {
    Play(0);
    Click(WindowOf(Dealt().front()));
    core->Reset();
    ASSERT_EQ(core->GetRoot()->GetChildren().size(), 1u);
    EXPECT_EQ(core->GetRoot()->GetChildren()[0], core->GetBox());
    EXPECT_EQ(core->GetPipes().size(), 16u);
    EXPECT_EQ(core->GetSlots().size(), 10u);
    EXPECT_TRUE(core->GetMainWorker().GetActions().empty());
    EXPECT_FALSE(core->IsInputLocked());
}

// A play rectangle under a pixel high lays every piece across it, centred
// on it, since no piece fits.
TEST_F(PipeMiniGameCoreTest, FlatPlayRectangleScattersWithoutDividingByZero) {
    THolder<Pipes> flat(new Pipes(0));
    flat->SetPlayRect(Core::Rect(-100, 10, 100, 10.5f));
    flat->Start();
    std::size_t loose = 0;
    for (const auto& pipe : flat->GetPipes()) {
        if (!pipe->GetView()->IsDragEnabled()) continue;
        ++loose;
        EXPECT_EQ(pipe->GetView()->GetPosition().y, 10);
        EXPECT_GE(pipe->GetView()->GetPosition().x, -100);
        EXPECT_LT(pipe->GetView()->GetPosition().x, 100);
    }
    EXPECT_EQ(loose, 6u);
    flat->GetRoot()->Destroy();
}

TEST_F(PipeMiniGameCoreTest, UnplayableLevelBuildsNothing) {
    Tables().Pipe[1].Slots[0].PieceName = "pipe9";
    Play(1);
    EXPECT_TRUE(core->HasContentError());
    EXPECT_TRUE(core->GetRoot()->GetChildren().empty());
}

}  // namespace
