/*
 * Tests the random ambient player and the current-sound helpers against the fake sound backend
 * from SoundTestBase. The player draws a whole-second delay from Platform::Rand and counts it down
 * in Update. When it runs out, it plays a randomly picked "Ambient\\<name>.ogg" in group 3 without
 * looping and draws a fresh delay. The helpers build play and stop actions from a CCurrentSound
 * record, updating its Name and keeping its Kind; kind 2 yields music actions and kind 3 yields
 * ambient ones. Tests reseed the generator to predict each draw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/SoundTestBase.h"
#include "core/actions/NullAction.h"
#include "core/sound/SoundActions.h"
#include "game/sound/CurrentSound.h"
#include "game/sound/RandomAmbientPlayer.h"
#include "platform/DebugSink.h"
#include "platform/Random.h"

namespace {

class RandomAmbientPlayerTest : public TestSupport::SoundTestBase {
protected:
    // Counts the Play calls the fake backend has recorded.
    int Plays() { return fake->Count("Play"); }
};

TEST_F(RandomAmbientPlayerTest, DelaysAreWholeSecondsBelowTheIntervalPlusHalfOfIt) {
    // The draws the player will make: the first delay, then per sound the
    // next delay and the pick.
    Platform::SeedRandom(1234);
    std::vector<int> draws;
    // 401 draws cover the first delay plus two draws for each of the 200 sounds.
    for (int i = 0; i < 401; ++i) draws.push_back(Platform::Rand());
    Platform::SeedRandom(1234);
    auto player = CRandomAmbientPlayer::Create(std::vector<std::string>{"wind", "owl", "clock"}, 20.0f);
    // With interval 20 the delay is 10, half the interval, plus the draw modulo 20, which gives 10
    // through 29.
    EXPECT_EQ(player->GetCountdown(), static_cast<float>(draws[0] % 20) + 10.0f);  // the first sound waits too

    const char* names[] = {"wind", "owl", "clock"};
    std::map<std::string, int> picks;
    for (int sound = 1; sound <= 200; ++sound) {
        const float delay = player->GetCountdown();
        ASSERT_GE(delay, 10.0f);
        ASSERT_LE(delay, 29.0f);
        ASSERT_EQ(delay, std::floor(delay));
        // Just short of the delay nothing plays.
        float almost = delay - 0.25f;
        // Update takes the frame time by pointer.
        player->Update(&almost);
        ASSERT_EQ(Plays(), sound - 1);
        float rest = 0.25f;
        player->Update(&rest);
        ASSERT_EQ(Plays(), sound);

        // For sound k the next delay comes from draw 2k-1 and the pick from draw 2k.
        const int next = draws[static_cast<size_t>(2 * sound - 1)];
        const std::string expectedName = names[draws[static_cast<size_t>(2 * sound)] % 3];
        EXPECT_EQ(player->GetCountdown(), static_cast<float>(next % 20) + 10.0f);
        // The channel with the largest key is taken as the newest. Its sample number is one-based,
        // hence the minus one when looking up the loaded path.
        const auto& channel = fake->Channels().rbegin()->second;
        EXPECT_EQ(fake->LoadedPaths().at(static_cast<size_t>(channel.sample - 1)), "Ambient\\" + expectedName + ".ogg");
        EXPECT_EQ(channel.group, 3);
        EXPECT_FALSE(channel.loop);
        ++picks[expectedName];
    }
    EXPECT_EQ(picks.size(), 3u);
}

// With interval 1 the delay is 0.5 plus a draw modulo 1, so always 0.5. A 30-second frame still
// plays only one sound, and the overshoot is not carried over.
TEST_F(RandomAmbientPlayerTest, IntervalOneGivesHalfASecondAndALongFrameOneSound) {
    Platform::SeedRandom(7);
    auto player = CRandomAmbientPlayer::Create("drip;creak", 1.0f);
    EXPECT_EQ(player->GetCountdown(), 0.5f);
    float longFrame = 30.0f;
    player->Update(&longFrame);
    EXPECT_EQ(Plays(), 1);
    EXPECT_EQ(player->GetCountdown(), 0.5f);  // fresh, not reduced by the overshoot
    float half = 0.5f;
    player->Update(&half);
    EXPECT_EQ(Plays(), 2);
}

// Empty lists draw no delay and log nothing. Each interval below one second logs once, three in
// all, and every player reports silent and never plays, even with 100-second frames.
TEST_F(RandomAmbientPlayerTest, EmptyListsAndDelaysBelowOneSecondNeverPlay) {
    Platform::DebugCapture capture;
    Platform::SeedRandom(5);
    auto empty = CRandomAmbientPlayer::Create(std::vector<std::string>{}, 0.0f);
    auto emptyText = CRandomAmbientPlayer::Create(std::string(), 10.0f);
    const int afterCreate = Platform::Rand();
    Platform::SeedRandom(5);
    // Equal values mean that creating both empty players consumed no draw.
    EXPECT_EQ(afterCreate, Platform::Rand());  // no delay was drawn
    EXPECT_TRUE(capture.Messages().empty());

    auto zero = CRandomAmbientPlayer::Create("wind", 0.0f);
    auto half = CRandomAmbientPlayer::Create("wind", 0.5f);
    auto negative = CRandomAmbientPlayer::Create("wind", -3.0f);
    EXPECT_EQ(capture.Count("below one second"), 3);
    for (auto* player : {&empty, &emptyText, &zero, &half, &negative}) {
        EXPECT_TRUE((*player)->IsSilent());
        for (int i = 0; i < 5; ++i) {
            float dt = 100.0f;
            (*player)->Update(&dt);
        }
    }
    EXPECT_EQ(Plays(), 0);
}

// While sound is suppressed the expired countdown still restarts, at 0.5, but nothing plays.
TEST_F(RandomAmbientPlayerTest, SuppressedSoundStillRunsTheCountdown) {
    Platform::SeedRandom(3);
    auto player = CRandomAmbientPlayer::Create("wind", 1.0f);
    Sound().SetSuppressed(true);
    float dt = 0.5f;
    player->Update(&dt);
    EXPECT_EQ(Plays(), 0);
    EXPECT_EQ(player->GetCountdown(), 0.5f);  // a fresh delay was drawn
}

// At ambient volume 50 the sound starts at 0 and rises linearly over 0.1 s, so 0.05 s reaches 25.
TEST_F(RandomAmbientPlayerTest, EachSoundFadesInOverATenthOfASecond) {
    Sound().SetAmbientVolume(50);
    Platform::SeedRandom(3);
    auto player = CRandomAmbientPlayer::Create("wind", 1.0f);
    float dt = 0.5f;
    player->Update(&dt);
    ASSERT_EQ(fake->Channels().size(), 1u);
    const int channel = fake->Channels().begin()->first;
    auto volume = [&] { return fake->Channels().at(channel).volume; };
    EXPECT_EQ(volume(), 0);
    Sound().Update(0.05f);
    EXPECT_EQ(volume(), 25);  // halfway
    Sound().Update(0.05f);
    EXPECT_EQ(volume(), 50);
}

class CurrentSoundTest : public TestSupport::SoundTestBase {
protected:
    // Whether it is the framework's null action, and it finished at once on
    // a worker of its own.
    static bool IsNullAction(Core::THolder<Core::CActionBase> action) {
        // Accepts only a CNullAction that reports finished after one run on its own worker.
        if (!Core::HolderDynamicCast<Core::CNullAction>(action)) return false;
        Core::CActionWorker worker;
        worker.RunAction(action);
        return action->IsFinished();
    }
};

// Over 400 calls each of the two names must be picked more than 150 times. Ambience with kind 3
// gives a play-ambient action whose channel loops in group 3.
TEST_F(CurrentSoundTest, PlayPicksOneNameRemembersItAndLoops) {
    Platform::SeedRandom(11);
    CCurrentSound music;
    std::map<std::string, int> picks;
    for (int i = 0; i < 400; ++i) {
        auto action = MakePlayCurrentSoundAction(music, "Main_1;Main_2", 2);
        ASSERT_TRUE(Core::HolderDynamicCast<Core::CActionsPlayMusic>(action));
        ++picks[music.Name];
    }
    EXPECT_EQ(music.Kind, 2);
    EXPECT_GT(picks["Main_1"], 150);
    EXPECT_GT(picks["Main_2"], 150);

    CCurrentSound ambience;
    for (int i = 0; i < 10; ++i) {
        auto action = MakePlayCurrentSoundAction(ambience, "Ambient\\attic", 3);
        EXPECT_EQ(ambience.Name, "Ambient\\attic");
        EXPECT_TRUE(Core::HolderDynamicCast<Core::CActionsPlayAmbient>(action));
    }
    Sound().SetAmbientVolume(50);
    Sound().RunAction(MakePlayCurrentSoundAction(ambience, "Ambient\\attic", 3));
    const auto& channel = fake->Channels().begin()->second;
    EXPECT_EQ(channel.group, 3);
    EXPECT_TRUE(channel.loop);
}

TEST_F(CurrentSoundTest, EmptyListLeavesTheRecordAndGivesTheNullAction) {
    CCurrentSound record{"Main_1", 2};
    EXPECT_TRUE(IsNullAction(MakePlayCurrentSoundAction(record, "", 3)));
    EXPECT_EQ(record.Name, "Main_1");
    EXPECT_EQ(record.Kind, 2);
}

// The first stop clears Name but keeps Kind; a second stop then finds no name and yields the null
// action. Later, 30 updates of 0.1 s finish the fade-in, and 1.5 s more outlasts the one-second
// fade-out.
TEST_F(CurrentSoundTest, StopFadesTheRememberedLoopOnceAndClearsTheName) {
    CCurrentSound music{"Main_1", 2};
    auto stop = MakeStopCurrentSoundAction(music);
    EXPECT_TRUE(Core::HolderDynamicCast<Core::CActionsStopMusic>(stop));
    EXPECT_EQ(music.Name, "");
    EXPECT_EQ(music.Kind, 2);
    EXPECT_TRUE(IsNullAction(MakeStopCurrentSoundAction(music)));

    CCurrentSound ambience{"Ambient\\attic", 3};
    EXPECT_TRUE(Core::HolderDynamicCast<Core::CActionsStopAmbient>(MakeStopCurrentSoundAction(ambience)));
    EXPECT_TRUE(IsNullAction(MakeStopCurrentSoundAction(ambience)));

    // The stop really fades the playing loop out.
    Sound().SetMusicVolume(50);
    CCurrentSound track;
    Sound().RunAction(MakePlayCurrentSoundAction(track, "Main_2", 2));
    for (int i = 0; i < 30; ++i) Sound().Update(0.1f);
    Sound().RunAction(MakeStopCurrentSoundAction(track));
    for (int i = 0; i < 15; ++i) Sound().Update(0.1f);
    EXPECT_TRUE(Sound().GetChannels("Main_2").empty());
}

// Loops fade in over 2 s: 1 s gives 30 of 60 and 1.75 s gives 52. They fade out over c.fadeOut,
// reaching half at its midpoint and stopping only at its end.
TEST_F(CurrentSoundTest, LoopsFadeInOverTwoSecondsAndOutOverOneForMusicAndAHalfForAmbience) {
    Sound().SetMusicVolume(60);
    Sound().SetAmbientVolume(60);
    struct Case {
        const char* name;
        int32_t kind;
        float fadeOut;
    };
    for (const Case& c : {Case{"Main_1", 2, 1.0f}, Case{"Ambient\\attic", 3, 0.5f}}) {
        SCOPED_TRACE(c.name);
        CCurrentSound record;
        Sound().RunAction(MakePlayCurrentSoundAction(record, c.name, c.kind));
        const auto channels = Sound().GetChannels(c.name);
        ASSERT_EQ(channels.size(), 1u);
        const int channel = channels.front();
        auto volume = [&] { return fake->Channels().at(channel).volume; };
        auto stopped = [&] { return fake->Channels().at(channel).status == Platform::ChannelStopped; };

        EXPECT_EQ(volume(), 0);
        Sound().Update(1.0f);
        EXPECT_EQ(volume(), 30);  // halfway
        Sound().Update(0.75f);
        EXPECT_EQ(volume(), 52);  // not yet at full volume
        Sound().Update(0.25f);
        EXPECT_EQ(volume(), 60);

        Sound().RunAction(MakeStopCurrentSoundAction(record));
        Sound().Update(c.fadeOut / 2);
        EXPECT_EQ(volume(), 30);  // halfway
        EXPECT_FALSE(stopped());
        Sound().Update(c.fadeOut / 2);
        EXPECT_EQ(volume(), 0);
        EXPECT_TRUE(stopped());
        EXPECT_TRUE(Sound().GetChannels(c.name).empty());
    }
}

}  // namespace
