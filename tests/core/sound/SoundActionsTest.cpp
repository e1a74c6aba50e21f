/*
 * Checks the timed actions that play, stop and fade sounds and slide group volumes. They run in
 * CGameSound's action list, advanced by Pass(dt) updates over a fake library that keeps each
 * channel's volume history. The tests cover fade-ins in truncated whole-number steps, a play's
 * volume read when the action is made, an action ending with its sound, what goes on while paused,
 * stops across several channels and groups, duplicate and failed plays, volume slides that ignore
 * suppression, plays and stops that suppression blocks, work with no library, and Clear leaving
 * volumes where they are.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "support/SoundTestBase.h"
#include "core/sound/GameSound.h"
#include "core/sound/SoundActions.h"

using namespace Core;
using TestSupport::SoundTestBase;
using Volumes = std::vector<int>;

namespace {

class SoundActionsTest : public SoundTestBase {
protected:
    // Returns the first channel listed under the name, so the name must have at least one.
    int ChannelOf(const std::string& name) { return Sound().GetChannels(name).front(); }
};

}  // namespace

// With no fade, the group volume is applied in a single set, and a sound effect plays in group 1.
TEST_F(SoundActionsTest, PlayWithoutFadeTakesTheGroupVolumeAtOnce) {
    Sound().SetSoundVolume(80);
    PlaySound("btnOver", false, 0.0f);
    int channel = ChannelOf("btnOver");
    EXPECT_EQ(fake->VolumeHistory(channel), Volumes{80});
    EXPECT_EQ(fake->Channels().at(channel).group, 1);
}

// Each update sets the volume to target × elapsed / fade, truncated, and only changed values are
// sent. For 50 over 0.5 s in steps of 0.125 s: 12.5 → 12, 25, 37.5 → 37, 50. For 3 over 1 s: 0,
// then 0 again (not sent), then 1, 1, 1, 2, 2 and 3. A step longer than the fade goes straight to
// the target. Twelve updates run well past every fade.
TEST_F(SoundActionsTest, FadeInRisesInTruncatedStepsAndEndsAtTheTarget) {
    struct Case {
        int groupVolume;
        float fade, dt;
        Volumes expected;
    } cases[] = {
        {60, 0.5f, 0.125f, {15, 30, 45, 60}},
        {50, 0.5f, 0.125f, {12, 25, 37, 50}},
        // Only whole-number changes reach the library; the first differs
        // from the target the fade started out as.
        {3, 1.0f, 0.125f, {0, 1, 2, 3}},
        {60, 0.5f, 1.0f, {60}},
    };
    for (const auto& c : cases) {
        MakeSound([](auto&) {});
        Sound().SetMusicVolume(c.groupVolume);
        PlayMusic("Main_Final", true, c.fade);
        int channel = ChannelOf("Main_Final");
        EXPECT_TRUE(fake->VolumeHistory(channel).empty());  // silent until the first update
        for (int i = 0; i < 12; ++i) Pass(c.dt);
        EXPECT_EQ(fake->VolumeHistory(channel), c.expected) << c.groupVolume << " " << c.dt;
        EXPECT_EQ(Sound().GetActions().size(), 1u);  // a looping sound plays on
    }
}

TEST_F(SoundActionsTest, ThePlayActionUsesTheVolumeReadWhenItWasMade) {
    Sound().SetSoundVolume(80);
    // The sound group's volume of 80 is read here, so changing it before RunAction has no effect
    // on this action.
    auto action = CActionsPlaySound::Create(1, "btnOver", false, 0.0f);
    Sound().SetSoundVolume(20);
    Sound().RunAction(action);
    EXPECT_EQ(fake->VolumeHistory(action->GetChannel()), Volumes{80});

    // The group argument only picks the target volume; the channel is an effect's.
    Sound().SetAmbientVolume(40);
    auto ambientTarget = CActionsPlaySound::Create(3, "drip", false, 0.0f);
    Sound().RunAction(ambientTarget);
    EXPECT_EQ(fake->VolumeHistory(ambientTarget->GetChannel()), Volumes{40});
    EXPECT_EQ(fake->Channels().at(ambientTarget->GetChannel()).group, 1);
}

// Ambient plays in group 3. After the sound ends, one update notices and the next removes the
// action and the name.
TEST_F(SoundActionsTest, APlayActionEndsWithItsSoundAndLeavesTheNameList) {
    PlayAmbient("Ambient\\wind", false, 0.0f);
    int channel = ChannelOf("Ambient\\wind");
    EXPECT_EQ(fake->Channels().at(channel).group, 3);
    Pass(0.1f);
    EXPECT_EQ(Sound().GetActions().size(), 1u);
    fake->End(channel);
    Pass(0.1f);  // notices the end
    EXPECT_TRUE(Sound().IsPlaying("Ambient\\wind"));
    Pass(0.1f);  // removed and stopped
    EXPECT_TRUE(Sound().GetActions().empty());
    EXPECT_FALSE(Sound().IsPlaying("Ambient\\wind"));
}

TEST_F(SoundActionsTest, WhilePausedPlaysFreezeButStopsAndVolumesGoOn) {
    Sound().SetSoundVolume(60);
    Sound().SetMusicVolume(100);
    PlaySound("fanfare", false, 0.5f);
    int fanfare = ChannelOf("fanfare");
    PlaySound("rain", true, 0.0f);
    int rain = ChannelOf("rain");

    // While paused, the fanfare's fade does not progress and its end goes unnoticed, but the
    // rain's stop fade and the music slide both run to completion.
    Sound().Pause(true);
    fake->End(fanfare);
    StopSound("rain", 0.5f);
    ChangeMusicVolume(0.0f, 0.5f);
    for (int i = 0; i < 6; ++i) Pass(0.125f);
    EXPECT_TRUE(fake->VolumeHistory(fanfare).empty());  // no fade progress
    EXPECT_TRUE(Sound().IsPlaying("fanfare"));           // no end noticed
    EXPECT_FALSE(Sound().IsPlaying("rain"));
    EXPECT_EQ(fake->VolumeHistory(rain).back(), 0);
    EXPECT_EQ(Sound().GetGroupVolume(2), 0);

    Sound().Pause(false);
    // After resuming, two updates are enough: one to notice the fanfare's end and one to remove
    // the actions.
    Pass(0.125f);
    Pass(0.125f);
    EXPECT_TRUE(Sound().GetActions().empty());
    EXPECT_FALSE(Sound().IsPlaying("fanfare"));
}

// The stop fades every channel of the name from that channel's own volume. The loud channel steps
// 60, 45, 30, 15, 0, and the soft one steps 30, 22.5 → 22, 15, 7.5 → 7, 0. Both are then stopped
// and removed from the list.
TEST_F(SoundActionsTest, StopFadesEveryChannelOfTheNameAndStopsThem) {
    PlaySound("bell", true, 0.0f);
    PlaySound("bell", true, 0.0f);
    std::list<int> channels = Sound().GetChannels("bell");
    int loud = channels.front(), soft = channels.back();
    Sound().SetChannelVolume(loud, 60);
    Sound().SetChannelVolume(soft, 30);

    StopSound("bell", 1.0f);
    PlaySound("bell", true, 0.0f);  // started after the stop: not affected
    int later = Sound().GetChannels("bell").back();
    Pass(0.25f);
    Pass(0.25f);
    EXPECT_EQ(fake->Channels().at(loud).volume, 30);
    EXPECT_EQ(fake->Channels().at(soft).volume, 15);
    Pass(0.25f);
    Pass(0.25f);
    EXPECT_EQ(fake->VolumeHistory(loud), (Volumes{60, 45, 30, 15, 0}));
    EXPECT_EQ(fake->VolumeHistory(soft), (Volumes{30, 22, 15, 7, 0}));
    EXPECT_EQ(fake->Channels().at(loud).status, Platform::ChannelStopped);
    EXPECT_EQ(fake->Channels().at(soft).status, Platform::ChannelStopped);
    EXPECT_EQ(Sound().GetChannels("bell"), std::list<int>{later});

    Pass(0.1f);  // the stop action and the stopped sounds' play actions go
    Pass(0.1f);
    // What remains is the play action of the channel started after the stop.
    EXPECT_EQ(Sound().GetActions().size(), 1u);
    EXPECT_FALSE(Sound().IsChannelStopped(later));
}

// A stop with no fade does nothing until its first update. StopSound finds a music channel, so
// channels are found by name whatever their group.
TEST_F(SoundActionsTest, StopWithoutFadeActsAtItsFirstUpdateAndFindsChannelsInAnyGroup) {
    Sound().SetMusicVolume(70);
    PlayMusic("Ingame1Final", true, 0.0f);
    int music = ChannelOf("Ingame1Final");
    StopSound("Ingame1Final", 0.0f);
    EXPECT_FALSE(Sound().IsChannelStopped(music));
    Pass(0.016f);
    EXPECT_TRUE(Sound().IsChannelStopped(music));
    EXPECT_FALSE(Sound().IsPlaying("Ingame1Final"));

    PlayMusic("Main_Final", true, 0.0f);
    StopMusic("Main_Final", 0.0f);
    PlayAmbient("Ambient\\wind", true, 0.0f);
    StopAmbient("Ambient\\wind", 0.0f);
    Pass(0.016f);
    EXPECT_FALSE(Sound().IsPlaying("Main_Final"));
    EXPECT_FALSE(Sound().IsPlaying("Ambient\\wind"));
    Pass(0.016f);
    Pass(0.016f);
    EXPECT_TRUE(Sound().GetActions().empty());
}

// With no channels to fade, the stop is finished as soon as it is run. It leaves the list at the
// next update and never calls the library.
TEST_F(SoundActionsTest, StopOfANameWithoutChannelsFinishesAtOnceAndChangesNothing) {
    fake->ClearCalls();
    auto stop = CActionsStopSound::Create("silence", 1.0f);
    Sound().RunAction(stop);
    EXPECT_TRUE(stop->IsFinished());
    Pass(0.1f);
    EXPECT_TRUE(Sound().GetActions().empty());
    EXPECT_TRUE(fake->Calls().empty());
}

// The second play of a listed music name starts nothing. Its action ends and goes, and the channel
// keeps the volume set on it, 45, after the first action's 60.
TEST_F(SoundActionsTest, MusicAlreadyPlayingKeepsItsChannelAndVolume) {
    Sound().SetMusicVolume(60);
    PlayMusic("Main_Final", true, 0.0f);
    int music = ChannelOf("Main_Final");
    Sound().SetChannelVolume(music, 45);
    PlayMusic("Main_Final", true, 0.0f);
    EXPECT_EQ(fake->Count("Play"), 1);
    Pass(0.1f);
    Pass(0.1f);
    EXPECT_EQ(Sound().GetActions().size(), 1u);  // the second one ended and went
    EXPECT_EQ(Sound().GetChannels("Main_Final"), std::list<int>{music});
    EXPECT_EQ(fake->VolumeHistory(music), (Volumes{60, 45}));
    EXPECT_FALSE(Sound().IsChannelStopped(music));
}

// Failed plays end at their first update without stopping the btnOver channel already playing.
// Music that failed to start is not listed.
TEST_F(SoundActionsTest, FailedPlayEndsAtItsFirstUpdateAndTouchesNoOtherSound) {
    PlaySound("btnOver", true, 0.0f);
    int playing = ChannelOf("btnOver");
    fake->failPlays = true;
    PlaySound("btnOver", false, 0.0f);
    PlayMusic("Main_Final", false, 0.0f);
    Pass(0.1f);
    Pass(0.1f);
    EXPECT_EQ(Sound().GetActions().size(), 1u);
    EXPECT_EQ(Sound().GetChannels("btnOver"), std::list<int>{playing});
    EXPECT_FALSE(Sound().IsChannelStopped(playing));
    EXPECT_TRUE(Sound().GetChannels("Main_Final").empty());
}

// Slides keep running while suppressed. Music goes from 80 to 0 over 2 s in 0.5 s steps, giving
// 60, 40, 20, 0. Ambient goes from 0 to 50 over 1 s, giving 25, 50. The unfaded sound change
// applies at the first update, after the two slides queued before it.
TEST_F(SoundActionsTest, VolumeSlidesStoreEachGroupAndIgnoreSuppression) {
    Sound().SetSoundVolume(100);
    Sound().SetMusicVolume(80);
    Sound().SetAmbientVolume(0);
    Sound().SetSuppressed(true);
    fake->ClearCalls();
    ChangeMusicVolume(0.0f, 2.0f);
    ChangeAmbientVolume(50.0f, 1.0f);
    ChangeSoundVolume(10.0f, 0.0f);
    for (int i = 0; i < 4; ++i) Pass(0.5f);
    EXPECT_EQ(fake->Calls(), (std::vector<std::string>{
                                 "SetGroupVolume 2 60", "SetGroupVolume 3 25", "SetGroupVolume 1 10",
                                 "SetGroupVolume 2 40", "SetGroupVolume 3 50", "SetGroupVolume 2 20",
                                 "SetGroupVolume 2 0"}));
    EXPECT_EQ(Sound().GetGroupVolume(1), 10);
    EXPECT_EQ(Sound().GetGroupVolume(2), 0);
    EXPECT_EQ(Sound().GetGroupVolume(3), 50);
    // A fifth update removes the finished slides.
    Pass(0.5f);
    EXPECT_TRUE(Sound().GetActions().empty());
}

// Unlike a play's volume, a slide's starting volume is read when the slide runs. It therefore goes
// from 0 to 100, which gives 50 halfway through.
TEST_F(SoundActionsTest, VolumeSlideStartsFromTheGroupVolumeAtItsStart) {
    Sound().SetMusicVolume(80);
    auto slide = CActionsChangeMusicVolume::Create(100.0f, 1.0f);
    Sound().SetMusicVolume(0);
    Sound().RunAction(slide);
    Pass(0.5f);
    EXPECT_EQ(Sound().GetGroupVolume(2), 50);
}

// While suppressed, plays and stops make no actions and no library calls, so only rain's earlier
// play action remains and rain keeps playing.
TEST_F(SoundActionsTest, SuppressedPlayAndStopCreateNothing) {
    PlaySound("rain", true, 0.0f);
    Sound().SetSuppressed(true);
    fake->ClearCalls();
    PlaySound("btnOver", false, 0.0f);
    PlayMusic("Main_Final", true, 1.0f);
    PlayAmbient("Ambient\\wind", true, 0.0f);
    StopSound("rain", 0.0f);
    StopMusic("rain", 0.0f);
    StopAmbient("rain", 0.0f);
    EXPECT_EQ(Sound().GetActions().size(), 1u);
    Pass(0.1f);
    EXPECT_TRUE(fake->Calls().empty());
    EXPECT_TRUE(Sound().IsPlaying("rain"));
}

// With no library, the stop finds no channels and finishes at once, the play action ends at its
// first update, and the volume change is still stored.
TEST_F(SoundActionsTest, WithoutALibraryStopsFindNothingAndVolumesAreStillStored) {
    MakeSound([](auto& f) { f.initResult = -1; });
    PlayMusic("Main_Final", true, 1.0f);
    auto stop = CActionsStopMusic::Create("Main_Final", 1.0f);
    Sound().RunAction(stop);
    EXPECT_TRUE(stop->IsFinished());
    ChangeMusicVolume(30.0f, 0.0f);
    Pass(0.1f);
    Pass(0.1f);
    EXPECT_TRUE(Sound().GetActions().empty());
    EXPECT_EQ(Sound().GetGroupVolume(2), 30);
}

TEST_F(SoundActionsTest, AClearedStopLeavesItsChannelsAtTheVolumeReached) {
    int rain = Sound().PlaySound("rain", true);  // started without a play action
    Sound().SetChannelVolume(rain, 80);
    StopSound("rain", 1.0f);
    // Half of the one-second fade takes the channel from 80 to 40. Clear then drops the stop, so
    // the channel stays at 40, still playing and still listed.
    Pass(0.5f);
    Sound().Clear();
    EXPECT_FALSE(Sound().IsChannelStopped(rain));
    EXPECT_EQ(fake->Channels().at(rain).volume, 40);
    EXPECT_TRUE(Sound().IsPlaying("rain"));
}
