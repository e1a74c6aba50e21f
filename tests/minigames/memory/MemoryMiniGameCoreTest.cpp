// The memory game played through the test host on a seeded six-card layout:
// the deal, pairs that stay up or turn back, the lamps and the jellyfish,
// the win, Reset while a card turns, and a refused layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "minigames/memory/MemoryMiniGameCore.h"
#include "platform/Random.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Card = CMemoryMiniGameCore::Card;

// Cards in cells 0, 2, 3 (row 0) and 8, 9, 11 (row 1): gaps advance the column.
const std::vector<int32_t> kLayout = {1, 0, 1, 1, 0, 0, 0, 0, 1, 1, 2, 1};

class MemoryMiniGameCoreTest : public TestSupport::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        // A single level, index 0, laid out by kLayout; the deal test checks the reward of 7.
        Tables().Memory = {CMemoryLevelInfo{kLayout, {}}};
        Tables().Memory[0].Reward.Amount = 7;
        // Host starts the core, so the cards are already dealt when each test begins.
        core = Host(THolder<CMemoryMiniGameCore>(new CMemoryMiniGameCore(0)));
    }

    // Clicks the world position of the card container's origin.
    void ClickCard(const Card& card) { Click(card->GetContainer()->LocalToWorld({0, 0})); }
    // Turns two cards and waits until the pair is resolved.
    void Turn(const Card& a, const Card& b) {
        ClickCard(a);
        ClickCard(b);
        // An ASSERT in a helper leaves only the helper, so a pair that never settles is reported
        // while the test goes on.
        ASSERT_TRUE(RunUntilIdle());
    }
    // Two face-down cards of one picture, or of two pictures.
    std::vector<Card> Closed() const {
        std::vector<Card> closed;
        for (const Card& card : core->GetCards())
            if (card->IsClosed()) closed.push_back(card);
        return closed;
    }
    // Pairs the first closed card with another closed card of the same picture, or gives two empty
    // holders if there is none.
    std::pair<Card, Card> Pair() const {
        auto closed = Closed();
        for (const Card& other : closed)
            if (other != closed[0] && other->GetPicture() == closed[0]->GetPicture()) return {closed[0], other};
        return {};
    }
    // Pairs the first closed card with any closed card of a different picture.
    std::pair<Card, Card> Mismatch() const {
        auto closed = Closed();
        for (const Card& other : closed)
            if (other->GetPicture() != closed[0]->GetPicture()) return {closed[0], other};
        return {};
    }
    std::vector<THolder<Anims::CMemoryLight>> Lamps() const {
        std::vector<THolder<Anims::CMemoryLight>> lamps;
        for (const auto& part : core->GetBoard()->GetLights())
            lamps.push_back(Core::HolderDynamicCast<Anims::CMemoryLight>(part));
        return lamps;
    }
    // Lamps whose last segment is the closing shell: lit.
    int LitLamps() const {
        int lit = 0;
        // Compares exactly with 0.35f.
        for (const auto& lamp : Lamps()) lit += lamp->GetRangeEnd() == 0.35f ? 1 : 0;
        return lit;
    }

    THolder<CMemoryMiniGameCore> core;
};

TEST_F(MemoryMiniGameCoreTest, DealsTwoOfEachPictureOnTheGridAndTheSameSeedDealsTheSameBoard) {
    const Core::Vector2 anchor = core->GetBoard()->GetCardsPlace()->GetPosition();
    // Offsets from the cards' anchor in deal order: 120 pixels between columns and 153 between
    // rows.
    const Core::Vector2 cells[] = {{0, 0}, {240, 0}, {360, 0}, {0, 153}, {120, 153}, {360, 153}};
    ASSERT_EQ(core->GetCards().size(), 6u);
    std::multiset<int32_t> pictures;
    std::vector<int32_t> deal;
    for (std::size_t k = 0; k < 6; ++k) {
        const Card& card = core->GetCards()[k];
        EXPECT_EQ(card->GetContainer()->GetPosition(), anchor + cells[k]) << k;
        // Layers climb by 3 per card, starting 50 above the root.
        EXPECT_EQ(card->GetContainer()->GetLayer() - core->GetRoot()->GetLayer(), 50 + 3 * static_cast<int>(k));
        EXPECT_TRUE(card->IsClosed());
        EXPECT_FALSE(card->IsBusy());
        pictures.insert(card->GetPicture());
        deal.push_back(card->GetPicture());
    }
    // Six cards, two of each of the pictures 0, 1 and 2.
    EXPECT_EQ(pictures, (std::multiset<int32_t>{0, 0, 1, 1, 2, 2}));
    EXPECT_EQ(core->GetReward().Amount, 7);

    // Reseeding with kSeed and resetting must deal the same pictures in the same order.
    Platform::SeedRandom(kSeed);
    core->Reset();
    std::vector<int32_t> again;
    for (const Card& card : core->GetCards()) again.push_back(card->GetPicture());
    EXPECT_EQ(again, deal);
}

TEST_F(MemoryMiniGameCoreTest, MatchingPairStaysUpAndADifferentPairTurnsBack) {
    auto [a, b] = Mismatch();
    Turn(a, b);
    EXPECT_TRUE(a->IsClosed() && b->IsClosed());
    EXPECT_FALSE(a->IsBusy() || b->IsBusy());
    EXPECT_TRUE(core->GetOpenedCards().empty());
    EXPECT_TRUE(core->GetSelectedCards().empty());
    EXPECT_EQ(LitLamps(), 0);  // nothing found yet: a wrong pair costs nothing
    // Each of the two cards plays one open sound and one close sound.
    EXPECT_EQ(PlayCount("memory_open"), 2);
    EXPECT_EQ(PlayCount("memory_close"), 2);
    EXPECT_FALSE(core->IsInputLocked());

    auto [c, d] = Pair();
    Turn(c, d);
    EXPECT_FALSE(c->IsClosed() || d->IsClosed());
    EXPECT_TRUE(c->IsBusy() && d->IsBusy());  // found: no longer picked
    EXPECT_FALSE(c->GetCover()->IsVisible());
    // A found card shows its face at full size, with its cover hidden.
    EXPECT_EQ(c->GetFace()->GetScale(), Core::Vector2(1, 1));
    EXPECT_EQ(core->GetSolvedCards().size(), 2u);
    EXPECT_EQ(PlayCount("Memory_pair"), 2);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);

    // Once a pair has been found, a wrong pair lights a lamp and counts a strike.
    auto [e, f] = Mismatch();
    Turn(e, f);
    EXPECT_EQ(LitLamps(), 1);
    EXPECT_EQ(core->GetStrikes(), 1);
}

TEST_F(MemoryMiniGameCoreTest, ClicksOnAFaceUpCardOrAThirdCardDoNothing) {
    const auto& cards = core->GetCards();
    ClickCard(cards[0]);
    ClickCard(cards[1]);
    // With two cards already selected, a third click is ignored: that card stays closed and idle.
    ClickCard(cards[2]);
    EXPECT_EQ(core->GetSelectedCards().size(), 2u);
    EXPECT_TRUE(cards[2]->IsClosed());
    EXPECT_FALSE(cards[2]->IsBusy());
    EXPECT_TRUE(RunUntilIdle());

    // One card face up, waiting for its partner.
    auto [a, b] = Pair();
    ClickCard(a);
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_EQ(core->GetOpenedCards().size(), 1u);
    const int opens = PlayCount("memory_open");
    // A second click on the face-up card plays no open sound and adds no selection, although the
    // lookup still finds the card. rfind at position 0 checks the last log line for that prefix.
    ClickCard(a);
    EXPECT_EQ(PlayCount("memory_open"), opens);
    EXPECT_EQ(core->GetSelectedCards().size(), 1u);
    EXPECT_EQ(engine.LogLines().back().rfind("GetCardAtPos: Card found. ", 0), 0u);
}

TEST_F(MemoryMiniGameCoreTest, ThirdLampShocksTheFoundCardsDownAndTheLampsGoOutTogether) {
    auto [a, b] = Pair();
    Turn(a, b);
    // A pair is found first so that wrong pairs light lamps, and each of the two mismatches lights
    // one more.
    for (int wrong = 1; wrong <= 2; ++wrong) {
        auto [c, d] = Mismatch();
        Turn(c, d);
        EXPECT_EQ(LitLamps(), wrong);
    }
    auto [c, d] = Mismatch();
    ClickCard(c);
    ClickCard(d);
    // Steps one frame at a time, at most 200, until the third wrong pair plays the jellyfish
    // sound.
    int frame = 0;
    while (PlayCount("jellyfish") == 0 && frame < 200) {
        Frame();
        ++frame;
    }
    ASSERT_EQ(PlayCount("jellyfish"), 1);
    EXPECT_EQ(LitLamps(), 3);
    EXPECT_TRUE(core->IsInputLocked());
    // The shock takes back every found card: the solved list is empty and the found pair is
    // turning down.
    EXPECT_TRUE(core->GetSolvedCards().empty());
    EXPECT_TRUE(a->IsBusy() && b->IsBusy());  // turning down

    // All three lamps start going out in the same frame, 1.5 s on.
    int shockFrames = 0;
    // Counts the lamps that are playing from range start 0.35, which is going out.
    auto goingOut = [&] {
        int n = 0;
        for (const auto& lamp : Lamps()) n += lamp->IsPlaying() && lamp->GetRangeStart() == 0.35f ? 1 : 0;
        return n;
    };
    while (goingOut() == 0 && shockFrames < 200) {
        Frame();
        ++shockFrames;
    }
    EXPECT_EQ(goingOut(), 3);
    // The lamps start going out at least 1.5 s after the shock and no more than three frames later
    // than that.
    EXPECT_GE(shockFrames * kFrameTime, 1.5f);
    EXPECT_LE(shockFrames * kFrameTime, 1.5f + 3 * kFrameTime);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(LitLamps(), 0);
    // All six cards end face down, and input is free again.
    EXPECT_EQ(Closed().size(), 6u);
    EXPECT_FALSE(core->IsInputLocked());

    // Nothing found since the shock: the next wrong pair lights no lamp.
    auto [e, f] = Mismatch();
    Turn(e, f);
    EXPECT_EQ(LitLamps(), 0);
}

TEST_F(MemoryMiniGameCoreTest, LastPairWinsEvenWhileALampIsLit) {
    auto [a, b] = Pair();
    Turn(a, b);
    auto [c, d] = Mismatch();
    Turn(c, d);
    ASSERT_EQ(LitLamps(), 1);
    // Two pairs remain after the first, and the game is still playing before each of them.
    for (int left = 2; left > 0; --left) {
        EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
        auto [e, f] = Pair();
        Turn(e, f);
    }
    EXPECT_TRUE(Closed().empty());
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
}

TEST_F(MemoryMiniGameCoreTest, ResetWhileACardTurnsLeavesNoCardOfTheOldBoard) {
    const THolder<Anims::CbugBoxAnim> oldBoard = core->GetBoard();
    ClickCard(core->GetCards()[0]);
    // Ten frames leave the first card part way through turning when Reset runs.
    Frames(10);
    core->Reset();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(core->GetOpenedCards().empty());
    EXPECT_TRUE(core->GetSelectedCards().empty());
    // The root keeps only the new board; the old board, with its turning card, is gone.
    EXPECT_EQ(core->GetRoot()->GetChildren().size(), 1u);
    EXPECT_NE(core->GetBoard(), oldBoard);
    EXPECT_EQ(Closed().size(), 6u);
    EXPECT_FALSE(core->IsInputLocked());

    // A pair on the new board counts from zero, so nothing from the old board carried over.
    auto [a, b] = Pair();
    Turn(a, b);
    EXPECT_EQ(core->GetSolvedCards().size(), 2u);
    EXPECT_TRUE(core->GetOpenedCards().empty());
}

TEST_F(MemoryMiniGameCoreTest, LayoutWithoutPartnersIsReportedAndRefused) {
    // Three cards leave one without a partner.
    Tables().Memory = {CMemoryLevelInfo{{1, 1, 0, 1}, {}}};
    // Built directly rather than hosted, and started by hand.
    THolder<CMemoryMiniGameCore> refused(new CMemoryMiniGameCore(0));
    refused->Start();
    EXPECT_TRUE(refused->HasContentError());
    EXPECT_TRUE(refused->IsInputLocked());
    // Nothing is built on the root.
    EXPECT_TRUE(refused->GetRoot()->GetChildren().empty());
    EXPECT_EQ(debug.Count("Content error in mini-game Memory level 0"), 1);
    EXPECT_EQ(debug.Count("3 cards"), 1);
}

}  // namespace
