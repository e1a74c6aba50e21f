// The card puzzle played through the test host on a seeded deal: the table
// at Start, the stacking rule, accepted and refused drops, collects with
// their bonus, the record, a new deck when the supply runs out, running out
// of cards, the collect that both wins and empties the table, and Reset.
#include <gtest/gtest.h>

#include <tuple>

#include "anims/gamehud/LevelWon.h"
#include "anims/hud/BonusPopups.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "minigames/cards/CardsPuzzleMiniGameCore.h"
#include "registry/ResourceFolders.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Core::Vector2;
using Cards = CCardsPuzzleMiniGameCore;
using Card = Cards::Card;

// Each test builds its own core from the two levels set up here. Play waits out the opening deal,
// and the helpers turn scene positions into window clicks and drags.
class CardsPuzzleMiniGameCoreTest : public TestSupport::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        // Records 2 and 1; the rewards tell which one is paid.
        Tables().CardsPuzzle.resize(2);
        for (int i = 0; i < 2; ++i) {
            Tables().CardsPuzzle[i].TargetScore = 2 - i;
            // Both levels pay the same two amounts, so only the score against TargetScore decides
            // which one GetReward returns.
            Tables().CardsPuzzle[i].TargetReward.Amount = 10;
            Tables().CardsPuzzle[i].BelowTargetReward.Amount = 5;
        }
    }
    // Waits until the deal has finished flying, so the first click or drag finds every card at its
    // place.
    void Play(int level) {
        core = Host(THolder<Cards>(new Cards(level)));
        ASSERT_TRUE(RunUntilIdle());
    }

    // Card scenes report scene coordinates, and the host's mouse calls take window pixels, so
    // every click and drag goes through ToWindow.
    Vector2 WindowOf(const Card& card) const { return ToWindow(card->GetScene()->GetPosition()); }
    // Hovers, presses on the card, moves to the target and releases. It does not wait for the
    // core, so callers run RunUntilIdle before checking the table.
    void Drag(const Card& card, Vector2 to) {
        const Vector2 from = WindowOf(card);
        MoveMouse(from);
        Press(from);
        MoveMouse(to);
        Release();
    }
    // Aims at the pile's base position rather than its top card, which is the same target however
    // tall the pile is.
    void DropOnPile(const Card& card, int pile) {
        Drag(card, ToWindow(core->GetPilePositions()[static_cast<std::size_t>(pile)]));
    }
    // Clicks the pile's top card, which collects the pile, then waits for the animations. The pile
    // must not be empty, since back() is taken.
    void ClickPile(int pile) {
        Click(WindowOf(core->GetPiles()[static_cast<std::size_t>(pile)].back()));
        ASSERT_TRUE(RunUntilIdle());
    }
    // A row card and a pile it fits (fits = true) or does not.
    std::pair<int, int> RowAndPile(bool fits) const {
        // Scans the five row slots, and for each slot the four piles, in order. It returns the
        // first pair whose CanStack result equals fits, or {-1, -1} when no pair matches.
        for (int k = 0; k < 5; ++k)
            for (int p = 0; p < 4; ++p)
                if (Cards::CanStack(core->GetRow()[static_cast<std::size_t>(k)],
                                    core->GetPiles()[static_cast<std::size_t>(p)].back()) == fits)
                    return {k, p};
        return {-1, -1};
    }
    // Builds a pile of two by an accepted drop, collecting single cards for
    // new pile tops while no row card fits; returns the pile.
    int StackTwo() {
        auto [k, p] = RowAndPile(true);
        // While no row card fits and stock is left, it collects one-card piles to turn up new pile
        // tops. A one-card collect scores nothing, so the caller still starts from score 0. At
        // most four piles are tried.
        for (int q = 0; k < 0 && q < 4 && core->GetStockCount() > 0; ++q) {
            if (core->GetPiles()[static_cast<std::size_t>(q)].size() != 1) continue;
            ClickPile(q);
            std::tie(k, p) = RowAndPile(true);
        }
        // No fitting pair even after the collects; callers assert on a non-negative result.
        if (k < 0) return -1;
        DropOnPile(core->GetRow()[static_cast<std::size_t>(k)], p);
        if (!RunUntilIdle()) return -1;
        return p;
    }
    THolder<Anims::CIspyWinAnim> PopUp() const { return FindRootChild<Anims::CIspyWinAnim>(); }
    std::wstring StockLabel() const { return core->GetTable()->GetDeckCounter()->GetText(); }
    std::wstring ScoreLabel() const { return core->GetScoreLabel()->GetScoreLabel()->GetText(); }

    THolder<Cards> core;
};

TEST_F(CardsPuzzleMiniGameCoreTest, RanksStackOneApartWithTwoAndAceAsNeighbours) {
    // Ranks run from 2 to 14, and rank r takes card art entry r - 2, so 2 is entry 0 and the ace,
    // 14, is entry 12.
    auto card = [](int rank) {
        auto scene = Core::HolderDynamicCast<CDragable>(Anims::PlayingCards::At(static_cast<std::size_t>(rank - 2))->Create());
        return Card(new CCardPuzzlePlayingCard(scene, {0, 0}, rank));
    };
    // The ace wraps to the two, so 2 on 14 stacks but 2 on 13 does not. Equal ranks and a gap of
    // two, such as 14 on 12, are refused.
    const struct {
        int a, b;
        bool stacks;
    } cases[] = {{2, 14, true}, {14, 2, true}, {14, 13, true}, {13, 14, true}, {2, 3, true},  {7, 6, true},
                 {2, 13, false}, {13, 2, false}, {5, 5, false},  {14, 12, false}, {3, 14, false}};
    for (const auto& c : cases) {
        const Card a = card(c.a), b = card(c.b);
        EXPECT_EQ(Cards::CanStack(a, b), c.stacks) << c.a << " on " << c.b;
        a->GetScene()->Destroy();
        b->GetScene()->Destroy();
    }
}

// Hosts without Play so that the deal can be caught in flight below.
TEST_F(CardsPuzzleMiniGameCoreTest, StartDealsFourPilesAndFiveRowCardsFromTheirStacks) {
    core = Host(THolder<Cards>(new Cards(0)));
    EXPECT_EQ(StockLabel(), L"10");
    EXPECT_EQ(ScoreLabel(), L"0");
    // The record line is the level's TargetScore, which is 2 for level 0, put into the localized
    // format.
    EXPECT_EQ(core->GetTable()->GetRecordLabel()->GetText(),
              Core::Format(Core::GetText(L"CardPuzzleZarodaRecord", L"Minigames"), 2));
    // The score line stands in the table at the score place, its labels on the table's layer.
    const auto scoreLine = core->GetScoreLabel();
    EXPECT_EQ(scoreLine->GetParent().Get(), core->GetTable().Get());
    EXPECT_EQ(scoreLine->GetPosition(), core->GetTable()->GetScorePlace()->GetPosition());
    for (const auto& label : scoreLine->GetChildren()) EXPECT_EQ(label->GetLayer(), core->GetTable()->GetLayer());
    ASSERT_EQ(core->GetAllCards().size(), 52u);
    // 14 + 38 makes the 52 cards. The four pile cards leave 14 - 4 = 10 in the stock, which is the
    // label above. The five row cards are supply entries 0 to 4.
    EXPECT_EQ(core->GetStock().size(), 14u);
    EXPECT_EQ(core->GetSupply().size(), 38u);
    ASSERT_EQ(core->GetRow().size(), 5u);
    for (const auto& pile : core->GetPiles()) EXPECT_EQ(pile.size(), 1u);

    const Card first = core->GetPiles()[0].front();
    EXPECT_EQ(first->GetScene()->GetPosition(), core->GetTable()->GetDeckBack()->GetPosition());
    // 0.28 s into the deal the first pile card is still moving, so dealing it takes longer than
    // that.
    RunSeconds(0.28f);
    EXPECT_NE(first->GetScene()->GetPosition(), core->GetPilePositions()[0]);
    ASSERT_TRUE(RunUntilIdle());
    for (std::size_t p = 0; p < 4; ++p) {
        EXPECT_EQ(core->GetPiles()[p].front()->GetScene()->GetPosition(), core->GetPilePositions()[p]);
        EXPECT_FALSE(core->GetPiles()[p].front()->GetScene()->IsDragEnabled());
    }
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(core->GetRow()[k]->GetScene()->GetPosition(), core->GetRowPositions()[k]);
        EXPECT_TRUE(core->GetRow()[k]->GetScene()->IsDragEnabled());
        EXPECT_TRUE(core->GetRow()[k]->GetScene()->IsVisible());
    }
    // Supply cards past the five already dealt wait hidden.
    EXPECT_FALSE(core->GetSupply()[5]->GetScene()->IsVisible());
}

TEST_F(CardsPuzzleMiniGameCoreTest, AcceptedDropJoinsThePileAndTheRowIsRefilled) {
    Play(0);
    auto [k, p] = RowAndPile(true);
    ASSERT_GE(k, 0);
    const Card card = core->GetRow()[static_cast<std::size_t>(k)];
    DropOnPile(card, p);
    ASSERT_TRUE(RunUntilIdle());
    const auto& pile = core->GetPiles()[static_cast<std::size_t>(p)];
    ASSERT_EQ(pile.size(), 2u);
    EXPECT_EQ(pile.back(), card);
    // A pile's second card sits 6 units below the pile position, on layer 102, and can no longer
    // be dragged.
    EXPECT_EQ(card->GetScene()->GetPosition(), core->GetPilePositions()[static_cast<std::size_t>(p)] + Vector2(0, 6));
    EXPECT_EQ(card->GetLayer(), 102);
    EXPECT_FALSE(card->GetScene()->IsDragEnabled());
    const Card refill = core->GetRow()[static_cast<std::size_t>(k)];
    EXPECT_NE(refill, card);
    EXPECT_EQ(refill->GetScene()->GetPosition(), core->GetRowPositions()[static_cast<std::size_t>(k)]);
    // The refill took the sixth supply card, so the supply position moves from 5 to 6.
    EXPECT_EQ(core->GetSupplyPosition(), 6u);
}

TEST_F(CardsPuzzleMiniGameCoreTest, RefusedDropFliesBackInAThirdOfASecond) {
    Play(0);
    auto [k, p] = RowAndPile(false);
    ASSERT_GE(k, 0);
    const Card card = core->GetRow()[static_cast<std::size_t>(k)];
    const Vector2 home = card->GetScene()->GetPosition();
    MoveMouse(WindowOf(card));
    Press(WindowOf(card));
    // While held, the card is lifted to layer 300. After it flies back it returns to its row
    // layer, 10.
    EXPECT_EQ(card->GetLayer(), 300);
    MoveMouse(ToWindow(core->GetPilePositions()[static_cast<std::size_t>(p)]));
    Release();
    // At 0.25 s the card is still on its way home; RunUntilIdle then lets it arrive.
    RunSeconds(0.25f);
    EXPECT_NE(card->GetScene()->GetPosition(), home);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(card->GetScene()->GetPosition(), home);
    EXPECT_EQ(card->GetLayer(), 10);
    EXPECT_TRUE(card->GetScene()->IsDragEnabled());
    EXPECT_EQ(core->GetPiles()[static_cast<std::size_t>(p)].size(), 1u);
    // Dropped over no pile, it comes back too.
    Drag(card, ToWindow({0, 330}));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(card->GetScene()->GetPosition(), home);
}

TEST_F(CardsPuzzleMiniGameCoreTest, CollectingScoresPilesOfTwoOrMoreAndTheRecordMustBeBeaten) {
    Play(0);  // record 2
    // A single card scores nothing and still costs a stock card.
    ClickPile(0);
    EXPECT_EQ(core->GetScore(), 0);
    EXPECT_EQ(StockLabel(), L"9");
    EXPECT_EQ(PlayCount("reward"), 0);
    // Score 0 is below the record of 2, so the lower reward of 5 applies.
    EXPECT_EQ(core->GetReward().Amount, 5);

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const int p = StackTwo();
        ASSERT_GE(p, 0);
        const Vector2 base = core->GetPiles()[static_cast<std::size_t>(p)].front()->GetScene()->GetPosition();
        // No wait after this click, so that the bonus pop-up can be found while it is still on
        // screen.
        Click(WindowOf(core->GetPiles()[static_cast<std::size_t>(p)].back()));
        EXPECT_EQ(core->GetScore(), 2 * round);
        EXPECT_EQ(ScoreLabel(), round == 1 ? L"2" : L"4");
        EXPECT_EQ(PlayCount("reward"), round);
        THolder<Anims::CCardBonusAnim> bonus;
        for (const auto& child : core->GetRoot()->GetChildren())
            if (auto found = Core::HolderDynamicCast<Anims::CCardBonusAnim>(child)) bonus = found;
        ASSERT_TRUE(bonus);
        EXPECT_EQ(bonus->GetLabel()->GetText(), L"+2");
        // The bonus appears 50 units above the collected pile's base card.
        EXPECT_EQ(bonus->GetPosition(), base - Vector2(0, 50));
        EXPECT_EQ(core->GetPiles()[static_cast<std::size_t>(p)].size(), 1u);

        // Equal to the record is not enough; above it wins.
        const bool wins = round == 2;
        EXPECT_EQ(core->GetState(), wins ? Cards::Won : Cards::Playing);
        EXPECT_EQ(PlayCount("card_end"), wins ? 1 : 0);
        EXPECT_EQ(core->IsInputLocked(), wins);
        // The record reward is paid from a score equal to the record on.
        EXPECT_EQ(core->GetReward().Amount, 10);
        // Lets the collect animation finish, so that the next round's StackTwo finds a settled
        // table.
        ASSERT_TRUE(RunUntilIdle());
    }
}

TEST_F(CardsPuzzleMiniGameCoreTest, NewShuffledDeckBecomesTheSupplyWhenItRunsOut) {
    Play(0);
    const Vector2 target = core->GetRowPositions()[0];
    // Start dealt five cards, so 33 more deals bring the supply position to 38, the whole supply.
    for (int dealt = 5; dealt < 38; ++dealt) core->DealToRow(target);
    EXPECT_EQ(core->GetSupplyPosition(), 38u);
    const Card last = core->GetSupply().back();
    // The 39th deal finds the supply used up. A fresh 52-card deck replaces it, GetAllCards grows
    // to 104, and this call deals the new deck's first card.
    Card next = core->DealToRow(target);
    EXPECT_EQ(core->GetSupply().size(), 52u);
    EXPECT_EQ(core->GetAllCards().size(), 104u);
    EXPECT_EQ(core->GetSupplyPosition(), 1u);
    EXPECT_EQ(next, core->GetSupply().front());
    EXPECT_TRUE(next->GetScene()->IsVisible());
    EXPECT_FALSE(core->GetSupply()[1]->GetScene()->IsVisible());
    // The rest of the new deck waits hidden at the reserve card back.
    EXPECT_EQ(core->GetSupply()[1]->GetScene()->GetPosition(), core->GetTable()->GetReserveCardBack()->GetPosition());
    EXPECT_EQ(core->GetSupply()[51]->GetLayer(), 92);
    // The old cards stay where they were dealt.
    EXPECT_EQ(std::count(core->GetAllCards().begin(), core->GetAllCards().end(), last), 1);
}

TEST_F(CardsPuzzleMiniGameCoreTest, RunningOutOfCardsLosesTwoSecondsAfterThePopUp) {
    Play(0);
    // Ten single-card collects, cycling over piles 0 to 3, use up the stock.
    for (int collect = 0; collect < 10; ++collect) ClickPile(collect % 4);
    EXPECT_EQ(StockLabel(), L"0");
    // With the stock at 0, collects still take piles away. After piles 2, 3 and 0 there is no
    // pop-up yet; clearing pile 1 as well brings it.
    for (int p = 2; p < 4; ++p) ClickPile(p);
    ClickPile(0);
    EXPECT_FALSE(PopUp());
    ClickPile(1);
    EXPECT_EQ(PlayCount("jellyfish"), 1);
    THolder<Anims::CIspyWinAnim> popUp = PopUp();
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->GetMessageLabel()->GetText(), Core::GetText(L"TwoMachOutOfMoves", L"Minigames"));
    EXPECT_EQ(core->GetState(), Cards::Lost);  // ClickPile waited out the 2 s
}

TEST_F(CardsPuzzleMiniGameCoreTest, CollectThatBeatsTheRecordAndEmptiesTheTableWins) {
    // Level 1's record is 1, so the final two-card collect, worth 2, beats it.
    Play(1);
    const int p = StackTwo();
    ASSERT_GE(p, 0);
    // Ten collects over the other three piles only; for p = 2 they go 3, 0, 1, 3, and so on. The
    // pile of two stays intact while the stock drains.
    for (int collect = 0; collect < 10; ++collect) ClickPile((p + 1 + collect % 3) % 4);
    // Clears the other three piles with the stock at 0, leaving pile p as the last cards on the
    // table.
    for (int k = 1; k < 4; ++k) ClickPile((p + k) % 4);
    EXPECT_EQ(StockLabel(), L"0");
    // This collect scores 2 and leaves the table empty. The win is taken instead of the
    // out-of-cards loss, so no pop-up appears.
    ClickPile(p);
    EXPECT_EQ(core->GetState(), Cards::Won);
    EXPECT_EQ(PlayCount("jellyfish"), 0);
    EXPECT_FALSE(PopUp());
}

TEST_F(CardsPuzzleMiniGameCoreTest, ResetDealsANewTableAndDropsAPendingFailure) {
    Play(0);
    for (int collect = 0; collect < 14; ++collect) {
        // The first ten clicks drain the stock like the losing test; clicks 10 to 13 then clear
        // piles 0 to 3.
        const int p = collect < 10 ? collect % 4 : collect - 10;
        Click(WindowOf(core->GetPiles()[static_cast<std::size_t>(p)].back()));
        // The last click is not waited out, so Reset arrives while the two-second loss is still
        // pending.
        if (collect < 13) { ASSERT_TRUE(RunUntilIdle()); }
    }
    ASSERT_TRUE(PopUp());
    core->Reset();
    EXPECT_FALSE(PopUp());
    EXPECT_EQ(core->GetAllCards().size(), 52u);
    EXPECT_EQ(core->GetScore(), 0);
    EXPECT_EQ(StockLabel(), L"10");
    // 2.5 s is past the 2 s delay, so staying in Playing shows that Reset dropped the pending
    // loss.
    RunSeconds(2.5f);
    EXPECT_EQ(core->GetState(), Cards::Playing);
    EXPECT_FALSE(core->IsInputLocked());
}

}  // namespace
