/*
 * Runs each sound-library case twice, once with every sample streamed and once with the default
 * threshold, against the sound fixtures set as the content root. The fixture first initialises the
 * library, then loads the tone as sample 1, then finishes loading, all before the body runs. A
 * channel handle names a mixer channel (handle modulo kChannelCount) plus a generation, so the
 * tests check the library's own status and volume next to the raw SDL_mixer state from
 * Mix_Playing, Mix_Paused and Mix_Volume. Timing checks poll with WaitFor or sleep past the tone's
 * length, since mixing runs on SDL's own thread.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "platform/DebugSink.h"
#include "platform/MixerSoundLibrary.h"
#include "support/TestSupport.h"

using Platform::ChannelPaused;
using Platform::ChannelPlaying;
using Platform::ChannelStopped;
using Platform::MixerSoundLibrary;

namespace {

// The fixture is a quarter-second tone.
const char* kTone = "Sounds\\TONE.ogg";

// The mixer plays in real time on its own thread: wait as long as a loaded
// machine may need; a condition that never comes fails at the deadline.
bool WaitFor(const std::function<bool()>& condition) {
    // Polls every 10 ms for up to 60 seconds; a passing condition returns at once, so the long
    // deadline only costs time when the test fails.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look after the deadline, so a condition that came true during the final sleep still
    // counts.
    return condition();
}

// Handles that differ by a multiple of kChannelCount land on the same mixer channel but are
// different generations of it.
int MixerIndex(int handle) { return handle % MixerSoundLibrary::kChannelCount; }
// Passing -1 to Mix_Volume only reads the channel's volume, on SDL_mixer's 0..MIX_MAX_VOLUME
// scale, not the library's 0..100.
int MixerVolume(int handle) { return Mix_Volume(MixerIndex(handle), -1); }

// Every case runs with the sound in both forms it can take: decoded whole,
// and kept compressed and decoded as it plays (the form of a long sound).
class MixerSoundLibraryTest : public ::testing::TestWithParam<bool> {
protected:
    // A threshold of 0 streams every sample, the tone included; the library's own threshold keeps
    // the short tone decoded whole, which the in-memory case checks through IsStreamed.
    static std::int64_t StreamAbove() { return GetParam() ? 0 : MixerSoundLibrary::kStreamAboveBytes; }

    // Init must succeed before any load; the tone must get an id of at least 1, and FinishLoading
    // settles its decoding before the body uses it.
    void SetUp() override {
        ASSERT_GE(library.Init(), 0) << SDL_GetError();
        tone = library.LoadSample(kTone, {});
        ASSERT_GE(tone, 1);
        library.FinishLoading();
    }

    // Declared before the library so the content root is in place when the library is built, and,
    // in reverse order, it is restored only after the library is gone.
    TestSupport::ContentRootScope root{TestSupport::FixturesDir() / "sound"};
    MixerSoundLibrary library{StreamAbove()};
    int tone = 0;
};

// The loudest sample the mixer has put out since the last reset.
std::atomic<int> g_loudest{0};
// Treats the mixed buffer as signed 16-bit samples, so length bytes hold length / 2 of them; the
// peak keeps growing across calls until a test resets g_loudest.
void RecordLoudest(void*, Uint8* stream, int length) {
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    int loudest = g_loudest.load();
    // Widened to int before abs so the lowest sample, -32768, gives 32768.
    for (int i = 0; i < length / 2; ++i) loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
    g_loudest.store(loudest);
}

}  // namespace

// Ids count up from 1, and a second load of the same file under another spelling gets its own id,
// 2. Missing or unreadable files, id 0, and ids never handed out all give a negative result.
TEST_P(MixerSoundLibraryTest, SampleIdsStartAtOneAndUnreadableFilesFail) {
    EXPECT_EQ(tone, 1);
    EXPECT_EQ(library.LoadSample("Sounds/tone.ogg", {}), 2);
    EXPECT_LT(library.LoadSample("Sounds\\missing.ogg", {}), 0);
    TestSupport::TempDir dir;
    auto junk = dir.Write("junk.ogg", "not a sound at all");
    EXPECT_LT(library.LoadSample(junk.string(), {}), 0);
    EXPECT_LT(library.Play(0, false, 1, true), 0);
    EXPECT_LT(library.Play(99, false, 1, true), 0);
}

// The second load is not finished, so both plays may come before decoding ends. The first reports
// Playing at once; it is then stopped while everything is paused, and the held one must stay
// Paused once loading ends.
TEST_P(MixerSoundLibraryTest, ASoundPlayedWhileStillDecodingStartsWhenReady) {
    // Whether or not the worker is done by the time of each call, the end is the same.
    const int sample = library.LoadSample(kTone, {});
    const int playing = library.Play(sample, true, 2, true);
    const int held = library.Play(sample, true, 2, true);
    ASSERT_GE(playing, 0);
    ASSERT_GE(held, 0);
    EXPECT_EQ(library.GetChannelStatus(playing), ChannelPlaying);
    library.Pause(true);
    library.StopChannel(playing);
    library.FinishLoading();
    EXPECT_EQ(library.GetChannelStatus(playing), ChannelStopped);
    EXPECT_EQ(library.GetChannelStatus(held), ChannelPaused);
    // Playing without paused would be audible; equal answers allow either "not yet given to the
    // mixer" or "given and paused".
    EXPECT_EQ(Mix_Playing(MixerIndex(held)) != 0, Mix_Paused(MixerIndex(held)) != 0);  // nothing heard
    library.Pause(false);
    EXPECT_EQ(library.GetChannelStatus(held), ChannelPlaying);
    EXPECT_NE(Mix_Playing(MixerIndex(held)), 0);
}

// The file starts like an Ogg stream, so loading accepts it and only decoding finds the damage.
// The channel then stops, later plays are refused, and the file is named exactly once however many
// calls touch it.
TEST_P(MixerSoundLibraryTest, ADamagedOggIsNamedAndItsChannelStops) {
    Platform::DebugCapture debug;
    TestSupport::TempDir dir;
    auto damaged = dir.Write("damaged.ogg", std::string("OggS") + std::string(200, '\x7f'));
    const int sample = library.LoadSample(damaged.string(), {});
    ASSERT_GE(sample, 1);  // known to be damaged only once decoded
    const int channel = library.Play(sample, true, 2, true);
    library.FinishLoading();
    EXPECT_EQ(library.GetChannelStatus(channel), ChannelStopped);
    EXPECT_LT(library.Play(sample, true, 2, true), 0);
    EXPECT_EQ(debug.Count("damaged.ogg"), 1) << debug.Joined();
}

// The last argument false starts the channel paused, so the first status check cannot race the
// quarter-second tone to its end.
TEST_P(MixerSoundLibraryTest, OneShotReportsStoppedWhenItEnds) {
    // Started paused, so it cannot end before the first look.
    int channel = library.Play(tone, false, 1, false);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(library.GetChannelStatus(channel), ChannelPaused);
    library.Pause(false);
    EXPECT_TRUE(WaitFor([&] { return library.GetChannelStatus(channel) == ChannelStopped; }));
}

TEST_P(MixerSoundLibraryTest, LoopingSoundPlaysUntilStopped) {
    int channel = library.Play(tone, true, 2, true);
    ASSERT_GE(channel, 0);
    // 700 ms is nearly three times the tone's length, so a one-shot would long be Stopped.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // well past the tone's length
    EXPECT_EQ(library.GetChannelStatus(channel), ChannelPlaying);
    library.StopChannel(channel);
    EXPECT_EQ(library.GetChannelStatus(channel), ChannelStopped);
}

// Stopping frees the mixer channel, so the next play reuses it under a new handle. Later volume
// and stop calls through the old handle must leave the new sound alone, and the old handle reads
// as Stopped with volume 0.
TEST_P(MixerSoundLibraryTest, StaleHandleNeverTouchesTheNextSound) {
    int first = library.Play(tone, false, 1, true);
    library.SetChannelVolume(first, 40);
    library.StopChannel(first);
    int second = library.Play(tone, true, 1, true);
    ASSERT_GE(second, 0);
    ASSERT_NE(first, second);
    // Same mixer channel, new generation.
    ASSERT_EQ(first % MixerSoundLibrary::kChannelCount, second % MixerSoundLibrary::kChannelCount);

    library.SetChannelVolume(second, 70);
    library.StopChannel(first);
    library.SetChannelVolume(first, 10);
    EXPECT_EQ(library.GetChannelStatus(first), ChannelStopped);
    EXPECT_EQ(library.GetChannelVolume(first), 0);
    EXPECT_EQ(library.GetChannelStatus(second), ChannelPlaying);
    EXPECT_EQ(library.GetChannelVolume(second), 70);

    // Negative, zero and an arbitrary small value, plus a later generation of the second sound's
    // own channel: none of them was handed out, so they read as Stopped and stopping them changes
    // nothing.
    for (int invalid : {-1, 0, 5, second + MixerSoundLibrary::kChannelCount}) {
        EXPECT_EQ(library.GetChannelStatus(invalid), ChannelStopped) << invalid;
        library.StopChannel(invalid);
    }
    EXPECT_EQ(library.GetChannelStatus(second), ChannelPlaying);
    library.StopChannel(second);
}

// The library's 0..100 volume maps onto MIX_MAX_VOLUME: 100 gives MIX_MAX_VOLUME, 50 gives
// MIX_MAX_VOLUME / 2, and 80 gives 80 * MIX_MAX_VOLUME / 100 in integer steps. A group volume
// overwrites every channel of that group, the paused ones too, and leaves other groups as they
// were.
TEST_P(MixerSoundLibraryTest, ChannelsStartAtTheSampleVolumeAndGroupVolumeSetsEveryChannelOfTheGroup) {
    int music1 = library.Play(tone, true, 2, true);
    int music2 = library.Play(tone, true, 2, true);
    int effect = library.Play(tone, true, 1, true);
    EXPECT_EQ(library.GetChannelVolume(music1), 0);  // the default sample volume
    EXPECT_EQ(MixerVolume(music1), 0);
    library.SetChannelVolume(effect, 100);
    EXPECT_EQ(MixerVolume(effect), MIX_MAX_VOLUME);
    library.SetChannelVolume(music2, 30);

    library.Pause(true);  // paused channels follow their group too
    library.SetGroupVolume(2, 50);
    library.Pause(false);
    for (int music : {music1, music2}) {
        EXPECT_EQ(library.GetChannelVolume(music), 50);
        EXPECT_EQ(MixerVolume(music), MIX_MAX_VOLUME / 2);
    }
    EXPECT_EQ(library.GetChannelVolume(effect), 100);
    EXPECT_EQ(MixerVolume(effect), MIX_MAX_VOLUME);

    // Channels of the group started later begin at their sample's volume.
    EXPECT_EQ(library.GetChannelVolume(library.Play(tone, true, 2, true)), 0);
    // A group volume is not kept for channels started later: a new channel takes the volume its
    // sample was loaded with, 0 by default or 80 here.
    Platform::SampleDefaults loud;
    loud.volume = 80;
    int loudSample = library.LoadSample(kTone, loud);
    int loudChannel = library.Play(loudSample, false, 1, true);
    EXPECT_EQ(library.GetChannelVolume(loudChannel), 80);
    EXPECT_EQ(MixerVolume(loudChannel), 80 * MIX_MAX_VOLUME / 100);
}

// Covers a channel that was already playing, one started paused, one started during the pause, and
// one started and stopped during it. The first three all read Paused, but only the first has
// reached the mixer, where it is held. Resuming hands the others over, and a stopped one stays
// stopped.
TEST_P(MixerSoundLibraryTest, PauseHoldsEveryChannelAndSoundsStartedMeanwhile) {
    int before = library.Play(tone, true, 1, true);
    int startedPaused = library.Play(tone, true, 1, false);
    library.Pause(true);
    int during = library.Play(tone, true, 1, true);
    int stopped = library.Play(tone, true, 1, true);
    library.StopChannel(stopped);
    for (int channel : {before, startedPaused, during})
        EXPECT_EQ(library.GetChannelStatus(channel), ChannelPaused) << channel;
    EXPECT_EQ(library.GetChannelStatus(stopped), ChannelStopped);
    // Nothing is heard: the mixer holds the sound that played, and those
    // started meanwhile are not handed to it before the resume.
    EXPECT_NE(Mix_Paused(MixerIndex(before)), 0);
    EXPECT_EQ(Mix_Playing(MixerIndex(startedPaused)), 0);
    EXPECT_EQ(Mix_Playing(MixerIndex(during)), 0);

    library.Pause(false);
    for (int channel : {before, startedPaused, during}) {
        EXPECT_EQ(library.GetChannelStatus(channel), ChannelPlaying) << channel;
        EXPECT_EQ(Mix_Paused(MixerIndex(channel)), 0) << channel;
        EXPECT_NE(Mix_Playing(MixerIndex(channel)), 0) << channel;
    }
    EXPECT_EQ(library.GetChannelStatus(stopped), ChannelStopped);
}

// While paused, a new sound only reserves a mixer channel. It still takes group volume, and no
// other play is given its channel until it is stopped; a play in its place is paused too, because
// the global pause still holds.
TEST_P(MixerSoundLibraryTest, PausedChannelsKeepTheirPlaceUntilStoppedOrFreed) {
    library.Pause(true);
    int waiting = library.Play(tone, true, 2, true);
    library.SetGroupVolume(2, 60);
    EXPECT_EQ(library.GetChannelVolume(waiting), 60);
    // The waiting sound's channel is not given to another.
    int other = library.Play(tone, true, 2, true);
    EXPECT_NE(MixerIndex(other), MixerIndex(waiting));
    library.StopChannel(waiting);
    EXPECT_EQ(library.GetChannelStatus(waiting), ChannelStopped);
    int reused = library.Play(tone, true, 1, true);
    EXPECT_EQ(MixerIndex(reused), MixerIndex(waiting));
    EXPECT_EQ(library.GetChannelStatus(reused), ChannelPaused);

    // Free followed by Init drops the pause and the channel allocation, so the next play starts
    // unpaused on mixer channel 0.
    library.Free();
    ASSERT_GE(library.Init(), 0);
    int sample = library.LoadSample(kTone, {});
    int fresh = library.Play(sample, true, 1, true);
    EXPECT_EQ(library.GetChannelStatus(fresh), ChannelPlaying);  // a new start is not paused
    EXPECT_EQ(MixerIndex(fresh), 0);
}

// Free makes every handle dead and refuses plays until Init. After Init, sample ids keep counting
// up rather than restarting at 1. The new handle differs from the old one even if the mixer
// channel is the same, so stopping the old one leaves the new one playing.
TEST_P(MixerSoundLibraryTest, HandlesStayInvalidAcrossFreeAndInit) {
    int channel = library.Play(tone, true, 1, true);
    library.Free();
    EXPECT_EQ(library.GetChannelStatus(channel), ChannelStopped);
    EXPECT_LT(library.Play(tone, true, 1, true), 0);
    ASSERT_GE(library.Init(), 0);
    int sample = library.LoadSample(kTone, {});
    EXPECT_GT(sample, tone);
    int again = library.Play(sample, true, 1, true);
    EXPECT_NE(again, channel);
    library.StopChannel(channel);
    EXPECT_EQ(library.GetChannelStatus(again), ChannelPlaying);
}

TEST_P(MixerSoundLibraryTest, ALoadedSoundIsHeardFromMemoryAsOftenAsItIsPlayed) {
    // The file is gone once loaded: every play must come from memory.
    TestSupport::TempDir dir;
    // The copy is removed once loaded, so each play has to come from what the library holds, not
    // from reopening the file.
    const auto file = dir.Path() / "tone.ogg";
    std::filesystem::copy_file(TestSupport::FixturesDir() / "sound" / "Sounds" / "tone.ogg", file);
    const int sample = library.LoadSample(file.string(), {});
    library.FinishLoading();
    std::filesystem::remove(file);
    EXPECT_EQ(library.IsStreamed(sample), GetParam());

    // The post-mix hook sees the sum of all channels; each round plays the sound once at full
    // volume and waits for it to end. A peak above 1000 shows the tone itself was heard each time,
    // so a streamed sound starts over from its beginning on replay.
    Mix_SetPostMix(RecordLoudest, nullptr);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        g_loudest = 0;
        const int channel = library.Play(sample, false, 2, true);
        ASSERT_GE(channel, 0);
        library.SetChannelVolume(channel, 100);
        EXPECT_TRUE(WaitFor([&] { return library.GetChannelStatus(channel) == ChannelStopped; }));
        EXPECT_GT(g_loudest.load(), 1000);  // the tone, not the silence under a stream
    }
    // Two at once, as two tracks cross-fade.
    const int first = library.Play(sample, true, 2, true), second = library.Play(sample, true, 2, true);
    // Two loops of one sample at once must get separate mixer channels. At 400 ms, past the tone's
    // 250 ms, both are still playing, so each loops on its own.
    EXPECT_NE(MixerIndex(first), MixerIndex(second));
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // past the tone's end: both loop
    EXPECT_EQ(library.GetChannelStatus(first), ChannelPlaying);
    EXPECT_EQ(library.GetChannelStatus(second), ChannelPlaying);
    // Unhooked here so the callback no longer runs once the case is over.
    Mix_SetPostMix(nullptr, nullptr);
}

// Bool gives the cases false then true, named "Whole" and "Streamed" in the test names.
INSTANTIATE_TEST_SUITE_P(Forms, MixerSoundLibraryTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Streamed" : "Whole");
                         });

// Pointing SDL at a driver that does not exist makes Init fail. After that every call must give a
// negative id, Stopped or 0, or do nothing, Free included. The inner scope destroys the library
// while the variable is still set.
TEST(MixerSoundLibraryWithoutDevice, InitFailsAndEveryCallIsHarmless) {
    TestSupport::EnvScope driver("SDL_AUDIODRIVER", "no-such-driver");
    {
        MixerSoundLibrary library;
        EXPECT_LT(library.Init(), 0);
        EXPECT_LT(library.LoadSample(kTone, {}), 0);
        EXPECT_LT(library.Play(1, false, 1, true), 0);
        EXPECT_EQ(library.GetChannelStatus(32), ChannelStopped);
        EXPECT_EQ(library.GetChannelVolume(32), 0);
        library.SetChannelVolume(32, 50);
        library.SetGroupVolume(1, 50);
        library.StopChannel(32);
        library.Pause(true);
        library.Free();
    }
}
