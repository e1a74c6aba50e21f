/*
 * Exercises action classes run through a CActionWorker: timed waits, a number counter on a label,
 * tree edits, delegate calls, and waits on clicks, animations, idle workers, instances and sounds.
 * Each test builds actions, hands them to the worker with RunAction or QueueAction, steps it with
 * Update, and checks IsFinished, the worker's running list and the effects on controls,
 * animations, reference counts or the sound fake. Several tests pin down timing. An action that
 * finishes during one Update stays listed until the next Update removes it. The fixture's Note
 * methods log into calls as delegate targets, and watched and fetched feed the getter delegates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../UI/ControlFixture.h"
#include "support/SoundTestBase.h"
#include "core/actions/ActionWorker.h"
#include "core/actions/AnimationWaitAction.h"
#include "core/sound/DoPlaySoundAction.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/NullAction.h"
#include "core/actions/SetNumberAction.h"
#include "core/sound/SoundActions.h"
#include "core/actions/TreeActions.h"
#include "core/actions/WaitActions.h"
#include "core/actions/WaitClickAction.h"

using namespace Core;
using namespace Core::UI;
using CoreTest::Box;
using Platform::FrameInput;

namespace {

// Fixture whose public Note methods record each call as a string in calls, so tests can check
// order and arguments. Watched and Getter return the watched and fetched members, which lets a
// test change what a getter delegate yields between updates.
class GeneralActionsTest : public CoreTest::ControlTest {
public:
    // Delegate targets.
    void Note() { calls.push_back("note"); }
    void NoteInt(int v) { calls.push_back("int " + std::to_string(v)); }
    void NoteBool(bool v) { calls.push_back(v ? "true" : "false"); }
    void NoteBoth(std::string s, int v) { calls.push_back(s + " " + std::to_string(v)); }
    void NoteComponent(THolder<CComponent> c) { calls.push_back(c ? "component" : "none"); }
    THolder<CRefCount> Watched() { return watched; }
    THolder<CAnimation> Getter() { return fetched; }

protected:
    // Updates until the action is finished; the number of the update that finished it.
    int UpdatesToFinish(const THolder<CActionBase>& action, float dt, int limit = 100) {
        for (int i = 1; i <= limit; ++i) {
            worker.Update(dt);
            if (action->IsFinished()) return i;
        }
        return -1;
    }
    // Compares holders with the worker's list, so a finished action still counts as running until
    // the worker drops it.
    bool Running(const THolder<CActionBase>& action) const {
        for (const auto& a : worker.GetActions())
            if (a == action) return true;
        return false;
    }

    CActionWorker worker;
    std::vector<std::string> calls;
    // Returned by Watched; setting it to null is what ends the instance-exists wait.
    THolder<CRefCount> watched;
    // Returned by Getter. It is assigned only after the getter-based wait is built, which shows
    // that the fetch happens when the action starts.
    THolder<CAnimation> fetched;
};

TEST_F(GeneralActionsTest, WaitsFinishInTheUpdateTheirTimeRunsOut) {
    // A zero-length wait is done on its first update, but the worker takes it out only on the pass
    // after.
    auto zero = worker.RunAction(CWaitAction::Create(0));
    worker.Update(0.1f);
    EXPECT_TRUE(zero->IsFinished());
    EXPECT_TRUE(Running(zero));  // removed one pass later
    worker.Update(0.1f);
    EXPECT_FALSE(Running(zero));

    auto second = worker.RunAction(CWaitAction::Create(1.0f));
    // 1 s stepped by 0.4: time reaches 0.4, 0.8, then 1.2, so the third update ends it.
    EXPECT_EQ(UpdatesToFinish(second, 0.4f), 3);
}

TEST_F(GeneralActionsTest, CounterRisesEachFrameAndEndsOnItsTarget) {
    auto label = CLabel::CreateEmpty();
    // Counts from 0 to 1000 over 2 s and writes each value into the label through the {0} format.
    auto counter = worker.RunAction(CSetNumberAction::Create(label, 0, 1000, 2.0f, L"{0}"));
    std::vector<long> shown;
    while (!counter->IsFinished()) {
        worker.Update(0.3f);
        shown.push_back(std::stol(label->GetText()));
    }
    // Steps of 0.3 s reach 2.1 s on the seventh update. The first shows 0.3 / 2 × 1000 = 150, and
    // the last is held at the target.
    ASSERT_EQ(shown.size(), 7u);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]);
    EXPECT_EQ(shown.front(), 150);
    EXPECT_EQ(shown.back(), 1000);

    // Cleared half way, it shows its final value; the format keeps its text.
    auto other = worker.RunAction(CSetNumberAction::Create(label, -5, 1000, 2.0f, L"Score: {0} pts"));
    // Half of 2 s: -5 + 1005 × 0.5 = 497.5, shown as 497.
    worker.Update(1.0f);
    EXPECT_EQ(label->GetText(), L"Score: 497 pts");
    // Clear ends the counter early, yet it still writes its target of 1000 into the label.
    worker.Clear();
    EXPECT_EQ(label->GetText(), L"Score: 1000 pts");

    // No duration: the target at once.
    worker.RunAction(CSetNumberAction::Create(label, 3, 9, 0.0f, L"{0}"));
    // Zero duration jumps straight to 9, even on an update of 0 s.
    worker.Update(0.0f);
    EXPECT_EQ(label->GetText(), L"9");
}

TEST_F(GeneralActionsTest, TreeActionsFinishInStart) {
    auto container = CContainer::Create();
    auto child = CContainer::Create();
    auto grandchild = Box::Create(0, 0, 1, 1);
    child->AddChild(grandchild);

    // With a null container the add finishes during start and changes nothing.
    auto noContainer = worker.RunAction(CAddComponentAction::Create(child, nullptr));
    EXPECT_TRUE(noContainer->IsFinished());
    EXPECT_TRUE(container->GetChildren().empty());

    // Queued actions run in order. The add completes without an Update, and the hide that follows
    // makes the grandchild report itself invisible through its parent.
    auto add = worker.QueueAction(CAddComponentAction::Create(child, container));
    auto hide = worker.QueueAction(CSetVisibleAction::Create(child, false));
    EXPECT_TRUE(add->IsFinished());
    EXPECT_EQ(child->GetParent(), container);
    EXPECT_FALSE(grandchild->IsVisible());

    // Removal without destroy keeps the child's own subtree attached.
    worker.RunAction(CRemoveComponentAction::Create(child, container, false));
    EXPECT_TRUE(container->GetChildren().empty());
    EXPECT_EQ(grandchild->GetParent(), child);  // not destroyed

    container->AddChild(child);
    // With destroy set, the child's children are detached as well.
    worker.RunAction(CRemoveComponentAction::Create(child, container, true));
    EXPECT_TRUE(container->GetChildren().empty());
    EXPECT_FALSE(grandchild->GetParent());  // destroyed
    EXPECT_TRUE(child->GetChildren().empty());

    auto doomed = CContainer::Create();
    doomed->AddChild(Box::Create(0, 0, 1, 1));
    container->AddChild(doomed);
    // The delete action detaches the container from its parent, empties it and releases its own
    // reference.
    auto deletion = worker.RunAction(CreateDeleteAction(doomed));
    EXPECT_TRUE(deletion->IsFinished());
    EXPECT_TRUE(container->GetChildren().empty());
    EXPECT_TRUE(doomed->GetChildren().empty());
    EXPECT_EQ(doomed->GetRefCount(), 1);  // the action let go

    EXPECT_TRUE(worker.RunAction(CreateNullAction())->IsFinished());
}

TEST_F(GeneralActionsTest, ExecuteActionsCallTheirDelegatesOnceInTheirFirstUpdate) {
    // Covers each delegate form: no argument, one deduced argument, an explicit template argument,
    // two arguments, a held component, and an empty delegate holder.
    auto none = worker.RunAction(CreateExecuteAction(MakeDelegate(this, &GeneralActionsTest::Note)));
    auto one = worker.RunAction(CreateExecuteAction(MakeDelegate(this, &GeneralActionsTest::NoteInt), 7));
    auto named = worker.RunAction(CreateExecuteAction<bool>(MakeDelegate(this, &GeneralActionsTest::NoteBool), true));
    auto two = worker.RunAction(
        CreateExecuteAction(MakeDelegate(this, &GeneralActionsTest::NoteBoth), std::string("pair"), 2));
    THolder<Box> box = Box::Create(0, 0, 1, 1);
    auto held = worker.RunAction(
        CreateExecuteAction(MakeDelegate(this, &GeneralActionsTest::NoteComponent), THolder<CComponent>(box)));
    auto empty = worker.RunAction(CreateExecuteAction(THolder<IDelegate0<void>>()));
    // Nothing is called before the first Update. The box has two holders: the test's and the
    // action's stored argument.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(box->GetRefCount(), 2);  // the action keeps its argument

    // One update calls each delegate once, in the order the actions were run. The empty delegate
    // adds no entry but still finishes.
    worker.Update(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"note", "int 7", "true", "pair 2", "component"}));
    for (const auto& a : {none, one, named, two, held, empty}) EXPECT_TRUE(a->IsFinished());
    // A second update calls nothing more, and the worker has dropped every finished action.
    worker.Update(0.1f);
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_TRUE(worker.GetActions().empty());
}

TEST_F(GeneralActionsTest, ClickWaitTakesItsHandlerBackInsideTheClick) {
    auto control = MakeControl();
    int references = control->GetRefCount();
    // The wait subscribes one handler to the control's click event.
    auto wait = worker.RunAction(CWaitClickAction::Create(control));
    EXPECT_EQ(control->GetClickEvent().GetCount(), 1);
    // Three frames at (100, 100), each followed by a worker update, leave the wait open because no
    // click reached it.
    for (int i = 0; i < 3; ++i) {
        Frame(control, At(100, 100));
        worker.Update(0.1f);
    }
    EXPECT_FALSE(wait->IsFinished());

    // A press and release at (50, 50) clicks the control. The wait finishes and unsubscribes
    // inside that click handling, before any worker update.
    Frame(control, FrameInput().Mouse(50, 50).Press(1).Release(1));
    EXPECT_TRUE(wait->IsFinished());
    EXPECT_EQ(control->GetClickEvent().GetCount(), 0);
    worker.Update(0.1f);
    EXPECT_FALSE(Running(wait));
    EXPECT_EQ(control->GetRefCount(), references);  // the action let go of the control
    control->Destroy();
}

TEST_F(GeneralActionsTest, ClearingAClickWaitUnsubscribesIt) {
    auto control = MakeControl();
    {
        // Cleared before any click, the wait is removed unfinished.
        auto wait = worker.RunAction(CWaitClickAction::Create(control));
        worker.Clear();
        EXPECT_FALSE(wait->IsFinished());
    }
    // After the scope ends, the handler count is zero, so the later click calls nothing.
    EXPECT_EQ(control->GetClickEvent().GetCount(), 0);
    Frame(control, FrameInput().Mouse(50, 50).Press(1).Release(1));  // reaches no removed action
    control->Destroy();
}

TEST_F(GeneralActionsTest, AnimationWaitPlaysTheAnimationUnlessStartDelegatesDoIt) {
    auto animation = CAnimation::Create();
    animation->SetLength(1.0f);
    animation->SetRangeEnd(1.0f);
    animation->SetSpeed(2.0f);
    animation->SetVisible(false);
    // Without a start delegate the action shows and plays the animation itself and turns on
    // ping-pong and destroy-on-stop. The speed reads 1 afterwards, although 2 was set.
    auto wait = worker.RunAction(CAnimationWaitAction::Create(animation, nullptr, true, true, 0.5f));
    EXPECT_TRUE(animation->IsVisible());
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_EQ(animation->GetSpeed(), 1.0f);
    EXPECT_TRUE(animation->IsPingPong());
    EXPECT_TRUE(animation->IsDestroyOnStop());
    worker.Update(0.1f);
    EXPECT_FALSE(wait->IsFinished());
    // The wait ends on the update after the animation stops.
    animation->Stop();
    worker.Update(0.1f);
    EXPECT_TRUE(wait->IsFinished());

    auto other = CAnimation::Create();
    other->SetVisible(false);
    // With a start delegate, the delegate runs instead. The animation is only shown, not played,
    // and none of the flags are set on it.
    worker.RunAction(CAnimationWaitAction::Create(other, MakeDelegate(this, &GeneralActionsTest::Note), true,
                                                  true, 0.5f));
    EXPECT_EQ(calls, std::vector<std::string>{"note"});
    EXPECT_TRUE(other->IsVisible());
    EXPECT_FALSE(other->IsPlaying());
    EXPECT_FALSE(other->IsPingPong());
    EXPECT_FALSE(other->IsDestroyOnStop());
    EXPECT_EQ(other->GetSpeed(), 1.0f);

    // From a getter: the animation is fetched when the action starts.
    auto fromGetter = CAnimationWaitAction::CreateFromGetter(MakeDelegate(this, &GeneralActionsTest::Getter),
                                                             nullptr, false, false, 1.0f);
    // fetched is assigned after the action is built. The getter is read only on RunAction, so this
    // animation is the one played.
    fetched = CAnimation::Create();
    fetched->SetLength(1.0f);
    fetched->SetRangeEnd(1.0f);
    worker.RunAction(fromGetter);
    EXPECT_TRUE(fetched->IsPlaying());
    // Stopping takes it out of the playing list before the test ends.
    fetched->Stop();
    other->Destroy();
}

TEST_F(GeneralActionsTest, IdleWaitFinishesOnceEverythingElseOnItsWorkerIsGone) {
    // Behind the wait in the running list: the same pass that removes it.
    auto wait = worker.RunAction(CWaitAction::Create(1.0f));
    // Watches its own worker while sitting in that worker's list, yet it still finishes.
    auto idle = worker.RunAction(CActionsWaitAction::Create(&worker));
    EXPECT_EQ(UpdatesToFinish(idle, 0.5f), 3);  // the wait finishes in 2, is removed in 3
    worker.Clear();

    // Before it: one pass later.
    auto first = worker.RunAction(CActionsWaitAction::Create(&worker));
    worker.RunAction(CWaitAction::Create(1.0f));
    // The wait finishes in update 2 and is removed in 3. The idle wait, earlier in the list, sees
    // it gone only in update 4.
    EXPECT_EQ(UpdatesToFinish(first, 0.5f), 4);
    worker.Clear();

    // Watching another worker; an assert action keeps it busy for ever.
    CActionWorker other;
    // The assert action never finishes, so ten one-second updates leave the watcher waiting.
    auto busy = other.RunAction(CAssertAction::Create("never"));
    auto watcher = worker.RunAction(CActionsWaitAction::Create(&other));
    EXPECT_EQ(UpdatesToFinish(watcher, 1.0f, 10), -1);
    // Clearing the other worker empties its list, and the watcher finishes on its next update. The
    // cleared assert action itself stays unfinished.
    other.Clear();
    EXPECT_EQ(UpdatesToFinish(watcher, 1.0f), 1);
    EXPECT_FALSE(busy->IsFinished());
}

TEST_F(GeneralActionsTest, InstanceWaitFinishesWhenItsGetterGivesNothing) {
    watched = THolder<CRefCount>(Box::Create(0, 0, 1, 1).Get());
    // Finishes on the first update in which the getter returns null.
    auto wait = worker.RunAction(CInstanceExistsWaitAction::Create(MakeDelegate(this, &GeneralActionsTest::Watched)));
    worker.Update(0.1f);
    EXPECT_FALSE(wait->IsFinished());
    watched = nullptr;
    worker.Update(0.1f);
    EXPECT_TRUE(wait->IsFinished());

    // A null getter delegate counts as nothing existing, so the wait is done on the first update.
    auto blind = worker.RunAction(CInstanceExistsWaitAction::Create(nullptr));
    EXPECT_EQ(UpdatesToFinish(blind, 0.1f), 1);
}

// Uses the sound fixture, which provides Sound(), the channel fake and Pass.
class PlaySoundActionTest : public TestSupport::SoundTestBase {};

TEST_F(PlaySoundActionTest, WithoutWaitItFinishesInStartWhileTheSoundGoesOn) {
    CActionWorker worker;
    // With the wait flag off, the action starts the sound and finishes at once, while the sound
    // system keeps one play action and the sound keeps playing.
    auto action = worker.RunAction(CDoPlaySoundAction::Create(2, "btnOver", false, 0.0f, false));
    EXPECT_TRUE(action->IsFinished());
    ASSERT_EQ(Sound().GetActions().size(), 1u);
    EXPECT_TRUE(Sound().IsPlaying("btnOver"));
}

TEST_F(PlaySoundActionTest, WithWaitItFinishesOnceTheSoundSystemDroppedTheSound) {
    CActionWorker worker;
    // With the wait flag on and group 1, the action stays open, and the play action created by the
    // sound system reports a channel in group 1.
    auto action = worker.RunAction(CDoPlaySoundAction::Create(1, "btnOver", false, 0.0f, true));
    EXPECT_FALSE(action->IsFinished());
    auto play = HolderDynamicCast<CActionsPlaySound>(Sound().GetActions().front());
    ASSERT_TRUE(play);
    EXPECT_EQ(fake->Channels().at(play->GetChannel()).group, 1);
    // The channel is ended in the fake. After the first Pass and worker update the action is still
    // open; after the second pair it finishes.
    fake->End(play->GetChannel());
    // The application advances the sound system first, then the screens.
    Pass(0.1f);
    worker.Update(0.1f);
    EXPECT_FALSE(action->IsFinished());
    Pass(0.1f);
    worker.Update(0.1f);
    EXPECT_TRUE(action->IsFinished());
}

}  // namespace
