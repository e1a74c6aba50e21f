/*
 * Exercises the screen manager and screen types: the order of input and update in a frame, screens
 * closing or opening in the middle of a frame, CloseAll, scene and device-layer ownership, dialogs
 * that share their opener's scene and report a result, factories, key and character routing, show
 * and hide events, and frozen actions. Logged wraps any screen base so that each override writes a
 * named line into the test's log through g_log. SetUp points g_log at the fixture's log, and
 * TearDown clears it only after closing every screen. AppFrame models one application frame:
 * BeginFrame feeds the input manager, then the manager updates the screens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ControlFixture.h"
#include "support/LiveCounter.h"
#include "core/tree/Scene.h"
#include "core/UI/CreateScreen.h"
#include "core/UI/DialogScreen.h"
#include "core/UI/ScreenManager.h"
#include "core/actions/WaitActions.h"

using namespace Core;
using namespace Core::UI;
using CoreTest::Box;
using CoreTest::Log;
using Platform::FrameInput;

namespace {

// Stays null outside a test, so Write calls from screens destroyed after TearDown record nothing.
Log* g_log = nullptr;

void Write(const std::string& line) {
    if (g_log) g_log->push_back(line);
}

// A screen that writes its calls into the test's log.
template <class Base>
class Logged : public Base, public CoreTest::Counted {
public:
    // The line is logged before the base runs and onInput runs after it, so a test hook that
    // destroys or opens screens acts in the middle of the manager's pass.
    void HandleInput(const Vector2& mouse) override {
        Write(name + ".input");
        Base::HandleInput(mouse);
        if (onInput) onInput();
    }
    void UpdateTree(const float& dt) override {
        Write(name + ".update");
        Base::UpdateTree(dt);
    }
    // onDestroy runs after the base Destroy, so a screen it opens is one that a CloseAll already
    // in progress must still reach.
    void Destroy() override {
        Write(name + ".destroy");
        Base::Destroy();
        if (onDestroy) onDestroy();
    }
    void OnKey(Input::Key key) override { Write(name + ".key " + std::to_string(key)); }
    void OnChar(wchar_t c) override { Write(name + ".char " + static_cast<char>(c)); }
    // Logs the closed dialog's result as a number, or -1 when the closed control is not a
    // CDialogScreen<DialogResult>, then re-enables this screen, which the dialog tests disabled
    // while the dialog was open.
    void OnScreenClosed(THolder<CControlBase> closed) override {
        auto dialog = HolderDynamicCast<CDialogScreen<DialogResult>>(closed);
        Write(name + ".closed " + std::to_string(dialog ? dialog->GetResult() : -1));
        Base::SetEnabled(true);
    }

    std::string name;
    std::function<void()> onInput, onDestroy;
};

using Screen = Logged<CScreenBase>;
using Dialog = Logged<CDialogScreen<DialogResult>>;

// Returns either a Logged screen or a plain container; with the second, CreateScreen yields an
// empty holder and opens nothing.
class ScreenFactory : public IContainerR {
public:
    explicit ScreenFactory(bool makesScreen = true) : m_makesScreen(makesScreen) {}
    THolder<CContainer> Create() override {
        if (m_makesScreen) return THolder<CContainer>(new Screen);
        return CContainer::Create();
    }

private:
    bool m_makesScreen;
};

class ScreenTest : public CoreTest::ControlTest {
public:
    void Shown(THolder<CControlBase>) { Write("shown"); }
    void Hidden(THolder<CControlBase>) { Write("hidden"); }

protected:
    // g_log is set after the base SetUp so that the base setup writes nothing into this log.
    void SetUp() override {
        CoreTest::ControlTest::SetUp();
        g_log = &log;
    }
    // CloseAll runs while g_log still points at the log, so destroy lines from the closing are
    // still recorded.
    void TearDown() override {
        Manager().CloseAll();
        g_log = nullptr;
        CoreTest::ControlTest::TearDown();
    }

    static CScreenManager& Manager() { return CScreenManager::Instance(); }

    template <class T = Screen>
    THolder<T> Open(const std::string& name) {
        // The screen is created, and OnCreate and Init have run, before the name is assigned, so
        // any line written during creation sees an empty name.
        auto screen = CreateScreen<T>();
        screen->name = name;
        return screen;
    }
    template <class T = Dialog>
    THolder<T> OpenChild(const std::string& name, THolder<CScreenBase> owner) {
        auto screen = CreateChildScreen<T>(owner);
        screen->name = name;
        return screen;
    }

    // One frame of the application: input manager, then screen manager.
    void AppFrame(const FrameInput& input = {}, float dt = 0.1f) {
        BeginFrame(input);
        Manager().Update(dt);
    }
};

TEST_F(ScreenTest, EachScreenGetsTheMouseThenItsUpdateInTheOrderOpened) {
    auto a = Open("A");
    auto b = Open("B");
    AppFrame();
    EXPECT_EQ(log, (Log{"A.input", "A.update", "B.input", "B.update"}));
}

TEST_F(ScreenTest, ScreenClosingItselfInItsInputStillGetsItsUpdateAndSkipsNobody) {
    auto a = Open("A");
    auto b = Open("B");
    auto c = Open("C");
    Screen* raw = b.Get();
    b->onInput = [raw] { raw->Destroy(); };
    // Dropping the test's holder leaves only the manager holding B, so B's self-destroy removes it
    // outright during the pass.
    b = nullptr;  // only the manager holds it now
    AppFrame();
    // B's update still runs after its destroy, and C is neither skipped nor run twice, so the
    // manager keeps its place in the list when a screen leaves it.
    EXPECT_EQ(log, (Log{"A.input", "A.update", "B.input", "B.destroy", "B.update", "C.input", "C.update"}));
    EXPECT_EQ(Manager().GetScreenCount(), 2u);
}

TEST_F(ScreenTest, ScreenAddedDuringUpdateIsReachedInTheSameFrame) {
    auto a = Open("A");
    THolder<Screen> late;
    a->onInput = [&] {
        // `late` is opened only once; it is appended behind A and still gets its input and update
        // in this frame.
        if (!late) late = Open("late");
    };
    AppFrame();
    EXPECT_EQ(log, (Log{"A.input", "A.update", "late.input", "late.update"}));
}

TEST_F(ScreenTest, CloseAllDestroysEachScreenOnceFirstOpenedFirst) {
    Manager().CloseAll();  // nothing open: nothing happens
    auto a = Open("A");
    auto b = Open("B");
    auto c = Open("C");
    THolder<Screen> opened;
    a->onDestroy = [&] { opened = Open("D"); };  // opened by a Destroy: closed in the same call
    Manager().CloseAll();
    // Screens are destroyed in the order they were opened, and D, opened by A's destroy, is closed
    // last by the same call.
    EXPECT_EQ(log, (Log{"A.destroy", "B.destroy", "C.destroy", "D.destroy"}));
    EXPECT_EQ(Manager().GetScreenCount(), 0u);
    EXPECT_TRUE(Device().GetLayers().empty());
}

TEST_F(ScreenTest, CloseAllFromInsideAnUpdateEndsThatUpdate) {
    auto a = Open("A");
    auto b = Open("B");
    a->onInput = [] { CScreenManager::Instance().CloseAll(); };
    AppFrame();
    // A's update still runs once its input returns, but B is already destroyed and gets no turn.
    EXPECT_EQ(log, (Log{"A.input", "A.destroy", "B.destroy", "A.update"}));
    EXPECT_EQ(Manager().GetScreenCount(), 0u);
}

TEST_F(ScreenTest, TopLevelScreenOwnsItsSceneAsADeviceLayer) {
    auto a = Open("A");
    THolder<CScene> scene = a->GetScene();
    ASSERT_TRUE(scene);
    ASSERT_EQ(Device().GetLayers().size(), 1u);
    // A top-level screen's scene is pushed as a device layer, and that layer is the only one.
    EXPECT_EQ(Device().GetLayers()[0].scene, scene);
    THolder<Box> box = Box::Create(0, 0, 10, 10);
    a->AddChild(box);
    EXPECT_EQ(scene->GetDrawables().size(), 1u);

    a->Destroy();
    EXPECT_TRUE(Device().GetLayers().empty());
    // Destroying the screen removes its layer, clears its scene's drawables and drops the screen's
    // reference to the scene.
    EXPECT_TRUE(scene->GetDrawables().empty());
    EXPECT_FALSE(a->GetScene());
    EXPECT_EQ(Manager().GetScreenCount(), 0u);
}

TEST_F(ScreenTest, DialogSharesItsOpenersSceneAboveItAndReportsItsResult) {
    auto screen = Open("S");
    THolder<Box> below = Box::Create(0, 0, 10, 10);
    below->SetLayer(500);
    screen->AddChild(below);

    auto dialog = OpenChild("D", screen);
    dialog->GetDestroyEvent().Add(MakeDelegate(screen.Get(), &CScreenBase::OnScreenClosed));
    screen->SetEnabled(false);
    THolder<Box> part = Box::Create(0, 0, 10, 10);
    part->SetLayer(2);
    dialog->AddChild(part);

    EXPECT_EQ(dialog->GetScene(), screen->GetScene());
    EXPECT_EQ(dialog->GetOwnerScreen(), screen);
    // The dialog sits at layer 10000 and its children are offset by it: the part's layer 2 becomes
    // 10002, drawn above the opener's box at 500.
    EXPECT_EQ(dialog->GetLayer(), 10000);
    EXPECT_EQ(part->GetLayer(), 10002);
    EXPECT_EQ(screen->GetScene()->GetDrawables().back(), part);
    EXPECT_EQ(Device().GetLayers().size(), 1u);
    EXPECT_EQ(dialog->GetResult(), ResultNone);
    EXPECT_FALSE(dialog->GetMainPart());

    dialog->SetResult(ResultYes);
    dialog->Destroy();
    // ResultYes reaches the opener's OnScreenClosed and is logged as 2.
    EXPECT_EQ(log, (Log{"D.destroy", "S.closed 2"}));
    EXPECT_TRUE(screen->IsEnabled());
    EXPECT_EQ(Device().GetLayers().size(), 1u);
    EXPECT_EQ(screen->GetScene()->GetDrawables().size(), 1u);
    EXPECT_EQ(screen->GetScene()->GetDrawables().front(), below);
    EXPECT_FALSE(dialog->GetOwnerScreen());
}

TEST_F(ScreenTest, DialogClosedWithoutAnswerReportsNone) {
    auto screen = Open("S");
    auto dialog = OpenChild("D", screen);
    dialog->GetDestroyEvent().Add(MakeDelegate(screen.Get(), &CScreenBase::OnScreenClosed));
    dialog->Destroy();
    // With no result set, the dialog reports ResultNone, logged as 0.
    EXPECT_EQ(log, (Log{"D.destroy", "S.closed 0"}));
}

TEST_F(ScreenTest, ADialogClosedAfterItsOpenerOrWhileEveryScreenClosesReachesNoOne) {
    // Every screen closing: the opener goes first and never hears of its dialog.
    auto screen = Open("S");
    auto dialog = OpenChild("D", screen);
    dialog->GetDestroyEvent().Add(MakeDelegate(screen.Get(), &CScreenBase::OnScreenClosed));
    EXPECT_TRUE(screen->TakesDialogResults());
    Manager().CloseAll();
    // S is destroyed first, so D's destroy event no longer reaches it and no closed line appears.
    EXPECT_EQ(log, (Log{"S.destroy", "D.destroy"}));
    // Once CloseAll returns, the closing-all state is cleared again, which the S3 case below
    // depends on.
    EXPECT_FALSE(Manager().IsClosingAll());

    // The opener closed alone, its dialog left open and closed later.
    log.clear();
    screen = Open("S2");
    dialog = OpenChild("D2", screen);
    dialog->GetDestroyEvent().Add(MakeDelegate(screen.Get(), &CScreenBase::OnScreenClosed));
    screen->Destroy();
    // A destroyed opener stops taking dialog results, so D2's ResultYes is not delivered.
    EXPECT_FALSE(screen->TakesDialogResults());
    dialog->SetResult(ResultYes);
    dialog->Destroy();
    EXPECT_EQ(log, (Log{"S2.destroy", "D2.destroy"}));

    // A dialog of a screen opened after the closing is answered as ever.
    log.clear();
    screen = Open("S3");
    dialog = OpenChild("D3", screen);
    dialog->GetDestroyEvent().Add(MakeDelegate(screen.Get(), &CScreenBase::OnScreenClosed));
    dialog->Destroy();
    EXPECT_EQ(log, (Log{"D3.destroy", "S3.closed 0"}));
}

TEST_F(ScreenTest, FactoriesOpenScreensAndChildScreens) {
    THolder<ScreenFactory> factory(new ScreenFactory);
    auto top = CreateScreen(factory);
    ASSERT_TRUE(top);
    EXPECT_FALSE(top->GetOwnerScreen());
    EXPECT_EQ(Device().GetLayers().size(), 1u);
    auto child = CreateChildScreen(factory, top);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->GetOwnerScreen(), top);
    EXPECT_EQ(child->GetScene(), top->GetScene());
    EXPECT_EQ(Manager().GetScreenCount(), 2u);
    // Each open screen adds one handler to the input manager's key event, so two screens give a
    // count of two.
    EXPECT_EQ(CInputManager::Instance().GetKeyEvent().GetCount(), 2);

    THolder<ScreenFactory> wrong(new ScreenFactory(false));
    EXPECT_FALSE(CreateScreen(wrong));
    EXPECT_EQ(Manager().GetScreenCount(), 2u);
}

TEST_F(ScreenTest, OpeningRunsOnCreateThenInitWithTheTreeInItsScene) {
    struct Probe : Screen {
        void OnCreate() override {
            Write(std::string("create, scene ") + (GetScene() ? "set" : "none"));
            Screen::OnCreate();
        }
        void Init() override {
            Write("init");
            Screen::Init();
        }
    };
    auto probe = Open<Probe>("P");
    EXPECT_EQ(log, (Log{"create, scene set", "init"}));
    // The screen is already in the manager's list by the time Open returns.
    EXPECT_EQ(Manager().GetScreens().front(), probe);
}

TEST_F(ScreenTest, EveryOpenScreenGetsKeysAndCharactersEnabledOrNot) {
    auto a = Open("A");
    auto b = Open("B");
    b->SetEnabled(false);
    // All characters are sent before keys, and both go to every open screen before the frame's
    // input and update pass.
    AppFrame(FrameInput().Key(0x41).Char(L'a'));
    // B is called, but its disabled tree returns at once.
    EXPECT_EQ(log, (Log{"A.char a", "B.char a", "A.key 65", "B.key 65", "A.input", "A.update", "B.input",
                        "B.update"}));

    b->Destroy();
    log.clear();
    AppFrame(FrameInput().Key(0x0D));
    // A destroyed screen is removed from key routing as well as from the update pass.
    EXPECT_EQ(log, (Log{"A.key 13", "A.input", "A.update"}));
}

TEST_F(ScreenTest, ScreenReleasedWithoutDestroyLeavesNoHandlers) {
    CInputManager& input = CInputManager::Instance();
    int live = CoreTest::LiveCount::Value();
    {
        auto a = Open("A");
        // Reset drops the manager's reference without calling Destroy, so the test's holder is the
        // last one left.
        Manager().Reset();  // the manager lets go without destroying it
        ASSERT_EQ(input.GetKeyEvent().GetCount(), 1);
    }
    EXPECT_EQ(CoreTest::LiveCount::Value(), live);
    // Releasing the last holder removes the screen's key and char handlers, so the later FireKey
    // and FireChar calls reach no screen.
    EXPECT_EQ(input.GetKeyEvent().GetCount(), 0);
    EXPECT_EQ(input.GetCharEvent().GetCount(), 0);
    input.FireKey(13);
    input.FireChar(L'x');
    EXPECT_TRUE(log.empty());
}

TEST_F(ScreenTest, ShowFiresShownOnlyAfterTheShowAnimationStopped) {
    struct Animated : Screen {
        void PlayShowAnimation() override {
            Write("play show");
            // A range of 0 to 0.25 on a timeline of length 1 plays for 0.25 seconds, which is
            // three 0.1-second steps.
            SetLength(1.0f);
            SetRangeStart(0);
            SetRangeEnd(0.25f);
            Play();
        }
    };
    auto screen = Open<Animated>("S");
    screen->GetShownEvent().Add(MakeDelegate(this, &ScreenTest::Shown));
    screen->SetVisible(false);
    screen->Show();
    EXPECT_EQ(log, Log{"play show"});
    EXPECT_TRUE(screen->IsVisible());
    log.clear();

    int frames = 0;
    while (std::find(log.begin(), log.end(), "shown") == log.end() && frames < 20) {
        screen->Step(0.1f);  // the playing list's turn
        screen->UpdateTree(0.1f);
        ++frames;
    }
    EXPECT_FALSE(screen->IsPlaying());
    EXPECT_EQ(frames, 4);  // stops in step 3, the wait notices in update 3, shown in update 4
}

TEST_F(ScreenTest, ShowAndHideWithoutAnimationsStillFireLaterAndQueueBehindOtherActions) {
    auto screen = Open("S");
    screen->GetShownEvent().Add(MakeDelegate(this, &ScreenTest::Shown));
    screen->GetHiddenEvent().Add(MakeDelegate(this, &ScreenTest::Hidden));
    // The 0.25-second wait at 0.125 seconds per update ends in update 2, and the Show and Hide
    // queued behind it only start after that.
    screen->QueueAction(CWaitAction::Create(0.25f));
    screen->Show();
    screen->Hide();
    Log at;
    for (int frame = 1; frame <= 8; ++frame) {
        log.clear();
        screen->UpdateTree(0.125f);
        for (const auto& line : log)
            if (line == "shown" || line == "hidden") at.push_back(line + " " + std::to_string(frame));
    }
    // The wait ends in update 2; then wait-for-show, shown, wait-for-hide, hidden.
    EXPECT_EQ(at, (Log{"shown 4", "hidden 6"}));
}

TEST_F(ScreenTest, DisabledScreenFreezesItsActions) {
    auto screen = Open("S");
    auto wait = screen->RunAction(CWaitAction::Create(0.25f));
    // A disabled screen's actions do not advance during the five frames below.
    screen->SetEnabled(false);
    for (int i = 0; i < 5; ++i) AppFrame();
    EXPECT_FALSE(wait->IsFinished());
    screen->SetEnabled(true);
    AppFrame({}, 0.125f);
    AppFrame({}, 0.125f);
    // After re-enabling, two 0.125-second frames exactly finish the 0.25-second wait, which shows
    // the disabled frames added no time.
    EXPECT_TRUE(wait->IsFinished());
}

TEST_F(ScreenTest, LastScreenClosingItselfEmptiesTheManager) {
    auto a = Open("A");
    Screen* raw = a.Get();
    a->onInput = [raw] { raw->Destroy(); };
    a = nullptr;
    AppFrame();
    // The only screen destroying itself in its own input leaves the manager empty without breaking
    // the frame.
    EXPECT_EQ(Manager().GetScreenCount(), 0u);
}

}  // namespace
