/*
 * Checks the CGameSound singleton over a fake library that records calls, loaded paths, channel
 * states and each channel's volume history. One test runs over the real mixer library instead. The
 * tests cover sound names turned into file paths, samples loaded once, failed loads and plays, the
 * channel list kept per name, music that is not started twice, preloaded tracks cross-fading
 * through actions, volumes and pause, work with no library, and shutdown. SoundTestBase supplies
 * fake, Sound() and MakeSound, which rebuilds the sound with a configured fake. It also supplies
 * helpers such as PlaySound(name, loop, fade) and StopMusic, which start actions, and Pass(dt),
 * which updates them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <list>
#include <string>
#include <thread>
#include <vector>

#include "support/SoundTestBase.h"
#include "core/sound/GameSound.h"
#include "core/sound/SoundActions.h"
#include "platform/DebugSink.h"
#include "platform/MixerSoundLibrary.h"
#include "platform/PathResolver.h"
#include "support/TestSupport.h"

using namespace Core;
using TestSupport::SoundTestBase;
using Calls = std::vector<std::string>;

namespace {

class GameSoundTest : public SoundTestBase {};

}  // namespace

// A name becomes folder, backslash, name with .ogg added. An existing .ogg suffix is not doubled,
// a subfolder inside the name is kept, and an empty folder adds no prefix.
TEST_F(GameSoundTest, SoundNamesBecomeOggPathsBelowTheFolder) {
    struct Case {
        std::string folder, name, path;
    } cases[] = {
        {"Sounds", "btnOver", "Sounds\\btnOver.ogg"},
        {"Sounds", "checkbox.ogg", "Sounds\\checkbox.ogg"},
        {"Sounds", "Ambient\\wind", "Sounds\\Ambient\\wind.ogg"},
        {"", "btnOver", "btnOver.ogg"},
    };
    for (const auto& c : cases) {
        // The sound is rebuilt for each case, so the list of loaded paths holds only this case's
        // path and the first sample index is 1.
        MakeSound([](auto&) {});
        Sound().SetFolder(c.folder);
        EXPECT_EQ(Sound().LoadSound(c.name), 1) << c.name;
        ASSERT_EQ(fake->LoadedPaths().size(), 1u);
        EXPECT_EQ(fake->LoadedPaths()[0], c.path);
    }
    // Paths are built with backslashes and turned into forward slashes only when normalised, which
    // is the form the error reports use.
    EXPECT_EQ(Platform::NormaliseContentPath("Sounds\\btnOver.ogg"), "Sounds/btnOver.ogg");
}

// Sample indices start at 1, and loading the same name again returns the cached index without a
// second LoadSample.
TEST_F(GameSoundTest, SamplesAreLoadedOnceWithSilentChannels) {
    Sound().SetFolder("Sounds");
    EXPECT_EQ(Sound().LoadSound("btnOver"), 1);
    EXPECT_EQ(Sound().LoadSound("btnOver"), 1);
    EXPECT_EQ(Sound().PlaySound("btnOver", false), 100);
    EXPECT_EQ(Sound().LoadSound("checkbox"), 2);
    EXPECT_EQ(fake->Count("LoadSample"), 2);
    // A channel started by PlaySound without an action stays at volume 0 until something sets it.
    EXPECT_EQ(fake->Channels().at(100).volume, 0);
}

// LoadSound reports failure with a negative value, and Play then loads again and also fails, which
// makes two LoadSample calls. The report appears once, with forward slashes. Nothing is played and
// nothing is listed under the name.
TEST_F(GameSoundTest, FailedLoadIsTriedAgainReportedOnceAndRecordsNothing) {
    fake->unreadable.insert("Sounds\\missing.ogg");
    Sound().SetFolder("Sounds");
    Platform::DebugCapture debug;
    EXPECT_LT(Sound().LoadSound("missing"), 0);
    EXPECT_EQ(Sound().Play("missing", false, 1), -1);
    EXPECT_EQ(debug.Messages(),
              std::vector<std::string>{"The file 'Sounds/missing.ogg' cannot be read: the sound cannot be loaded.\n"});
    EXPECT_EQ(fake->Count("LoadSample"), 2);
    EXPECT_EQ(fake->Count("Play"), 0);
    EXPECT_TRUE(Sound().GetChannels("missing").empty());
}

TEST_F(GameSoundTest, PlaysRecordTheirChannelsUnderTheName) {
    int first = Sound().PlaySound("btnOver", false);
    int second = Sound().PlaySound("btnOver", true);
    int music = Sound().PlayMusic("Main_Final", true);
    int ambient = Sound().PlayAmbient("Ambient\\wind", false);
    // In each Play call, the second field follows the loop flag and the third follows the group: 1
    // for sounds, 2 for music and 3 for ambient. With no folder set, paths carry no prefix.
    EXPECT_EQ(fake->Calls(), (Calls{"Init", "LoadSample btnOver.ogg", "Play 1 0 1 1", "Play 1 1 1 1",
                                    "LoadSample Main_Final.ogg", "Play 2 1 2 1", "LoadSample Ambient\\wind.ogg",
                                    "Play 3 0 3 1"}));
    EXPECT_EQ(Sound().GetChannels("btnOver"), (std::list<int>{first, second}));
    EXPECT_EQ(Sound().GetChannels("Main_Final"), std::list<int>{music});
    EXPECT_EQ(Sound().GetChannels("Ambient\\wind"), std::list<int>{ambient});

    fake->ClearCalls();
    // StopChannel stops just the channel given and removes it from the name's list. The other
    // channel keeps the name playing.
    Sound().StopChannel("btnOver", first);
    EXPECT_EQ(Sound().GetChannels("btnOver"), std::list<int>{second});
    EXPECT_TRUE(Sound().IsPlaying("btnOver"));
    EXPECT_EQ(fake->Calls(), Calls{"StopChannel " + std::to_string(first)});
    EXPECT_FALSE(Sound().IsPlaying("never"));
}

// A music name that still lists a channel is not started again, even after that channel has ended
// on its own. The name plays again only once StopChannel has removed the channel.
TEST_F(GameSoundTest, MusicAlreadyListedIsNotStartedAgainEvenAfterItEnded) {
    int music = Sound().PlayMusic("Main_Final", false);
    fake->End(music);
    EXPECT_EQ(Sound().PlayMusic("Main_Final", false), -1);
    EXPECT_EQ(fake->Count("Play"), 1);
    Sound().StopChannel("Main_Final", music);
    EXPECT_GE(Sound().PlayMusic("Main_Final", false), 0);
}

// The loading screen loads the tracks; from then on a track that stops and
// comes back, cross-fading with another, reads no file and keeps its sample.
TEST_F(GameSoundTest, APreloadedTrackPlaysStopsAndPlaysAgainWithoutAFileRead) {
    Sound().SetFolder("Sounds");
    Sound().SetMusicVolume(80);
    // Both tracks are loaded up front, and the calls are cleared, so any LoadSample during the
    // rounds would show in the counts below.
    const int menu = Sound().LoadSound("Main_Final");
    const int level = Sound().LoadSound("Ingame2Final");
    fake->ClearCalls();

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        PlayMusic("Main_Final", true, 1.0f);
        // Longer than the one-second fade-in, so the menu track is at full volume before the
        // cross-fade.
        Pass(1.1f);
        StopMusic("Main_Final", 1.0f);  // the menu's track fades out while the level's fades in
        PlayMusic("Ingame2Final", true, 1.0f);
        Pass(0.5f);
        EXPECT_TRUE(Sound().IsPlaying("Main_Final"));
        EXPECT_TRUE(Sound().IsPlaying("Ingame2Final"));
        Pass(0.6f);
        // An update after the fade-out has run its full second, so the stop has completed before
        // the check.
        Pass(0.1f);
        EXPECT_FALSE(Sound().IsPlaying("Main_Final"));
        StopMusic("Ingame2Final", 0.0f);
        Pass(0.1f);
        Pass(0.1f);
        EXPECT_FALSE(Sound().IsPlaying("Ingame2Final"));
    }
    EXPECT_EQ(fake->Count("LoadSample"), 0);
    // Each track's Play call repeats with the same sample index in all three rounds, which means
    // the cached sample was reused every time.
    EXPECT_EQ(fake->Count("Play " + std::to_string(menu) + " 1 2 1"), 3);
    EXPECT_EQ(fake->Count("Play " + std::to_string(level) + " 1 2 1"), 3);
    EXPECT_EQ(fake->Count("Play"), 6);
    EXPECT_EQ(Sound().LoadSound("Main_Final"), menu);
    EXPECT_EQ(fake->LoadedPaths().size(), 2u);
}

// A Play that fails leaves the name's list empty, so the duplicate-music check does not block a
// later attempt.
TEST_F(GameSoundTest, FailedPlayIsNotRecordedSoMusicCanPlayLater) {
    fake->failPlays = true;
    EXPECT_EQ(Sound().PlayMusic("Main_Final", true), -1);
    EXPECT_TRUE(Sound().GetChannels("Main_Final").empty());
    fake->failPlays = false;
    int music = Sound().PlayMusic("Main_Final", true);
    EXPECT_GE(music, 0);
    EXPECT_EQ(Sound().GetChannels("Main_Final"), std::list<int>{music});
}

TEST_F(GameSoundTest, OnlyAPlayingChannelReadsNotStopped) {
    int channel = Sound().PlaySound("btnOver", false);
    EXPECT_FALSE(Sound().IsChannelStopped(channel));
    Sound().Pause(true);
    EXPECT_FALSE(Sound().IsChannelStopped(channel));  // paused is not ended
    Sound().Pause(false);
    fake->End(channel);
    EXPECT_TRUE(Sound().IsChannelStopped(channel));
    // Ids that were never handed out count as stopped, just as an ended channel does.
    for (int invalid : {-1, 0, 12345}) EXPECT_TRUE(Sound().IsChannelStopped(invalid)) << invalid;
}

TEST_F(GameSoundTest, VolumesAndPause) {
    // The music group, 2, starts at volume 0.
    EXPECT_EQ(Sound().GetGroupVolume(2), 0);
    Sound().SetSoundVolume(80);
    Sound().SetMusicVolume(60);
    Sound().SetAmbientVolume(40);
    EXPECT_EQ(Sound().GetGroupVolume(1), 80);
    EXPECT_EQ(Sound().GetGroupVolume(2), 60);
    EXPECT_EQ(Sound().GetGroupVolume(3), 40);
    int channel = Sound().PlaySound("btnOver", false);
    Sound().SetChannelVolume(channel, 33);
    EXPECT_EQ(Sound().GetChannelVolume(channel), 33);

    Sound().Pause(true);
    // Pausing twice sends two Pause calls to the library. Only the stored flag follows the last
    // call.
    Sound().Pause(true);
    EXPECT_TRUE(Sound().IsPaused());
    Sound().Pause(false);
    EXPECT_FALSE(Sound().IsPaused());
    EXPECT_EQ(fake->Calls(), (Calls{"Init", "SetGroupVolume 1 80", "SetGroupVolume 2 60", "SetGroupVolume 3 40",
                                    "LoadSample btnOver.ogg", "Play 1 0 1 1",
                                    "SetChannelVolume " + std::to_string(channel) + " 33", "Pause 1", "Pause 1",
                                    "Pause 0"}));
}

TEST_F(GameSoundTest, WithoutALibraryEverythingIsSilentAndStoresItsValues) {
    // An Init result of −1 leaves the sound uninitialised, and the library is freed straight after
    // Init.
    MakeSound([](auto& f) { f.initResult = -1; });
    EXPECT_FALSE(Sound().IsInitialised());
    Sound().SetFolder("Sounds");
    Platform::DebugCapture debug;
    EXPECT_EQ(Sound().LoadSound("btnOver"), -1);
    EXPECT_EQ(Sound().PlaySound("btnOver", false), -1);
    EXPECT_TRUE(Sound().IsChannelStopped(100));
    EXPECT_EQ(Sound().GetChannelVolume(100), 0);
    Sound().SetChannelVolume(100, 50);
    Sound().SetMusicVolume(70);
    Sound().Pause(true);
    Sound().StopChannel("btnOver", 100);
    // Volumes and the pause flag are still stored. Every other call returns a default, and none
    // reaches the library or the debug sink.
    EXPECT_EQ(Sound().GetGroupVolume(2), 70);
    EXPECT_TRUE(Sound().IsPaused());
    EXPECT_EQ(fake->Calls(), (Calls{"Init", "Free"}));
    EXPECT_TRUE(debug.Messages().empty());

    // A play action ends at its first update.
    Sound().Pause(false);
    PlaySound("btnOver", true, 0.0f);
    Pass(0.1f);
    Pass(0.1f);
    EXPECT_TRUE(Sound().GetActions().empty());
}

// Shutdown stops each running channel before freeing the library, and it empties both the action
// list and the per-name channel lists.
TEST_F(GameSoundTest, ShutdownStopsRunningSoundsThenFreesTheLibrary) {
    PlaySound("rain", true, 0.0f);
    int channel = Sound().GetChannels("rain").front();
    fake->ClearCalls();
    Sound().Shutdown();
    EXPECT_EQ(fake->Calls(), (Calls{"StopChannel " + std::to_string(channel), "Free"}));
    EXPECT_TRUE(Sound().GetActions().empty());
    EXPECT_TRUE(Sound().GetChannels("rain").empty());
}

TEST(GameSoundOverMixer, AFixturePlaysToItsEndAndItsActionGoes) {
    TestSupport::ContentRootScope root(TestSupport::FixturesDir() / "sound");
    // Replaces the singleton with one over the real mixer library, with the fixture's sound
    // directory as the content root.
    CGameSound::ResetInstance(std::make_unique<Platform::MixerSoundLibrary>());
    CGameSound& sound = CGameSound::Instance();
    ASSERT_TRUE(sound.IsInitialised());
    sound.SetFolder("Sounds");
    sound.SetSoundVolume(100);
    sound.Pause(true);  // the tone waits for the resume, so it cannot end before the first look
    PlaySound("tone", false, 0.0f);
    ASSERT_EQ(sound.GetChannels("tone").size(), 1u);
    int channel = sound.GetChannels("tone").front();
    EXPECT_FALSE(sound.IsChannelStopped(channel));
    EXPECT_EQ(sound.GetChannelVolume(channel), 100);
    sound.Pause(false);

    // The mixer plays in real time on its own thread: wait as long as a
    // loaded machine may need; a sound that never ends fails at the deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!sound.GetActions().empty() && std::chrono::steady_clock::now() < deadline) {
        // Each update lets the play action notice that the tone has ended. The loop stops once the
        // action has gone.
        sound.Update(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(sound.GetActions().empty());
    EXPECT_TRUE(sound.GetChannels("tone").empty());
    sound.Shutdown();
    // Puts the fake back so that later tests get the singleton they expect.
    CGameSound::ResetInstance(std::make_unique<TestSupport::FakeSoundLibrary>());
}
