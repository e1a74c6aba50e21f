/*
 * Drives the transition queue through its request kinds (replace with a new screen, switch between
 * screens, open a new one, close, clear) and checks the journal, which screens are enabled and
 * where effect covers live, frame by frame. Each test makes one or more queue requests, then steps
 * frames with Frame, Frames or FramesUntil and compares event order and timing. PhaseHook attaches
 * test code to an effect's out and in finishing events, so state can be sampled at the moment a
 * phase ends. Timing is checked at 1/60 s frames, and in the first test also at 1/20 s.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TransitionFixture.h"
#include "core/tree/Scene.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/RubberEffect.h"

using namespace Core;
using namespace TransitionTest;
using Events = std::vector<std::string>;

namespace {

// One frame at 60 frames per second, about 0.0167 s; a one-second phase takes 60 of these.
constexpr float Frame60 = 1.0f / 60;

// Runs test code when an effect's phase ends, after the transition's own
// handler has run.
class PhaseHook {
public:
    // The delegates are added at construction, so a hook built after the queue request is still
    // called; onIn defaults to empty, which In skips.
    PhaseHook(CTransitionEffect& effect, std::function<void()> onOut, std::function<void()> onIn = {})
        : m_onOut(std::move(onOut)), m_onIn(std::move(onIn)) {
        effect.GetOutFinishedEvent().Add(MakeDelegate(this, &PhaseHook::Out));
        effect.GetInFinishedEvent().Add(MakeDelegate(this, &PhaseHook::In));
    }
    void Out() {
        if (m_onOut) m_onOut();
    }
    void In() {
        if (m_onIn) m_onIn();
    }

private:
    // Either may be empty; Out and In test before calling.
    std::function<void()> m_onOut, m_onIn;
};

class TransitionQueueTest : public TransitionTestBase {
protected:
    // Starts each loop pass from a blank journal at frame 0, so FrameOf values count from this
    // pass's request.
    void Restart() {
        journal.entries.clear();
        journal.frame = 0;
    }
    int Plays() { return sound.Fake().Count("Play"); }
    // The channel with the highest key is read; its sample number, counted from 1, indexes
    // LoadedPaths, so sample 1 names the first path loaded, and at() throws if the number is past
    // the list.
    const std::string& LastSoundPath() {
        return sound.Fake().LoadedPaths().at(
            static_cast<size_t>(sound.Fake().Channels().rbegin()->second.sample - 1));
    }
};

TEST_F(TransitionQueueTest, ReplaceWithNewCoversTheOldScreenAndUncoversTheNewOneInOneSecond) {
    // Runs the whole check at 60 and at 20 frames per second: the 0.5 s out phase ends near frame
    // 30 or frame 10, and the new screen shows near frame 60 or frame 20.
    for (float dt : {Frame60, 1.0f / 20}) {
        SCOPED_TRACE(testing::Message() << "frames of " << dt << " s");
        Restart();
        auto old = Open("old");
        auto factory = ScreenFactory<>::Make("new");
        auto fade = CFadeEffect::Create();
        const THolder<CSprite> cover = fade->GetCover();
        // The old screen is disabled inside this call, yet nothing is journaled until frames run.
        Queue().ReplaceWithNew(old, factory, fade, true);
        float coverAtOut = -1;
        bool newDisabledAtOut = false;
        // Samples when the out phase ends: the cover must be fully opaque and the new screen
        // already made but still disabled.
        PhaseHook hook(*fade, [&] {
            coverAtOut = cover->GetAlpha();
            newDisabledAtOut = factory->made && !factory->made->IsEnabled();
        });
        EXPECT_FALSE(old->IsEnabled());
        EXPECT_TRUE(journal.entries.empty());

        const int shown = FramesUntil("new.shown", dt);
        ExpectAt(journal.FrameOf("old.hidden"), dt, 0.5, 1);
        EXPECT_EQ(coverAtOut, 1.0f);
        EXPECT_TRUE(newDisabledAtOut);
        EXPECT_EQ(journal.Events(), (Events{"old.hidden", "old.destroy", "new.create", "new.shown"}));
        ExpectAt(shown, dt, 1.0, 2);
        EXPECT_TRUE(factory->made->IsEnabled());
        EXPECT_FALSE(old->GetScene());
        EXPECT_EQ(Manager().GetScreenCount(), 1u);

        // The transition ends in the next update: the cover goes and the
        // effect no longer calls back into it.
        Frame(dt);
        EXPECT_FALSE(cover->GetScene());
        EXPECT_TRUE(factory->made->GetScene()->GetDrawables().empty());
        EXPECT_EQ(fade->GetInFinishedEvent().GetCount(), 1);  // the hook's alone
        EXPECT_EQ(fade->GetOutFinishedEvent().GetCount(), 1);
        // Destroys the new screen so the next pass starts without screens from this one.
        factory->made->Destroy();
    }
}

TEST_F(TransitionQueueTest, ASecondRequestOfTheSameFrameDisablesAtOnceButAnimatesOnlyAfterTheFirst) {
    auto a = Open("a");
    auto c = Open("c");
    auto toB = ScreenFactory<>::Make("b");
    auto toD = ScreenFactory<>::Make("d");
    auto second = CFadeEffect::Create();
    const THolder<CSprite> secondCover = second->GetCover();

    // Both requests come in the same frame; the second must disable c at once even though its
    // effect waits.
    Queue().ReplaceWithNew(a, toB, CFadeEffect::Create(), true);
    Queue().ReplaceWithNew(c, toD, second, true);
    EXPECT_FALSE(a->IsEnabled());
    EXPECT_FALSE(c->IsEnabled());

    int firstCovered = -1;
    // Bounded at 400 frames so a stalled queue fails the checks instead of looping; firstCovered
    // is the first frame the second cover is visible at all.
    while (journal.FrameOf("d.shown") < 0 && journal.frame < 400) {
        Frame(Frame60);
        if (firstCovered < 0 && secondCover->GetAlpha() > 0) firstCovered = journal.frame;
    }
    const int bShown = journal.FrameOf("b.shown");
    ASSERT_GT(bShown, 0);
    // The second cover stays clear until after b shows, so the second transition waits for the
    // first to end.
    EXPECT_GT(firstCovered, bShown);
    EXPECT_EQ(journal.Events(), (Events{"a.hidden", "a.destroy", "b.create", "b.shown", "c.hidden", "c.destroy",
                                        "d.create", "d.shown"}));
    // d shows about one second (60 frames) after b, the length of the second fade alone.
    ExpectAt(journal.FrameOf("d.shown") - bShown, Frame60, 1.0, 3);
}

TEST_F(TransitionQueueTest, ClosingADialogShowsItsOwnerInTheFrameOfTheDialogsHiddenEvent) {
    auto owner = Open("owner");
    auto dialog = OpenChild("dialog", owner);
    // The owner is disabled while its dialog is up, as an opener is.
    owner->SetEnabled(false);

    // Rubber effect with an out phase only, 0.6 s long; its sound plays inside the request, so
    // Plays is already 1 before any frame.
    Queue().SwitchTo(dialog, owner, CRubberEffect::Create(true, false, 0.6f, true), true, false);
    EXPECT_FALSE(dialog->IsEnabled());
    EXPECT_FALSE(owner->IsEnabled());
    EXPECT_EQ(Plays(), 1);
    EXPECT_TRUE(LastSoundPath().ends_with("Popups out.ogg")) << LastSoundPath();

    const int shown = FramesUntil("owner.shown", Frame60);
    EXPECT_EQ(journal.Events(), (Events{"dialog.hidden", "dialog.destroy", "owner.shown"}));
    // With no in phase for the owner, the dialog's hidden event and the owner's shown event land
    // in the same frame, near frame 36 (0.6 s at 60 per second).
    EXPECT_EQ(journal.FrameOf("dialog.hidden"), shown);
    ExpectAt(shown, Frame60, 0.6, 2);
    EXPECT_TRUE(owner->IsEnabled());
    EXPECT_EQ(Manager().GetScreenCount(), 1u);
    EXPECT_EQ(Device().GetLayers().size(), 1u);  // the owner's scene stays
}

TEST_F(TransitionQueueTest, OpeningADialogPopsItInAtTheRequestWhileItsOpenerStaysDisabled) {
    auto opener = Open("opener");
    auto dialog = OpenChild("dialog", opener);

    // In phase only: the dialog is at zero alpha within the request call, and both screens are
    // disabled.
    Queue().SwitchTo(opener, dialog, CRubberEffect::Create(false, true, 0.6f, true), false, false);
    EXPECT_FALSE(opener->IsEnabled());
    EXPECT_FALSE(dialog->IsEnabled());
    EXPECT_EQ(dialog->GetAlpha(), 0.0f);  // the in phase began at the request
    EXPECT_EQ(Plays(), 1);

    const int shown = FramesUntil("dialog.shown", Frame60);
    ExpectAt(shown, Frame60, 0.6, 2);
    EXPECT_EQ(journal.Events(), (Events{"dialog.shown"}));
    EXPECT_TRUE(dialog->IsEnabled());
    EXPECT_EQ(dialog->GetScale(), Vector2(1, 1));
    EXPECT_EQ(dialog->GetAlpha(), 1.0f);
    // Half a second more shows that enabling the dialog leaves its opener disabled.
    Frames(30, Frame60);
    EXPECT_FALSE(opener->IsEnabled());
}

TEST_F(TransitionQueueTest, ADialogClosedWhileItPopsInIsNeverShownNorEnabled) {
    auto opener = Open("opener");
    auto dialog = OpenChild("dialog", opener);
    Queue().SwitchTo(opener, dialog, CRubberEffect::Create(false, true, 0.6f, true), false, false);
    // Ten frames is about 0.17 s, well inside the 0.6 s pop-in.
    Frames(10, Frame60);
    // Closing every screen mid-animation must keep the in phase from enabling or announcing the
    // dialog.
    Manager().CloseAll();
    Frames(60, Frame60);
    EXPECT_EQ(journal.Count("dialog.shown"), 0);
    EXPECT_FALSE(dialog->IsEnabled());
}

TEST_F(TransitionQueueTest, APopUpThatAClosingDialogsOpenerRequestsKeepsTheOpenerDisabled) {
    // The opener answers the first dialog's close with a second dialog: the
    // close then shows (enables) the opener, which must be disabled again
    // while the second dialog is up.
    struct Answer {
        // Runs from the first dialog's destroy event, during the close transition, and queues a
        // pop-in of a second dialog for the same opener.
        void OnClosed(THolder<UI::CControlBase>) {
            second = UI::CreateChildScreen<Dialog>(opener);
            second->name = "second";
            CTransitionQueue::Instance().SwitchTo(opener, second, CRubberEffect::Create(false, true, 0.6f, true),
                                                  false, false);
        }
        THolder<Screen> opener;
        THolder<Dialog> second;
    } answer;
    answer.opener = Open("opener");
    auto first = OpenChild("first", answer.opener);
    first->GetDestroyEvent().Add(MakeDelegate(&answer, &Answer::OnClosed));
    answer.opener->SetEnabled(false);

    // The close shows the opener and, through Answer, requests the second dialog; once both finish
    // the opener must be disabled again.
    Queue().SwitchTo(first, answer.opener, CRubberEffect::Create(true, false, 0.6f, true), true, false);
    FramesUntil("opener.shown", Frame60);
    ASSERT_TRUE(answer.second);
    FramesUntil("second.shown", Frame60);
    EXPECT_TRUE(answer.second->IsEnabled());
    EXPECT_FALSE(answer.opener->IsEnabled());
}

TEST_F(TransitionQueueTest, SwitchToNewMakesTheDialogAsItsOwnersChildAtTheRequest) {
    auto menu = Open("menu");
    auto options = ScreenFactory<Dialog>::Make("options");

    // The factory runs inside the request, so made is set before any frame; the dialog lands in
    // the owner's scene at layer 10000, and both screens start disabled.
    Queue().SwitchToNew(menu, options, menu, CRubberEffect::Create(false, true, 0.6f, true), false);
    ASSERT_TRUE(options->made);
    EXPECT_EQ(options->made->GetOwnerScreen(), menu);
    EXPECT_EQ(options->made->GetScene(), menu->GetScene());
    EXPECT_EQ(options->made->GetLayer(), 10000);
    EXPECT_FALSE(options->made->IsEnabled());
    EXPECT_FALSE(menu->IsEnabled());

    ExpectAt(FramesUntil("options.shown", Frame60), Frame60, 0.6, 2);
    EXPECT_EQ(journal.Count("options.create"), 1);
    EXPECT_TRUE(options->made->IsEnabled());
    EXPECT_FALSE(menu->IsEnabled());
}

TEST_F(TransitionQueueTest, OpenNewMakesTheScreenInsideTheCallAndUncoversIt) {
    auto factory = ScreenFactory<>::Make("splash");
    auto fade = CFadeEffect::Create();

    Queue().OpenNew(factory, fade);
    ASSERT_TRUE(factory->made);
    EXPECT_EQ(Manager().GetScreenCount(), 1u);
    EXPECT_FALSE(factory->made->IsEnabled());
    EXPECT_EQ(fade->GetCover()->GetScene(), factory->made->GetScene());
    EXPECT_EQ(fade->GetCover()->GetAlpha(), 0.0f);  // clear until the first update

    Frame(Frame60);
    // One 1/60 s update takes the cover above 0.9 alpha; it then uncovers, with the screen shown
    // about 0.5 s (30 frames) in.
    EXPECT_GT(fade->GetCover()->GetAlpha(), 0.9f);
    ExpectAt(FramesUntil("splash.shown", Frame60), Frame60, 0.5, 1);
    EXPECT_EQ(journal.Events(), (Events{"splash.create", "splash.shown"}));
    EXPECT_TRUE(factory->made->IsEnabled());
}

TEST_F(TransitionQueueTest, SwitchingToAHiddenScreenShowsItOnlyUnderTheOpaqueCover) {
    auto a = Open("a");
    auto b = Open("b");
    auto fade = CFadeEffect::Create();
    // Both screens already exist; b must stay at zero alpha through the out phase and reach full
    // alpha only under the opaque cover.
    Queue().SwitchTo(a, b, fade, true, true);
    float bAlphaAtOut = -1;
    PhaseHook hook(*fade, [&] { bAlphaAtOut = b->GetAlpha(); });
    EXPECT_EQ(b->GetAlpha(), 0.0f);
    EXPECT_FALSE(b->IsEnabled());
    // 20 frames is about 0.33 s, still inside the out phase.
    Frames(20, Frame60);
    EXPECT_EQ(b->GetAlpha(), 0.0f);

    ExpectAt(FramesUntil("b.shown", Frame60), Frame60, 1.0, 2);
    EXPECT_EQ(bAlphaAtOut, 1.0f);
    EXPECT_EQ(journal.Events(), (Events{"a.hidden", "a.destroy", "b.shown"}));
    EXPECT_TRUE(b->IsEnabled());
}

TEST_F(TransitionQueueTest, CloseCoversTheScreenAndDestroysItOnlyWhenAsked) {
    // The cover runs either way; only the destroy flag decides whether the screen is hidden and
    // destroyed or just left disabled.
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(testing::Message() << "destroy " << destroy);
        Restart();
        auto screen = Open("screen");
        auto fade = CFadeEffect::Create();
        const THolder<CSprite> cover = fade->GetCover();
        THolder<CScene> scene = screen->GetScene();

        Queue().Close(screen, fade, destroy);
        EXPECT_FALSE(screen->IsEnabled());
        // 30 frames is 0.5 s: the cover has reached full alpha.
        Frames(30, Frame60);
        EXPECT_EQ(cover->GetAlpha(), 1.0f);
        Frames(3, Frame60);
        // The transition is over and its cover gone.
        EXPECT_FALSE(cover->GetScene());
        EXPECT_TRUE(scene->GetDrawables().empty());
        if (destroy) {
            EXPECT_EQ(journal.Events(), (Events{"screen.hidden", "screen.destroy"}));
            EXPECT_EQ(Manager().GetScreenCount(), 0u);
        } else {
            EXPECT_TRUE(journal.entries.empty());
            // A second more shows nothing re-enables a kept screen.
            Frames(60, Frame60);
            EXPECT_FALSE(screen->IsEnabled());
            EXPECT_EQ(Manager().GetScreenCount(), 1u);
            // Destroyed by hand so the next pass starts without screens.
            screen->Destroy();
        }
    }
}

TEST_F(TransitionQueueTest, ClearDuringAFadeRemovesTheCoversAtOnceAndLeavesTheScreensAsTheyAre) {
    auto a = Open("a");
    auto c = Open("c");
    auto toB = ScreenFactory<>::Make("b");
    auto running = CFadeEffect::Create();
    auto waiting = CFadeEffect::Create();
    const THolder<CSprite> runningCover = running->GetCover();
    const THolder<CSprite> waitingCover = waiting->GetCover();
    Queue().ReplaceWithNew(a, toB, running, true);
    // Queued behind the first request; after 10 frames both covers are already in their scenes,
    // the waiting one too.
    Queue().Close(c, waiting, true);
    Frames(10, Frame60);
    ASSERT_TRUE(runningCover->GetScene());
    ASSERT_TRUE(waitingCover->GetScene());

    // Clear removes both covers within the call and drops the pending work: b is never made, a and
    // c stay disabled, and two seconds pass with no journal entries.
    Queue().Clear();
    EXPECT_FALSE(runningCover->GetScene());
    EXPECT_FALSE(waitingCover->GetScene());
    Frames(120, Frame60);
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_FALSE(toB->made);
    EXPECT_FALSE(a->IsEnabled());
    EXPECT_FALSE(c->IsEnabled());
    EXPECT_EQ(Manager().GetScreenCount(), 2u);

    // Nothing is left waiting in the queue.
    const int start = journal.frame;
    // A new close runs from its own request: c is hidden about 0.5 s (30 frames) after start.
    Queue().Close(c, CFadeEffect::Create(), true);
    ExpectAt(FramesUntil("c.hidden", Frame60) - start, Frame60, 0.5, 1);
}

TEST_F(TransitionQueueTest, RequestsThatCannotAnimateFinishAtOnceWithADiagnostic) {
    // Nothing to leave or show.
    Queue().SwitchTo(nullptr, nullptr, CFadeEffect::Create(), false, false);
    // Exactly one diagnostic naming CTransitionQueue is logged for that request.
    EXPECT_EQ(debug.Count("CTransitionQueue"), 1);

    // No effect: the screens change places at the request.
    auto a = Open("a");
    auto toB = ScreenFactory<>::Make("b");
    // Without an effect the swap happens inside the call: all four events are journaled before any
    // frame, with a second diagnostic.
    Queue().ReplaceWithNew(a, toB, nullptr, true);
    EXPECT_EQ(debug.Count("CTransitionQueue"), 2);
    EXPECT_EQ(journal.Events(), (Events{"a.hidden", "a.destroy", "b.create", "b.shown"}));
    ASSERT_TRUE(toB->made);
    EXPECT_TRUE(toB->made->IsEnabled());

    // A factory that makes no screen: the transition still ends, cover and all.
    auto fade = CFadeEffect::Create();
    const THolder<CSprite> cover = fade->GetCover();
    // NoScreenFactory makes no screen; b is still hidden and destroyed at the end of the 0.5 s out
    // phase, and the made-no-screen diagnostic is logged once.
    Queue().ReplaceWithNew(toB->made, THolder<IContainerR>(new NoScreenFactory), fade, true);
    ExpectAt(FramesUntil("b.destroy", Frame60), Frame60, 0.5, 1);
    EXPECT_EQ(debug.Count("made no screen"), 1);
    // Two frames later the cover is gone, so the transition did end.
    Frames(2, Frame60);
    EXPECT_FALSE(cover->GetScene());

    // None of them holds up a later request.
    auto c = Open("c");
    const int start = journal.frame;
    // Timed from start as in the Clear test, to show nothing is left queued.
    Queue().Close(c, CFadeEffect::Create(), true);
    ExpectAt(FramesUntil("c.hidden", Frame60) - start, Frame60, 0.5, 1);
}

}  // namespace
