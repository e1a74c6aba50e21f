// The carpet samples game played through the test host: the board and its
// samples, the draws of a cell, the win by the single samples, wrong clicks
// with their lamps and penalty samples, the empty pool's pop-up, Reset and
// a refused board.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "anims/gamehud/LevelWon.h"
#include "anims/minigames2/Memory.h"
#include "core/text/TextStore.h"
#include "minigames/carpet/CarpetSamplesMiniGameCore.h"
#include "platform/DebugSink.h"
#include "platform/Random.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Carpet = CCarpetSamplesMiniGameCore;
using Sample = Carpet::Sample;

// Pairs count patterns laid twice and singles count patterns laid once; level 0's 6 pairs and 3
// singles make 15 samples. Every board pays 4.
CCarpetSamplesLevelInfo Board(int columns, int rows, int pairs, int singles) {
    CCarpetSamplesLevelInfo level;
    level.BoardSize = {true, columns, rows};
    level.Pairs = pairs;
    level.SingleSamples = singles;
    level.Reward.Amount = 4;
    return level;
}

class CarpetSamplesMiniGameCoreTest : public TestSupport::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        // 0: the usual board; 1: four columns; 2: every pattern a pair; 3: too small.
        Tables().CarpetSamples = {Board(5, 4, 6, 3), Board(4, 5, 5, 3), Board(9, 8, 32, 0), Board(5, 4, 7, 4)};
    }
    void Play(int level) { core = Host(THolder<Carpet>(new Carpet(level))); }

    // A taken-off sample keeps its scene but loses the scene's children, so an empty child list
    // marks a removed sample.
    std::vector<Sample> OnBoard(bool paired) const {
        std::vector<Sample> found;
        for (const Sample& sample : core->GetSamples())
            if (!sample->GetScene()->GetChildren().empty() && core->IsPaired(sample) == paired) found.push_back(sample);
        return found;
    }
    // Clicks the sample's scene origin in world coordinates.
    void ClickSample(const Sample& sample) { Click(sample->GetScene()->LocalToWorld({0, 0})); }
    // Lamp k lights on wrong click k + 1.
    std::vector<THolder<Anims::CMemoryLight>> Lamps() const {
        std::vector<THolder<Anims::CMemoryLight>> lamps;
        for (const auto& part : core->GetWallpaper()->GetLights())
            lamps.push_back(Core::HolderDynamicCast<Anims::CMemoryLight>(part));
        return lamps;
    }
    THolder<Anims::CIspyWinAnim> PopUp() const { return FindRootChild<Anims::CIspyWinAnim>(); }

    THolder<Carpet> core;
};

TEST_F(CarpetSamplesMiniGameCoreTest, LaysPairsAndSinglesOnDistinctCellsAroundTheBoardCentre) {
    const struct {
        int level, columns, rows, samples;
    } boards[] = {{0, 5, 4, 15}, {1, 4, 5, 13}};
    for (const auto& board : boards) {
        SCOPED_TRACE(board.level);
        Play(board.level);
        const Core::Vector2 centre = core->GetWallpaper()->GetPlace()->GetPosition();
        const Core::Vector2 origin = core->GetBoardOrigin();
        // The board is centred in whole cells of 82 by 80 with integer halves. For 5 by 4 the
        // origin is the centre minus (2 * 82, 2 * 80) = (164, 160); 4 by 5 gives the same offset.
        EXPECT_EQ(origin, centre - Core::Vector2(static_cast<float>(board.columns / 2) * 82,
                                                 static_cast<float>(board.rows / 2) * 80));
        ASSERT_EQ(core->GetSamples().size(), static_cast<std::size_t>(board.samples));
        std::set<std::pair<int32_t, int32_t>> cells;
        std::map<int32_t, int> perPattern;
        for (const Sample& sample : core->GetSamples()) {
            auto [column, row] = sample->GetCell();
            EXPECT_LT(column, board.columns);
            EXPECT_LT(row, board.rows);
            cells.insert(sample->GetCell());
            ++perPattern[sample->GetPattern()];
            EXPECT_EQ(sample->GetScene()->GetPosition(),
                      origin + Core::Vector2(static_cast<float>(column) * 82, static_cast<float>(row) * 80));
        }
        // Equal sizes prove that no two samples share a cell.
        EXPECT_EQ(cells.size(), core->GetSamples().size());
        int singles = 0;
        for (auto [pattern, count] : perPattern) singles += count == 1;
        EXPECT_EQ(singles, 3);
        // The pairs left the pool; the singles are its first entries.
        EXPECT_EQ(core->GetPatternPool().size(), 32u - (board.samples - 3) / 2);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(perPattern[core->GetPatternPool()[static_cast<std::size_t>(k)]], 1);
        EXPECT_EQ(core->GetUnpairedCount(), 3);
    }
}

TEST_F(CarpetSamplesMiniGameCoreTest, CellsAreDrawnColumnFirstAgainUntilFreeAndAFullBoardTakesNoMore) {
    Play(0);
    std::set<std::pair<int32_t, int32_t>> taken;
    for (const Sample& sample : core->GetSamples()) taken.insert(sample->GetCell());
    std::pair<int32_t, int32_t> free{-1, -1};
    for (int32_t c = 0; c < 5 && free.first < 0; ++c)
        for (int32_t r = 0; r < 4 && free.first < 0; ++r)
            if (!taken.count({c, r})) free = {c, r};
    // The set orders cells by column, then row, so this is the taken cell with the smallest
    // column.
    const auto [usedColumn, usedRow] = *taken.begin();
    // A draw d gives d x count / 32768: the taken cell first, then the free one.
    auto draw = [](int32_t value, int32_t count) { return (value * 32768 + count - 1) / count; };
    // The first column and row land on a taken cell, so PlaceSample draws again. No scripted draws
    // left afterwards proves it stopped after exactly two tries.
    Platform::ScriptRandom({draw(usedColumn, 5), draw(usedRow, 4), draw(free.first, 5), draw(free.second, 4)});
    Sample placed = core->PlaceSample(7);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->GetCell(), free);
    EXPECT_EQ(Platform::ScriptedDrawsLeft(), 0);

    // 15 + 1 + 4 fills all 20 cells, so the next placement returns nothing and logs once.
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(core->PlaceSample(7));
    Platform::DebugCapture debug;
    EXPECT_FALSE(core->PlaceSample(7));
    EXPECT_EQ(core->GetSamples().size(), 20u);
    EXPECT_EQ(debug.Count("No free cell"), 1);
}

TEST_F(CarpetSamplesMiniGameCoreTest, TakingOffEverySingleSampleWins) {
    Play(0);
    const std::vector<Sample> singles = OnBoard(false);
    ASSERT_EQ(singles.size(), 3u);
    Platform::DebugCapture debug;
    ClickSample(singles[0]);
    EXPECT_TRUE(singles[0]->GetScene()->GetChildren().empty());
    // Taking a sample off empties its scene but keeps the scene object.
    EXPECT_TRUE(singles[0]->HasScene());
    // The emptied spot takes no click and changes no count.
    ClickSample(singles[0]);
    // The repeated click on the emptied spot is neither counted nor logged.
    EXPECT_EQ(core->GetRemovedCount(), 1);
    EXPECT_EQ(debug.Count("\nClick Unpaired"), 1);
    ClickSample(singles[1]);
    EXPECT_EQ(core->GetState(), Carpet::Playing);
    ClickSample(singles[2]);
    // Removing the third and last single wins, with no wrong-click sound.
    EXPECT_EQ(core->GetState(), Carpet::Won);
    EXPECT_EQ(core->GetReward().Amount, 4);
    EXPECT_EQ(PlayCount("wrong"), 0);
}

TEST_F(CarpetSamplesMiniGameCoreTest, WrongClicksLightTheLampsAddPenaltiesAndTheThirdLoses) {
    Play(0);
    const Sample paired = OnBoard(true).front();
    Platform::DebugCapture debug;
    for (int wrong = 1; wrong <= 3; ++wrong) {
        SCOPED_TRACE(wrong);
        // A sample that has a pair is a wrong pick. Each wrong pick lights the next lamp and adds
        // a penalty single: 3 wrong picks make 6 unpaired samples on 18.
        ClickSample(paired);
        EXPECT_EQ(core->GetWrongClicks(), wrong);
        EXPECT_EQ(PlayCount("wrong"), wrong);
        EXPECT_TRUE(Lamps()[static_cast<std::size_t>(wrong - 1)]->IsPlaying());
        if (wrong < 3) { EXPECT_FALSE(Lamps()[static_cast<std::size_t>(wrong)]->IsPlaying()); }
        // Each adds a sample of a pattern not yet on the board: one more single.
        EXPECT_EQ(core->GetSamples().size(), 15u + static_cast<std::size_t>(wrong));
        EXPECT_EQ(core->GetUnpairedCount(), 3 + wrong);
        EXPECT_FALSE(core->IsPaired(core->GetSamples().back()));
    }
    EXPECT_EQ(debug.Count("\nAdd Unpaired"), 3);
    // The third wrong click loses at once and locks input.
    EXPECT_EQ(core->GetState(), Carpet::Lost);
    EXPECT_TRUE(core->IsInputLocked());
}

TEST_F(CarpetSamplesMiniGameCoreTest, WrongClickWithAnEmptyPoolShowsThePopUpAndLosesTwoSecondsLater) {
    // Level 2 lays 32 pairs, 64 samples on 72 cells, which uses all 32 patterns and leaves the
    // pool empty.
    Play(2);
    ASSERT_TRUE(core->GetPatternPool().empty());
    ASSERT_EQ(core->GetSamples().size(), 64u);
    ClickSample(core->GetSamples().front());
    // With the pool empty no penalty sample can be added, so a pop-up is shown instead. The loss
    // follows only after 2 s: still Playing at 1.9 s, Lost by 2.1 s.
    EXPECT_EQ(core->GetSamples().size(), 64u);
    THolder<Anims::CIspyWinAnim> popUp = PopUp();
    ASSERT_TRUE(popUp);
    const std::wstring text = Core::GetText(L"CarpetLooseLabel", L"Minigames");
    EXPECT_EQ(popUp->GetCaptionLabel()->GetText(), text);
    EXPECT_EQ(popUp->GetMessageLabel()->GetText(), text);
    EXPECT_TRUE(core->IsInputLocked());
    RunSeconds(1.9f);
    EXPECT_EQ(core->GetState(), Carpet::Playing);
    RunSeconds(0.2f);
    EXPECT_EQ(core->GetState(), Carpet::Lost);
}

TEST_F(CarpetSamplesMiniGameCoreTest, ResetDealsANewBoardWithItsLampsOut) {
    Play(0);
    ClickSample(OnBoard(true).front());
    ClickSample(OnBoard(false).front());
    core->Reset();
    EXPECT_EQ(core->GetWrongClicks(), 0);
    EXPECT_EQ(core->GetRemovedCount(), 0);
    EXPECT_EQ(core->GetSamples().size(), 15u);
    for (const auto& lamp : Lamps()) EXPECT_FALSE(lamp->IsPlaying());
    // After Reset the first wrong click lights lamp 0 again, so lamp counting starts over.
    ClickSample(OnBoard(true).front());
    EXPECT_TRUE(Lamps()[0]->IsPlaying());
}

TEST_F(CarpetSamplesMiniGameCoreTest, BoardWithoutRoomForThePenaltiesIsRefused) {
    Platform::DebugCapture debug;
    // 7 pairs and 4 singles need 18 of the 20 cells, too few free cells for three penalty samples.
    // The core flags a content error, lays no samples and locks input.
    Play(3);
    EXPECT_TRUE(core->HasContentError());
    EXPECT_TRUE(core->GetSamples().empty());
    EXPECT_TRUE(core->IsInputLocked());
    EXPECT_GE(debug.Count("CarpetSamples"), 1);
}

}  // namespace
