// The piano memory game played through the test host: the keyboard of each
// level, the notes of the keys, black keys over white ones, the six candle
// keys that win, the wrong key that puts the candles out, and level 8.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "minigames/piano/PianoMemoryMiniGameCore.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Piano = CPianoMemoryMiniGameCore;

// Fixture that hosts one piano level at a time in `core`; a test that plays several levels
// destroys the previous root itself before the next Play.
class PianoMemoryMiniGameCoreTest : public TestSupport::MiniGameHostTest {
protected:
    // Nine table rows make every level index from 0 to 8 valid. Only row 3 gets a reward, and the
    // win test on level 3 expects it back as 12.
    void SetUp() override {
        MiniGameHostTest::SetUp();
        Tables().PianoMemory.resize(9);
        Tables().PianoMemory[3].Reward.Amount = 12;
    }
    // Play puts the hosted core in `core` but leaves the old one's root alone, so the level loop
    // below destroys each root before the next Play.
    void Play(int level) { core = Host(THolder<Piano>(new Piano(level))); }

    // A point of the key that no other key covers: white keys below the
    // black ones, black keys at their picture's centre.
    Core::Vector2 KeyWindow(int key) const {
        // A key index counts white keys from 0 and black keys from kFirstBlackKey, so subtracting
        // it gives the index into GetBlackKeys.
        if (key >= Piano::kFirstBlackKey)
            return core->GetBlackKeys()[static_cast<std::size_t>(key - Piano::kFirstBlackKey)]->LocalToWorld({0, -7});
        // White keys are probed 80 units down their local space, below where black keys reach.
        // Black keys are probed 7 units above their anchor.
        return core->GetWhiteKeys()[static_cast<std::size_t>(key)]->LocalToWorld({0, 80});
    }
    // Press takes a key index and clicks its probe point; every key press in these tests goes
    // through it.
    void Press(int key) { Click(KeyWindow(key)); }
    // Key indices of the candles 1 to 6, and of a key that lights none.
    std::vector<int> CandleKeys() const {
        // Slot n-1 holds candle n's key; a slot stays -1 if no key deals that candle.
        std::vector<int> keys(6, -1);
        const auto& numbers = core->GetCandleNumbers();
        for (int k = 0; k < static_cast<int>(numbers.size()); ++k)
            if (numbers[static_cast<std::size_t>(k)] > 0) keys[static_cast<std::size_t>(numbers[k] - 1)] = k;
        return keys;
    }
    // Only white keys are searched; -1 comes back if each of them holds a candle.
    int WrongKey() const {
        const auto& numbers = core->GetCandleNumbers();
        for (std::size_t j = 0; j < core->GetWhiteKeys().size(); ++j)
            if (numbers[j] == Piano::kNoCandle) return static_cast<int>(j);
        return -1;
    }
    // The wrong-key test reads candle 5 as entry 4, the same order CandleKeys uses.
    std::vector<THolder<Anims::CCandleLight>> Candles() const {
        std::vector<THolder<Anims::CCandleLight>> candles;
        for (const auto& part : core->GetPiano()->GetCandleLights())
            candles.push_back(Core::HolderDynamicCast<Anims::CCandleLight>(part));
        return candles;
    }

    THolder<Piano> core;
};

TEST_F(PianoMemoryMiniGameCoreTest, EachLevelLaysOutItsKeyboardAndDealsSixCandleKeys) {
    const struct {
        int level, white, black;
        float width;
    } levels[] = {{0, 7, 5, 343}, {1, 8, 5, 391}, {4, 11, 7, 535}, {7, 14, 10, 679}};
    for (const auto& expected : levels) {
        SCOPED_TRACE(expected.level);
        Play(expected.level);
        ASSERT_EQ(core->GetWhiteKeys().size(), static_cast<std::size_t>(expected.white));
        ASSERT_EQ(core->GetBlackKeys().size(), static_cast<std::size_t>(expected.black));
        // The width is 48 per white key plus 7: 48 * 7 + 7 = 343 for level 0 and 48 * 14 + 7 = 679
        // for level 7.
        EXPECT_EQ(core->GetPiano()->GetPianoPart()->GetScale().x, expected.width);
        // Keys sit 48 apart, shifted by half the row. With 7 keys, half is 168, so key 0 lands at
        // 48 - 168 = -120 from the anchor and key 6 at 336 - 168 = 168.
        const float half = static_cast<float>(expected.white) * 24;
        const Core::Vector2 whiteAnchor = core->GetPiano()->GetWhiteKeyPlace()->GetPosition();
        for (int j = 0; j < expected.white; ++j)
            EXPECT_EQ(core->GetWhiteKeys()[static_cast<std::size_t>(j)]->GetPosition(),
                      whiteAnchor + Core::Vector2(48.0f * (j + 1) - half, 0));
        // Black keys draw 100 layers above the root, over the white keys they overlap.
        EXPECT_EQ(core->GetBlackKeys()[0]->GetLayer() - core->GetRoot()->GetLayer(), 100);

        std::vector<int> numbers = core->GetCandleNumbers();
        // The 24 entries are 14 white slots followed by 10 black ones. Slots past the level's own
        // keys must stay -1.
        ASSERT_EQ(numbers.size(), 24u);
        std::vector<int> dealt;
        for (int n : numbers)
            if (n != Piano::kNoCandle) dealt.push_back(n);
        std::sort(dealt.begin(), dealt.end());
        EXPECT_EQ(dealt, (std::vector<int>{1, 2, 3, 4, 5, 6}));
        for (std::size_t k = expected.white; k < 14; ++k) EXPECT_EQ(numbers[k], -1);
        for (std::size_t k = 14 + expected.black; k < 24; ++k) EXPECT_EQ(numbers[k], -1);
        core->GetRoot()->Destroy();
    }
}

TEST_F(PianoMemoryMiniGameCoreTest, KeysPlayTheirNotesAndBlackKeysWinWhereTheyOverlap) {
    Play(7);
    const Core::Vector2 black = KeyWindow(Piano::kFirstBlackKey);
    // The first black key lies over the second white key's top.
    const Core::Vector2 overlap = black + Core::Vector2(3, 40);
    // The probe point lies on both keys, so this checks that GetKeyAtPos prefers the black key.
    ASSERT_TRUE(core->GetWhiteKeys()[1]->HitTest(overlap));
    EXPECT_EQ(core->GetKeyAtPos(overlap), Piano::kFirstBlackKey);
    EXPECT_EQ(core->GetKeyAtPos(KeyWindow(1)), 1);
    EXPECT_EQ(core->GetKeyAtPos({10, 10}), -1);

    for (int key : {0, 13, 14, 23}) {
        Press(key);
        // White key k plays note k+1, and black key k plays note 15 + (k - 14); key 23 plays
        // note24.
        const std::string note = "note" + std::to_string(key < 14 ? key + 1 : 15 + key - 14);
        EXPECT_EQ(PlayCount(note), 1) << note;
    }
    EXPECT_TRUE(core->GetBlackKeys().back()->IsPlaying());  // pressed
    // A press on no key plays nothing.
    const std::size_t played = PlayedSounds().size();
    Click({10, 10});
    EXPECT_EQ(PlayedSounds().size(), played);
}

TEST_F(PianoMemoryMiniGameCoreTest, SixCandleKeysInAnyOrderOpenTheLevelsDrawer) {
    Play(3);
    std::vector<int> keys = CandleKeys();
    // Pressing the candle keys in reverse shows that the order does not matter.
    std::reverse(keys.begin(), keys.end());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
        Press(keys[i]);
        if (i == 2) Press(keys[0]);  // a burning candle's key again counts once
        EXPECT_EQ(core->GetLitCount(), static_cast<int>(i) + 1);
    }
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
    EXPECT_TRUE(core->IsInputLocked());
    EXPECT_EQ(PlayCount("piano_light"), 6);
    const auto& drawers = core->GetPiano()->GetDrawers();
    for (std::size_t d = 0; d < drawers.size(); ++d)
        EXPECT_EQ(Core::HolderDynamicCast<Core::CAnimation>(drawers[d])->IsPlaying(), d == 3) << d;
    for (const auto& candle : Candles()) EXPECT_EQ(candle->GetRangeEnd(), 0.5f);
    EXPECT_EQ(core->GetReward().Amount, 12);
    // The screen acts once the last note has ended.
    EXPECT_TRUE(RunUntilIdle());
}

TEST_F(PianoMemoryMiniGameCoreTest, WrongKeyPutsEveryCandleOutAndTheKeysKeepTheirCandles) {
    Play(0);
    const std::vector<int> numbers = core->GetCandleNumbers();
    const std::vector<int> keys = CandleKeys();
    Press(keys[4]);
    Press(keys[1]);
    // The 40 frames let candle 5 burn to progress 1, so the reset to 0 after the wrong key is
    // visible.
    Frames(40);
    ASSERT_EQ(core->GetLitCount(), 2);
    ASSERT_EQ(Candles()[4]->GetProgress(), 1);

    Press(WrongKey());
    EXPECT_EQ(core->GetLitCount(), 0);
    EXPECT_EQ(core->GetLitFlags(), std::vector<bool>(6, false));
    for (const auto& candle : Candles()) {
        EXPECT_FALSE(candle->IsPlaying());
        EXPECT_EQ(candle->GetProgress(), 0);
    }
    // A wrong key does not deal the candles again.
    EXPECT_EQ(core->GetCandleNumbers(), numbers);

    Press(keys[4]);
    core->Reset();  // the host's reset: the same keys, candles out
    EXPECT_EQ(core->GetLitCount(), 0);
    EXPECT_EQ(core->GetCandleNumbers(), numbers);
    EXPECT_EQ(core->GetWhiteKeys().size(), 7u);
    // After the reset, the same six keys still win.
    for (int key : keys) Press(key);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
}

TEST_F(PianoMemoryMiniGameCoreTest, LevelWithoutADrawerIsReportedAndRefused) {
    Play(8);
    EXPECT_TRUE(core->HasContentError());
    EXPECT_TRUE(core->IsInputLocked());
    EXPECT_TRUE(core->GetWhiteKeys().empty());
    // Level 8 has a table row but no drawer; the error is logged exactly once.
    EXPECT_EQ(debug.Count("Content error in mini-game Piano level 8"), 1);
    Click({512, 500});
    // While input is locked, the click never reaches the screen.
    EXPECT_EQ(screen->clicksPassed, 0);
}

}  // namespace
