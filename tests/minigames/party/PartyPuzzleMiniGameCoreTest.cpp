// The party game played through the test host: the slot grid, the heaps,
// drops that fly into a free slot or stay, the red tint of clashing edges,
// the win and its wait, and the reset's fresh layout.
#include <gtest/gtest.h>

#include <vector>

#include "core/render/Sprite.h"
#include "minigames/party/PartyPuzzleMiniGameCore.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Core::Vector2;
using Party = CPartyPuzzleMiniGameCore;

enum Kind { White = 0, Black = 1, BlackWhite = 2, WhiteBlack = 3, Wild = 4 };

class PartyPuzzleMiniGameCoreTest : public TestSupport::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        // Three by two with a hole in the middle of the lower row; two heaps.
        CPartyPuzzleLevelInfo level;
        level.Cells = {1, 1, 1, 1, 0, 1};
        level.BoardSize = {true, 3, 2};
        level.Chips = {{Black}, {White}, {Wild}, {White}, {White}};
        level.StartAreas = {{300, 100, -440, -150}, {300, 100, 300, -150}};
        level.Reward.Amount = 6;
        Tables().PartyPuzzle = {level};
    }
    void Play() { core = Host(THolder<Party>(new Party(0))); }

    static Vector2 WindowOf(const Party::Chip& chip) { return ToWindow(chip->GetScene()->GetPosition()); }
    // Press on the chip, move it by `by` and release.
    void Drag(const Party::Chip& chip, Vector2 by) {
        const Vector2 from = WindowOf(chip);
        MoveMouse(from);
        Press(from);
        MoveMouse(from + by);
        Release();
    }
    void Put(const Party::Chip& chip, std::size_t cell) {
        core->GetSlots()[cell]->SetChip(chip);
        chip->GetScene()->SetPosition(core->GetSlots()[cell]->GetScene()->GetPosition());
    }
    static std::uint32_t Tint(const Party::Chip& chip) {
        return Core::HolderDynamicCast<Core::CSprite>(chip->GetScene()->GetChildren().front())->GetColor();
    }

    THolder<Party> core;
};

TEST_F(PartyPuzzleMiniGameCoreTest, SlotsLieOnTheGridAndChipsFillTheHeapsInOrder) {
    Play();
    ASSERT_FALSE(core->HasContentError());
    EXPECT_EQ(core->GetReward().Amount, 6);
    const auto& slots = core->GetSlots();
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_FALSE(slots[4]);
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u}) {
        const float c = static_cast<float>(i % 3), r = static_cast<float>(i / 3);
        EXPECT_EQ(slots[i]->GetScene()->GetPosition(), Vector2((c - 1) * 96, (r - 1) * 96)) << i;
    }
    // Five chips over two heaps: two in the first, three in the last.
    ASSERT_EQ(core->GetChips().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const Party::Area& heap = core->GetAreas()[i < 2 ? 0 : 1];
        const Vector2 at = core->GetChips()[i]->GetScene()->GetPosition();
        EXPECT_TRUE(at.x >= heap.minX && at.x < heap.maxX && at.y >= heap.minY && at.y < heap.maxY) << i;
        EXPECT_FALSE(core->GetChips()[i]->IsInConflict());
    }
    // The shadow lies one layer under its chip.
    const auto& chip = core->GetChips()[0];
    EXPECT_EQ(chip->GetShadow()->GetLayer() + 1, chip->GetScene()->GetLayer());
}

TEST_F(PartyPuzzleMiniGameCoreTest, DropNearAFreeSlotFliesOntoItAndAnyOtherDropStays) {
    Play();
    const auto& slots = core->GetSlots();
    const auto chip = core->GetChips()[1];
    chip->GetScene()->SetPosition(Vector2(0, 200));
    Drag(chip, ToWindow(slots[0]->GetScene()->GetPosition() + Vector2(0, 44)) - WindowOf(chip));
    EXPECT_EQ(chip->GetScene()->GetLayer(), Party::kFlyingLayer);
    EXPECT_TRUE(slots[0]->IsEmpty());
    RunSeconds(0.2f);
    EXPECT_EQ(chip->GetScene()->GetPosition(), slots[0]->GetScene()->GetPosition());
    EXPECT_EQ(slots[0]->GetChip(), chip);

    // Near the taken slot, or 44.5 pixels from a free one: it stays.
    const auto other = core->GetChips()[3];
    for (Vector2 target : {slots[2]->GetScene()->GetPosition() + Vector2(44.5f, 0),
                           slots[0]->GetScene()->GetPosition() + Vector2(10, 10)}) {
        Drag(other, ToWindow(target) - WindowOf(other));
        RunSeconds(0.2f);
        EXPECT_EQ(other->GetScene()->GetPosition(), target);
        EXPECT_EQ(other->GetScene()->GetLayer(), Party::kDroppedLayer);
    }
    EXPECT_EQ(slots[0]->GetChip(), chip);
    EXPECT_TRUE(slots[2]->IsEmpty());

    // Picking the chip up frees its slot at once.
    MoveMouse(WindowOf(chip));
    Press(WindowOf(chip));
    EXPECT_TRUE(slots[0]->IsEmpty());
    EXPECT_EQ(chip->GetScene()->GetLayer(), Party::kDraggedLayer);
    Release();
}

TEST_F(PartyPuzzleMiniGameCoreTest, ClashingEdgesTintBothChipsAndAWildChipNever) {
    Play();
    const auto& chips = core->GetChips();  // black, white, wild, white, white
    // Black beside white: both red.
    Put(chips[0], 0);
    Put(chips[1], 1);
    core->UpdateConflicts();
    EXPECT_TRUE(chips[0]->IsInConflict());
    EXPECT_TRUE(chips[1]->IsInConflict());
    EXPECT_EQ(Tint(chips[0]), CPartyChip::kConflictColour);

    // With the wild chip between them, nothing clashes.
    core->GetSlots()[1]->Clear();
    Put(chips[2], 1);
    Put(chips[1], 2);
    core->UpdateConflicts();
    for (std::size_t i : {0u, 1u, 2u}) EXPECT_FALSE(chips[i]->IsInConflict()) << i;
    EXPECT_EQ(Tint(chips[0]), CPartyChip::kPlainColour);

    // The hole between cells 3 and 5 separates them; 0 above 3 clashes.
    Put(chips[3], 3);
    core->UpdateConflicts();
    EXPECT_TRUE(chips[0]->IsInConflict());
    EXPECT_TRUE(chips[3]->IsInConflict());
}

TEST_F(PartyPuzzleMiniGameCoreTest, EdgeCodesMatchByTheSideTheOtherChipLiesOn) {
    const THolder<CPartyChip> blackWhite(new CPartyChip(BlackWhite));  // left black, top white, right white, bottom black
    const THolder<CPartyChip> whiteBlack(new CPartyChip(WhiteBlack));  // left white, top black, right black, bottom white
    const THolder<CPartyChip> wild(new CPartyChip(Wild));
    EXPECT_EQ(blackWhite->GetCode(), "1001");
    EXPECT_EQ(wild->GetCode(), "00000");
    const struct {
        const THolder<CPartyChip>& chip;
        const THolder<CPartyChip>& other;
        int side;
        bool matches;
    } cases[] = {
        {blackWhite, whiteBlack, 0, true},   // black left edge, black right edge
        {blackWhite, whiteBlack, 2, true},   // white right edge, white left edge
        {blackWhite, blackWhite, 1, false},  // black bottom edge, white top edge
        {whiteBlack, blackWhite, 3, true},   // black top edge, black bottom edge
        {whiteBlack, whiteBlack, 0, false},  // white left edge, black right edge
        {wild, blackWhite, 1, true},
        {blackWhite, wild, 3, true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.chip->Matches(c.other, c.side), c.matches) << c.side;
}

TEST_F(PartyPuzzleMiniGameCoreTest, FullBoardWithoutClashesWinsAfterTheFlightAndWaitsASecond) {
    Play();
    const auto& chips = core->GetChips();  // black, white, wild, white, white
    const auto& slots = core->GetSlots();
    // Black in the corner with the wild chip beside it; the rest white.
    Put(chips[0], 3);
    Put(chips[2], 0);
    Put(chips[1], 1);
    Put(chips[3], 2);
    core->UpdateConflicts();
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);

    const auto last = chips[4];
    last->GetScene()->SetPosition(Vector2(0, 200));
    Drag(last, ToWindow(slots[5]->GetScene()->GetPosition()) - WindowOf(last));
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
    RunSeconds(0.3f);  // the flight and the chain's steps after it
    EXPECT_EQ(slots[5]->GetChip(), last);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
    EXPECT_TRUE(core->IsInputLocked());
    RunSeconds(0.8f);
    EXPECT_FALSE(core->GetMainWorker().GetActions().empty());
    EXPECT_TRUE(RunUntilIdle(10));
}

TEST_F(PartyPuzzleMiniGameCoreTest, ClashingOrFreeSlotsKeepTheGameGoing) {
    Play();
    const auto& chips = core->GetChips();
    Put(chips[1], 0);
    Put(chips[3], 1);
    Put(chips[4], 2);
    Put(chips[0], 5);  // black under white: a clash
    const auto wild = chips[2];
    wild->GetScene()->SetPosition(Vector2(0, 200));
    Drag(wild, ToWindow(core->GetSlots()[3]->GetScene()->GetPosition()) - WindowOf(wild));
    RunSeconds(0.2f);
    EXPECT_EQ(core->GetSlots()[3]->GetChip(), wild);
    EXPECT_TRUE(chips[0]->IsInConflict());
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
}

TEST_F(PartyPuzzleMiniGameCoreTest, ResetDealsAFreshLayoutWithoutOverlaps) {
    Play();
    Put(core->GetChips()[0], 0);
    Put(core->GetChips()[1], 1);
    core->UpdateConflicts();
    core->Reset();
    ASSERT_EQ(core->GetChips().size(), 5u);
    for (const auto& slot : core->GetSlots())
        if (slot) { EXPECT_TRUE(slot->IsEmpty()); }
    const auto& chips = core->GetChips();
    for (std::size_t i = 0; i < chips.size(); ++i) {
        EXPECT_FALSE(chips[i]->IsInConflict());
        for (std::size_t j = i + 1; j < chips.size(); ++j) {
            const Vector2 d = chips[i]->GetScene()->GetPosition() - chips[j]->GetScene()->GetPosition();
            EXPECT_TRUE(std::abs(d.x) >= 96 || std::abs(d.y) >= 96) << i << " and " << j;
        }
    }
    EXPECT_FALSE(core->IsInputLocked());
}

}  // namespace
