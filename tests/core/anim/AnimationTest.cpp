/*
 * Checks CAnimation timing and the global PlayingAnimations list that UpdatePlayingAnimations
 * walks once per frame. The fixture builds timelines that carry a RecordingAnimator, which logs
 * every progress value it is posed with, and hooks a FinishCounter to the finished event. The
 * global list is cleared before and after each test. Tests cover forward, backward, looping,
 * ping-pong and zero-speed play, and the range-end rule and its suspension. They also cover how
 * visibility and length govern list membership, and list changes or destruction made while the
 * list is being walked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "core/anim/Animation.h"
#include "core/tree/Container.h"
#include "core/tree/Delegate.h"
#include "core/anim/PlayingAnimations.h"
#include "core/anim/RangeEndRule.h"

using namespace Core;

namespace {

// Records every progress it is handed; may run an action on each update.
class RecordingAnimator : public IUpdateble {
public:
    // onUpdate runs after the value is recorded, so a test can change the list from inside a step.
    void Update(const float& t) override {
        seen.push_back(t);
        if (onUpdate) onUpdate();
    }
    std::vector<float> seen;
    std::function<void()> onUpdate;
};

// Counts finished events and records the time each finishing animation reports while the handler
// runs.
struct FinishCounter {
    void OnFinished(THolder<CAnimation> animation) {
        ++count;
        timesAtFinish.push_back(animation->GetTime());
    }
    int count = 0;
    std::vector<float> timesAtFinish;
};

class AnimationTest : public ::testing::Test {
protected:
    // PlayingAnimations is global state, so clearing it on both sides keeps tests apart.
    void SetUp() override { PlayingAnimations::Clear(); }
    void TearDown() override { PlayingAnimations::Clear(); }

    // A one-second timeline over its whole range, with a recording animator.
    THolder<CAnimation> MakeTimeline(THolder<RecordingAnimator>* recorder = nullptr, float length = 1.0f) {
        THolder<CAnimation> a = CAnimation::Create();
        THolder<RecordingAnimator> r(new RecordingAnimator());
        a->AddAnimator(r);
        a->SetLength(length);
        a->SetRangeStart(0);
        a->SetRangeEnd(length);
        a->GetFinishedEvent().Add(MakeDelegate(&finished, &FinishCounter::OnFinished));
        if (recorder) *recorder = r;
        return a;
    }

    // Each call runs one frame over every listed animation.
    static void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) UpdatePlayingAnimations(dt);
    }

    FinishCounter finished;
};

TEST_F(AnimationTest, ForwardPlayStopsOnTheStepThatLeavesTheRange) {
    THolder<RecordingAnimator> r;
    THolder<CAnimation> a = MakeTimeline(&r);
    a->Play();
    EXPECT_TRUE(PlayingAnimations::Contains(a.Get()));

    // Times of 0.3, 0.6 and 0.9 stay in range. The fourth step, to 1.2, leaves the range: it fires
    // finished once, stops the animation and unlists it, and poses the animator at 1.
    Frames(3, 0.3f);
    EXPECT_EQ(finished.count, 0);
    EXPECT_TRUE(a->IsPlaying());

    Frames(1, 0.3f);
    EXPECT_FLOAT_EQ(a->GetTime(), 1.2f);
    EXPECT_EQ(finished.count, 1);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FALSE(PlayingAnimations::Contains(a.Get()));
    ASSERT_EQ(r->seen.size(), 4u);
    EXPECT_FLOAT_EQ(r->seen[0], 0.3f);
    EXPECT_EQ(r->seen.back(), 1.0f);
    EXPECT_FLOAT_EQ(a->GetProgress(), 1.2f);  // stored unclamped

    Frames(2, 0.3f);  // stopped: nothing more
    EXPECT_EQ(r->seen.size(), 4u);
    EXPECT_EQ(finished.count, 1);
}

TEST_F(AnimationTest, LoopCountRestartsExactlyAtTheRangeStart) {
    THolder<RecordingAnimator> r;
    THolder<CAnimation> a = MakeTimeline(&r);
    // A loop count of 2 gives three passes of four 0.3 s steps each. The first two restarts set
    // the time to exactly 0 rather than carrying 0.2. That makes 3 × 4 = 12 poses, with the fourth
    // being the restart pose at 0.
    a->SetLoopCount(2);
    a->Play();

    std::vector<float> timesAfterFinish;
    int fired = 0;
    for (int i = 0; i < 20 && a->IsPlaying(); ++i) {
        UpdatePlayingAnimations(0.3f);
        if (finished.count != fired) {
            fired = finished.count;
            timesAfterFinish.push_back(a->GetTime());
        }
    }
    EXPECT_EQ(finished.count, 3);
    EXPECT_EQ(a->GetLoopCount(), 0);
    EXPECT_FALSE(a->IsPlaying());
    ASSERT_EQ(timesAfterFinish.size(), 3u);
    EXPECT_EQ(timesAfterFinish[0], 0.0f);  // overshoot dropped
    EXPECT_EQ(timesAfterFinish[1], 0.0f);
    EXPECT_FLOAT_EQ(timesAfterFinish[2], 1.2f);  // the last pass stops beyond the end
    EXPECT_EQ(r->seen.size(), 12u);
    EXPECT_EQ(r->seen[3], 0.0f);  // the restart pose
}

TEST_F(AnimationTest, PingPongRunsForwardThenBack) {
    THolder<RecordingAnimator> r;
    THolder<CAnimation> a = MakeTimeline(&r);
    // One loop with ping-pong: the first finish, at 1.2, flips the speed to -1 and resumes from
    // the range end at 1.0. Time then runs 0.7, 0.4, 0.1, and the step to -0.2 fires the second
    // finish and stops.
    a->SetLoopCount(1);
    a->SetPingPong(true);
    a->Play();

    Frames(4, 0.3f);
    EXPECT_EQ(finished.count, 1);
    EXPECT_EQ(a->GetSpeed(), -1.0f);
    EXPECT_EQ(a->GetTime(), 1.0f);  // continues backwards from the range end
    EXPECT_TRUE(a->IsPlaying());

    Frames(3, 0.3f);
    EXPECT_NEAR(a->GetTime(), 0.1f, 1e-6);
    EXPECT_TRUE(a->IsPlaying());
    Frames(1, 0.3f);
    EXPECT_EQ(finished.count, 2);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(a->GetSpeed(), -1.0f);
    EXPECT_EQ(r->seen.back(), 0.0f);  // below the start, clamped
}

TEST_F(AnimationTest, BackwardPlayStartsAtTheRangeEnd) {
    THolder<CAnimation> a = MakeTimeline();
    a->SetRangeStart(0.25f);
    // Negative speed starts at the range end. The times 0.7 and 0.4 stay above the start of 0.25,
    // and the third step falls below it.
    a->SetSpeed(-1);
    a->Play();
    EXPECT_EQ(a->GetTime(), 1.0f);
    Frames(2, 0.3f);
    EXPECT_EQ(finished.count, 0);
    Frames(1, 0.3f);  // 0.1 < 0.25
    EXPECT_EQ(finished.count, 1);
    EXPECT_FALSE(a->IsPlaying());
}

TEST_F(AnimationTest, APlayOfAPartRestsOnThePartsEdgeAndAWholePlayKeepsItsOvershoot) {
    // One step of 0.45 s leaves each range. A part of the timeline stops on
    // its own edge, not in the part beyond; the whole timeline keeps where the
    // step took it. Without the rule a part keeps the overshoot too.
    const struct {
        float length, start, end, speed;
        bool ruleOn;
        float time;
    } cases[] = {
        {1, 0, 0.3f, 1, true, 0.3f},        {1, 0.7f, 1, -1, true, 0.7f},       {1, 0.8f, 1, 1, true, 1.0f},
        {0.3f, 0, 0.3f, 1, true, 0.45f},    {0.3f, 0, 0.3f, -1, true, -0.15f},  {1, 0, 0.3f, 1, false, 0.45f},
        {1, 0.7f, 1, -1, false, 0.55f},
    };
    // Worked cases. Range 0..0.3 forward reaches 0.45 and rests at 0.3. Range 0.7..1 backward
    // reaches 0.55 and rests at 0.7. Range 0.8..1 forward reaches 1.25 and rests at 1.0. On a 0.3
    // s timeline the whole range keeps 0.45 and -0.15. With the rule off, the parts keep 0.45 and
    // 0.55.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end << " of " << c.length << ", speed " << c.speed
                                        << ", rule " << c.ruleOn);
        // The suspension exists only while the optional holds it, which is from emplace to the end
        // of that iteration.
        std::optional<RangeEndRule::Suspension> ruleOff;
        if (!c.ruleOn) ruleOff.emplace();
        THolder<RecordingAnimator> r;
        THolder<CAnimation> a = MakeTimeline(&r, c.length);
        a->SetRangeStart(c.start);
        a->SetRangeEnd(c.end);
        a->SetSpeed(c.speed);
        a->Play();
        Frames(1, 0.45f);
        EXPECT_FALSE(a->IsPlaying());
        EXPECT_FLOAT_EQ(a->GetTime(), c.time);
        // The posed progress is time / length clamped to [0, 1], so an overshoot is never posed
        // past the ends.
        EXPECT_FLOAT_EQ(r->seen.back(), std::clamp(c.time / c.length, 0.0f, 1.0f));
    }
    // The switch gives the rule back.
    THolder<CAnimation> a = MakeTimeline();
    a->SetRangeEnd(0.3f);
    a->Play();
    Frames(1, 0.45f);
    EXPECT_FLOAT_EQ(a->GetTime(), 0.3f);
}

TEST_F(AnimationTest, EndlessLoopNeverStopsByItself) {
    THolder<CAnimation> a = MakeTimeline();
    // -1 loops without end. 40 steps of 0.3 s make ten four-step passes, each firing finished, and
    // the animation stays listed.
    a->SetLoopCount(-1);
    a->Play();
    Frames(40, 0.3f);
    EXPECT_EQ(finished.count, 10);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_TRUE(PlayingAnimations::Contains(a.Get()));
}

TEST_F(AnimationTest, SpeedZeroKeepsPosingTheSameProgress) {
    THolder<RecordingAnimator> r;
    THolder<CAnimation> a = MakeTimeline(&r);
    // At zero speed the time stays at 0, but each frame still poses the animators.
    a->SetSpeed(0);
    a->Play();
    Frames(3, 0.5f);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(r->seen, (std::vector<float>{0, 0, 0}));
}

TEST_F(AnimationTest, SetProgressPosesWithoutMovingTheTime) {
    THolder<RecordingAnimator> r;
    THolder<CAnimation> a = MakeTimeline(&r);
    // Poses the animators at once and stores the progress, while the time and the playing state
    // stay as they were.
    a->SetProgress(0.5f);
    EXPECT_EQ(r->seen, std::vector<float>{0.5f});
    EXPECT_EQ(a->GetProgress(), 0.5f);
    EXPECT_EQ(a->GetTime(), 0.0f);
    EXPECT_FALSE(a->IsPlaying());
}

TEST_F(AnimationTest, ZeroLengthAnimationEntersTheListOnlyWhenShown) {
    THolder<RecordingAnimator> r;
    THolder<CAnimation> a = MakeTimeline(&r, 0.0f);
    a->SetRangeEnd(1.0f);
    // With length 0, SetPlaying marks the animation playing but keeps it off the list.
    a->SetPlaying(true);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_FALSE(PlayingAnimations::Contains(a.Get()));

    a->SetVisible(false);
    a->SetVisible(true);  // no length test when shown
    EXPECT_TRUE(PlayingAnimations::Contains(a.Get()));
    // Once listed with length 0, a step poses progress 0.
    Frames(1, 0.3f);
    EXPECT_EQ(r->seen, std::vector<float>{0.0f});
    EXPECT_EQ(a->GetProgress(), 0.0f);

    // Stopping takes it out even though its length is 0.
    a->Stop();
    EXPECT_EQ(PlayingAnimations::Count(), 0u);
}

TEST_F(AnimationTest, HiddenAnimationWaitsUntilShownAndKeepsItsTime) {
    THolder<CAnimation> a = MakeTimeline();
    // Playing while hidden marks it playing, but it joins the list only when shown.
    a->SetVisible(false);
    a->Play();
    EXPECT_FALSE(PlayingAnimations::Contains(a.Get()));
    a->SetVisible(true);
    EXPECT_TRUE(PlayingAnimations::Contains(a.Get()));
    Frames(1, 0.3f);
    a->SetVisible(false);
    // Two frames while hidden leave the time at 0.3. After showing it again, one frame gives 0.6.
    Frames(2, 0.3f);
    EXPECT_FLOAT_EQ(a->GetTime(), 0.3f);  // frozen while hidden
    a->SetVisible(true);
    Frames(1, 0.3f);
    EXPECT_FLOAT_EQ(a->GetTime(), 0.6f);
}

TEST_F(AnimationTest, HidingAContainerTakesItsPlayingChildrenOutOfTheList) {
    THolder<CContainer> root = CContainer::Create();
    THolder<CAnimation> a = MakeTimeline();
    THolder<CAnimation> b = MakeTimeline();
    root->AddChild(a);
    root->AddChild(b);
    a->Play();
    b->Play();
    EXPECT_EQ(PlayingAnimations::Count(), 2u);
    // Hiding the parent unlists both children, and showing it again lists them back.
    root->SetVisible(false);
    EXPECT_EQ(PlayingAnimations::Count(), 0u);
    root->SetVisible(true);
    EXPECT_EQ(PlayingAnimations::Count(), 2u);
    root->Destroy();
}

// Whatever the order of show, hide, play, stop and length changes, an
// animation is listed at most once and stepped at most once per frame.
TEST_F(AnimationTest, MembershipIsIdempotent) {
    THolder<CAnimation> a = MakeTimeline();
    a->SetLength(0);
    a->SetPlaying(true);
    a->SetVisible(false);
    a->SetVisible(true);  // listed without the length test
    a->SetLength(1);
    a->SetPlaying(false);
    a->SetPlaying(true);   // listed again by the length test
    PlayingAnimations::Add(a);  // as the input manager does for its cursor
    a->Play();
    // One entry remains despite two length-tested listings, the listing on show and the direct
    // Add, and a 0.25 s frame advances the time by exactly 0.25.
    EXPECT_EQ(PlayingAnimations::Count(), 1u);
    Frames(1, 0.25f);
    EXPECT_EQ(a->GetTime(), 0.25f);
}

TEST_F(AnimationTest, AnimationThatLeavesAndComesBackDuringTheWalkIsSteppedOnce) {
    THolder<CAnimation> first = MakeTimeline();
    THolder<RecordingAnimator> r;
    THolder<CAnimation> second = MakeTimeline(&r);
    THolder<CAnimation> third = MakeTimeline();
    first->Play();
    second->Play();
    third->Play();
    // After `first` has been stepped, `second` hides and shows it: it goes
    // to the end of the list but must not be stepped again this frame.
    r->onUpdate = [&] {
        first->SetVisible(false);
        first->SetVisible(true);
    };
    // The hide unlists first and the show appends it behind third. first stays at 0.25 because
    // entries already stepped this frame are skipped, while third is still stepped.
    Frames(1, 0.25f);
    EXPECT_EQ(first->GetTime(), 0.25f);
    EXPECT_EQ(third->GetTime(), 0.25f);
    EXPECT_EQ(PlayingAnimations::Count(), 3u);
    r->onUpdate = nullptr;
    Frames(1, 0.25f);
    EXPECT_EQ(first->GetTime(), 0.5f);
}

TEST_F(AnimationTest, AnimationStartedDuringTheWalkIsSteppedInTheSameFrame) {
    THolder<RecordingAnimator> r;
    THolder<CAnimation> starter = MakeTimeline(&r);
    THolder<CAnimation> other = MakeTimeline();
    THolder<CAnimation> started = MakeTimeline();
    starter->Play();
    other->Play();
    // Played from the first entry's step, started is appended and reached later in the same walk.
    r->onUpdate = [&] { started->Play(); };
    Frames(1, 0.25f);
    EXPECT_EQ(started->GetTime(), 0.25f);

    // Started by the step of the last entry: first stepped next frame.
    PlayingAnimations::Clear();
    THolder<CAnimation> late = MakeTimeline();
    r->onUpdate = [&] { late->Play(); };
    // After Clear, replaying starter makes it the only entry, so late is appended after the last
    // entry has already been reached.
    starter->Stop();
    starter->Play();
    Frames(1, 0.25f);
    EXPECT_EQ(late->GetTime(), 0.0f);
    r->onUpdate = nullptr;
    Frames(1, 0.25f);
    EXPECT_EQ(late->GetTime(), 0.25f);
}

TEST_F(AnimationTest, DestroyOnStopDuringItsOwnStepLeavesTheWalkIntact) {
    THolder<CContainer> root = CContainer::Create();
    THolder<CAnimation> doomed = MakeTimeline();
    THolder<RecordingAnimator> r;
    THolder<CAnimation> after = MakeTimeline(&r);
    doomed->SetDestroyOnStop(true);
    root->AddChild(doomed);
    doomed->Play();
    after->Play();
    CAnimation* raw = doomed.Get();
    doomed = THolder<CAnimation>();  // only the parent and the list hold it now

    // On the fourth frame doomed finishes, and destroy-on-stop removes it from root and the list
    // during its own step. after is still stepped next, for four poses in all.
    Frames(4, 0.3f);
    EXPECT_EQ(finished.count, 2);  // both finished on the fourth frame
    EXPECT_EQ(r->seen.size(), 4u);  // the next entry was still stepped
    EXPECT_TRUE(root->GetChildren().empty());
    EXPECT_FALSE(PlayingAnimations::Contains(raw));
    root->Destroy();
}

TEST_F(AnimationTest, DestroyThatStopsTheNextEntryLeavesTheWalkIntact) {
    THolder<CAnimation> parent = MakeTimeline();
    THolder<CAnimation> child = MakeTimeline();
    THolder<RecordingAnimator> r;
    THolder<CAnimation> last = MakeTimeline(&r);
    parent->SetDestroyOnStop(true);
    parent->AddChild(child);
    parent->Play();
    child->Play();
    last->Play();
    // Without the test holders, parent and child are held only by the list and by their own parent
    // links.
    parent = THolder<CAnimation>();
    child = THolder<CAnimation>();

    Frames(4, 0.3f);  // the parent's stop destroys the child standing next in the list
    EXPECT_EQ(r->seen.size(), 4u);
    EXPECT_EQ(PlayingAnimations::Count(), 0u);
}

TEST_F(AnimationTest, DestroyDropsHandlersAnimatorsAndParent) {
    THolder<CContainer> root = CContainer::Create();
    THolder<CAnimation> a = MakeTimeline();
    root->AddChild(a);
    a->Play();
    // Destroy stops the animation, takes it off the list, drops its animators and finished
    // handlers, and detaches it from root.
    a->Destroy();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(PlayingAnimations::Count(), 0u);
    EXPECT_TRUE(a->GetAnimators().empty());
    EXPECT_EQ(a->GetFinishedEvent().GetCount(), 0);
    EXPECT_TRUE(root->GetChildren().empty());
}

TEST_F(AnimationTest, ClearReleasesTheListsReferences) {
    THolder<CAnimation> a = MakeTimeline();
    a->Play();
    // Playing adds one list reference, and Clear releases exactly that one.
    const int held = a->GetRefCount();
    PlayingAnimations::Clear();
    EXPECT_EQ(a->GetRefCount(), held - 1);
    EXPECT_EQ(PlayingAnimations::Count(), 0u);
}

}  // namespace
