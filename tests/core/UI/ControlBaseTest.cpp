/*
 * Drives bare controls frame by frame and checks the order of their mouse events, with input
 * passing parent before children and updates children before parent. It checks what disabling,
 * hiding and hit rectangles change, and that children may leave the tree in the middle of a pass.
 * Further tests show how OnCreate, AddControl and RemoveControl keep parent-control links, and
 * what Destroy clears. They also check how the looks move the timeline and that key handlers go
 * back exactly once. The last two show a still mouse over an unchanged tree is not judged again,
 * and a mouse outside the bounding box is rejected without walking the tree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ControlFixture.h"
#include "support/LiveCounter.h"
#include "core/render/Sprite.h"
#include "core/render/TextureResource.h"
#include "core/tree/Container.h"
#include "core/UI/ScreenBase.h"
#include "core/UI/ToolTip.h"

using namespace Core;
using namespace Core::UI;
using CoreTest::Box;
using CoreTest::Log;
using Platform::FrameInput;

namespace {

class ControlBaseTest : public CoreTest::ControlTest {
public:
    // Does nothing; it gives the tooltip event one handler to count after Destroy.
    void OnToolTip(THolder<CControlBase>, THolder<CToolTip>, std::wstring&) {}
};

// The box spans 40..60 on both axes.
TEST_F(ControlBaseTest, PressAndReleaseGiveTheirEventsInOrder) {
    // A release outside gives upOutside then releaseOutside even when the control was never
    // pressed. A click needs press and release both over the control, and a press outside followed
    // by a release over it gives only the enter.
    struct Case {
        const char* name;
        std::vector<FrameInput> frames;
        Log expected;
    } cases[] = {
        {"press and release over it in one frame",
         {FrameInput().Mouse(50, 50).Press(1).Release(1)},
         {"c.enter", "c.down", "c.up", "c.click", "c.update"}},
        {"press over it, move off, release",
         {FrameInput().Mouse(50, 50).Press(1), At(100, 100), FrameInput().Release(1)},
         {"c.enter", "c.down", "c.update", "c.leave", "c.update", "c.upOutside", "c.releaseOutside", "c.update"}},
        {"press outside, release over it",
         {FrameInput().Mouse(100, 100).Press(1), FrameInput().Mouse(50, 50).Release(1)},
         {"c.downOutside", "c.update", "c.enter", "c.update"}},
        {"release while neither pressed nor under the mouse",
         {FrameInput().Mouse(100, 100).Release(1)},
         {"c.upOutside", "c.releaseOutside", "c.update"}},
        {"click over two frames", {FrameInput().Mouse(55, 45).Press(1), FrameInput().Release(1)},
         {"c.enter", "c.down", "c.update", "c.up", "c.click", "c.update"}},
    };
    // Each case gets a fresh control, and in every case it ends unpressed.
    for (const auto& c : cases) {
        auto control = MakeControl();
        log.clear();
        Record(control, "c");
        for (const auto& frame : c.frames) Frame(control, frame);
        EXPECT_EQ(log, c.expected) << c.name;
        EXPECT_FALSE(control->IsPressed()) << c.name;
        control->Destroy();
    }
}

TEST_F(ControlBaseTest, ParentJudgesTheMouseBeforeItsChildrenAndIsUpdatedAfterThem) {
    auto parent = MakeControl();
    auto child = MakeControl();
    parent->AddChild(child);
    // OnCreate makes the added child a child control, so it takes part in both passes.
    parent->OnCreate();
    Record(parent, "p");
    Record(child, "c");
    Frame(parent, FrameInput().Mouse(50, 50).Press(1));
    EXPECT_EQ(log, (Log{"p.enter", "p.down", "c.enter", "c.down", "c.update", "p.update"}));
    parent->Destroy();
}

TEST_F(ControlBaseTest, DisabledControlAndItsChildrenGetNoInputAndNoUpdates) {
    auto parent = MakeControl();
    auto child = MakeControl();
    parent->AddChild(child);
    parent->OnCreate();
    Frame(parent, FrameInput().Mouse(50, 50).Press(1));
    ASSERT_TRUE(parent->IsPressed());
    Record(parent, "p");
    Record(child, "c");

    parent->SetEnabled(false);
    // Neither this move and release nor the next press reaches the disabled parent or its child.
    Frame(parent, FrameInput().Mouse(100, 100).Release(1));
    Frame(parent, FrameInput().Press(1));
    EXPECT_TRUE(log.empty());

    // Enabled again, it resumes with the flags it had: the leave comes now.
    parent->SetEnabled(true);
    EXPECT_TRUE(parent->IsMouseOver());
    EXPECT_TRUE(parent->IsPressed());
    // The release comes with the mouse still at 100,100 from the earlier frame, so both controls
    // log the leave and the outside release, child after parent, then update child first.
    Frame(parent, FrameInput().Release(1));
    EXPECT_EQ(log, (Log{"p.leave", "p.upOutside", "p.releaseOutside", "c.leave", "c.upOutside",
                        "c.releaseOutside", "c.update", "p.update"}));
    parent->Destroy();
}

TEST_F(ControlBaseTest, HiddenControlTakesNoMouseButStillUpdates) {
    auto control = MakeControl();
    Record(control, "c");
    control->SetVisible(false);
    Frame(control, FrameInput().Mouse(50, 50).Press(1));
    EXPECT_EQ(log, Log{"c.update"});
    control->Destroy();
}

TEST_F(ControlBaseTest, HitRectangleIsInclusiveAndReplacesTheChildShapes) {
    auto control = MakeControl(50, 50, 20);
    // 45,45 falls on the child box before any rectangle is set.
    EXPECT_TRUE(control->HitTest(Vector2(45, 45)));
    control->SetHitRect(0, 0, 0, 0);  // all zero: no hit rectangle
    EXPECT_TRUE(control->HitTest(Vector2(45, 45)));

    // The arguments are x from, x to, y from, y to: the rectangle spans 100..200 by 0..10, corners
    // and edges included, and 45,45 on the box no longer counts.
    control->SetHitRect(100, 200, 0, 10);
    EXPECT_FALSE(control->HitTest(Vector2(45, 45)));
    for (Vector2 p : {Vector2(100, 0), Vector2(200, 10), Vector2(150, 5)}) EXPECT_TRUE(control->HitTest(p));
    for (Vector2 p : {Vector2(99.9f, 5), Vector2(200.1f, 5), Vector2(150, 10.1f)}) EXPECT_FALSE(control->HitTest(p));

    // Here x spans only 0 and y spans 0..30, so 0,15 lies on it.
    control->SetHitRect(0, 0, 0, 30);  // one value set is enough
    EXPECT_TRUE(control->HitTest(Vector2(0, 15)));
    EXPECT_FALSE(control->HitTest(Vector2(45, 45)));
    control->Destroy();
}

// A control that runs some code from its input or update pass.
class Scripted : public CControlBase {
public:
    // Logs before the base handling and runs the hook after it, so a hook can take its own control
    // out mid-pass.
    void HandleInput(const Vector2& mouse) override {
        (*log).push_back(name + ".input");
        CControlBase::HandleInput(mouse);
        if (onInput) onInput();
    }
    void Update(const float& dt) override {
        (*log).push_back(name + ".tick");
        CControlBase::Update(dt);
        if (onUpdate) onUpdate();
    }
    Log* log = nullptr;
    std::string name;
    std::function<void()> onInput, onUpdate;
};

TEST_F(ControlBaseTest, ChildLeavingDuringAPassCostsNoSiblingItsTurn) {
    struct Case {
        const char* name;
        bool inUpdate;
        bool destroy;  // else removed by the parent
    } cases[] = {{"destroyed in input", false, true},
                 {"removed in input", false, false},
                 {"destroyed in update", true, true},
                 {"removed in update", true, false}};
    for (const auto& c : cases) {
        log.clear();
        THolder<CControlBase> parent(new CControlBase);
        std::vector<THolder<Scripted>> kids;
        for (const char* name : {"a", "b", "c"}) {
            THolder<Scripted> kid(new Scripted);
            kid->log = &log;
            kid->name = name;
            // Each kid is both a scene child and a child control.
            parent->AddChild(kid);
            parent->AddControl(kid);
            kids.push_back(kid);
        }
        // b is kept as a plain pointer; the kids vector still holds it, so it outlives its
        // removal.
        Scripted* b = kids[1].Get();
        std::function<void()> leave = [&, b] {
            if (c.destroy) b->Destroy();
            else parent->RemoveControl(THolder<CControlBase>(b));
        };
        (c.inUpdate ? kids[1]->onUpdate : kids[1]->onInput) = leave;
        // Leaving during input costs b its own tick but not c's input or tick; leaving during
        // update happens after b's tick.
        Frame(parent);
        Log expected = c.inUpdate ? Log{"a.input", "b.input", "c.input", "a.tick", "b.tick", "c.tick"}
                                  : Log{"a.input", "b.input", "c.input", "a.tick", "c.tick"};
        EXPECT_EQ(log, expected) << c.name;
        // Either way b is gone from the parent's controls and has no parent control left.
        EXPECT_EQ(parent->GetChildControls().size(), 2u) << c.name;
        EXPECT_FALSE(b->GetParentControl()) << c.name;
        parent->Destroy();
    }
}

TEST_F(ControlBaseTest, ChildRemovingItsNextSiblingSkipsOnlyThatSibling) {
    THolder<CControlBase> parent(new CControlBase);
    std::vector<THolder<Scripted>> kids;
    for (const char* name : {"a", "b", "c"}) {
        THolder<Scripted> kid(new Scripted);
        kid->log = &log;
        kid->name = name;
        parent->AddControl(kid);
        kids.push_back(kid);
    }
    // a removes b during a's input, before b's turn, so b misses both passes while c keeps its
    // own.
    kids[0]->onInput = [&] { parent->RemoveControl(kids[1]); };
    Frame(parent);
    EXPECT_EQ(log, (Log{"a.input", "c.input", "a.tick", "c.tick"}));
    parent->Destroy();
}

TEST_F(ControlBaseTest, OnCreateAttachesOnlyDirectChildControls) {
    auto root = MakeControl();
    auto direct = MakeControl();
    auto buried = MakeControl();
    // A plain container between root and buried hides buried from OnCreate.
    THolder<CContainer> plain = CContainer::Create();
    plain->AddChild(buried);
    root->AddChild(direct);
    root->AddChild(plain);
    Record(direct, "direct");
    Record(buried, "buried");
    root->OnCreate();
    EXPECT_EQ(log, Log{"direct.init"});
    ASSERT_EQ(root->GetChildControls().size(), 1u);
    EXPECT_EQ(direct->GetParentControl(), root);

    log.clear();
    Frame(root, FrameInput().Mouse(50, 50).Press(1));
    // buried gets no mouse-down although it is under the mouse, since it never became a child
    // control.
    EXPECT_EQ(std::count(log.begin(), log.end(), "buried.down"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "direct.down"), 1);
    root->Destroy();
}

TEST_F(ControlBaseTest, AddControlMovesTheChildAndRunsItsInitAgain) {
    auto first = MakeControl();
    auto second = MakeControl();
    auto child = MakeControl();
    Record(child, "child");
    first->AddControl(child);
    // The second AddControl takes the child away from the first parent: two inits are logged and
    // the first parent is left empty.
    second->AddControl(child);
    EXPECT_EQ(log, (Log{"child.init", "child.init"}));
    EXPECT_TRUE(first->GetChildControls().empty());
    EXPECT_EQ(second->GetChildControls().size(), 1u);
    EXPECT_EQ(child->GetParentControl(), second);

    // Removing from a control that does not hold it leaves the link alone.
    first->RemoveControl(child);
    EXPECT_EQ(child->GetParentControl(), second);
    for (auto& c : {first, second, child}) c->Destroy();
}

TEST_F(ControlBaseTest, DestroyKeepsOnlyTheOutsideAndToolTipEvents) {
    auto parent = MakeControl();
    auto control = MakeControl();
    parent->AddChild(control);
    parent->OnCreate();
    // Record hangs handlers on the control, so the event counts after Destroy show which ones it
    // emptied.
    Record(control, "c");
    control->GetToolTipEvent().Add(
        MakeDelegate(this, &ControlBaseTest::OnToolTip));  // a handler to count
    auto child = MakeControl();
    control->AddChild(child);
    control->AddControl(child);
    Record(child, "child");
    log.clear();

    // Destroy fires the destroy event of the control and then of its child control, and unlinks it
    // from both its parent control and its scene parent.
    control->Destroy();
    EXPECT_EQ(log, (Log{"c.destroy", "child.destroy"}));
    EXPECT_FALSE(control->GetParentControl());
    EXPECT_TRUE(parent->GetChildControls().empty());
    EXPECT_TRUE(control->GetChildControls().empty());
    EXPECT_FALSE(control->GetParent());
    for (auto* e : {&control->GetInitEvent(), &control->GetDestroyEvent(), &control->GetMouseEnterEvent(),
                    &control->GetMouseLeaveEvent()})
        EXPECT_TRUE(e->IsEmpty());
    for (auto* e : {&control->GetMouseDownEvent(), &control->GetMouseUpEvent(), &control->GetClickEvent()})
        EXPECT_TRUE(e->IsEmpty());
    EXPECT_TRUE(control->GetUpdateEvent().IsEmpty());
    // The three outside events and the tooltip event each keep their one handler.
    for (auto* e : {&control->GetMouseDownOutsideEvent(), &control->GetMouseUpOutsideEvent(),
                    &control->GetReleaseOutsideEvent()})
        EXPECT_EQ(e->GetCount(), 1);
    EXPECT_EQ(control->GetToolTipEvent().GetCount(), 1);
    parent->Destroy();
}

TEST_F(ControlBaseTest, LooksSetTheSpeedAndHoverOutRunsBackFromWhereItIs) {
    auto control = MakeControl();
    control->SetLength(1.0f);
    control->SetRangeStart(0.0f);
    control->SetRangeEnd(0.4f);
    control->SetSpeed(-3.0f);
    using Look = void (CControlBase::*)();
    // Each of these looks sets speed 1, stops and rewinds to 0, whatever the speed was before.
    for (Look look : {&CControlBase::AnimateHoverIn, &CControlBase::AnimatePressIn, &CControlBase::AnimateDisabled}) {
        control->SetSpeed(-3.0f);
        ((*control).*look)();
        EXPECT_EQ(control->GetSpeed(), 1.0f);
        EXPECT_FALSE(control->IsPlaying());
        EXPECT_EQ(control->GetTime(), 0.0f);
    }

    // Not playing: back from the end of the range.
    control->AnimateHoverOut();
    EXPECT_TRUE(control->IsPlaying());
    EXPECT_EQ(control->GetSpeed(), -1.0f);
    EXPECT_FLOAT_EQ(control->GetTime(), 0.4f);

    // Playing: the range now ends where the timeline is.
    control->SetSpeed(1.0f);
    control->Play();
    // After 0.25 of play, press-out makes 0.25 the range end and runs backward from there at speed
    // -1.
    control->Step(0.25f);
    control->AnimatePressOut();
    EXPECT_FLOAT_EQ(control->GetRangeEnd(), 0.25f);
    EXPECT_FLOAT_EQ(control->GetTime(), 0.25f);
    EXPECT_EQ(control->GetSpeed(), -1.0f);
    control->Destroy();
}

TEST_F(ControlBaseTest, PlainDisabledLookIsAFlagForTheControls) {
    auto control = MakeControl();
    EXPECT_FALSE(control->HasPlainDisabledLook());
    control->SetPlainDisabledLook(true);
    EXPECT_TRUE(control->HasPlainDisabledLook());
    control->Destroy();
}

TEST_F(ControlBaseTest, FindScreenClimbsTheParentControlsFromTheParent) {
    THolder<CScreenBase> screen(new CScreenBase);
    auto middle = MakeControl();
    auto leaf = MakeControl();
    screen->AddControl(middle);
    middle->AddControl(leaf);
    // The leaf finds the screen two levels up, and the middle control finds it one level up.
    EXPECT_EQ(leaf->FindScreen(), screen);
    EXPECT_EQ(middle->FindScreen(), screen);
    EXPECT_FALSE(screen->FindScreen());  // the control itself is not tested
    screen->Destroy();
}

// A control that listens to keys the way buttons and text boxes do.
class KeyListener : public CControlBase, public CoreTest::Counted {
public:
    // Each Init adds one key handler and one character handler, so a control initialised twice
    // holds two of each.
    void Init() override {
        CControlBase::Init();
        AddKeyHandler(MakeDelegate(this, &KeyListener::OnKey));
        AddCharHandler(MakeDelegate(this, &KeyListener::OnChar));
    }
    // Takes back the handlers this control added before the base destroy runs.
    void OnDestroy() override {
        RemoveInputHandlers();
        CControlBase::OnDestroy();
    }
    // Removes the key handler matched by a delegate to the same object and method, leaving the
    // character handler.
    void DropKeys() { RemoveKeyHandler(MakeDelegate(this, &KeyListener::OnKey)); }
    void OnKey(Input::Key) { ++keys; }
    void OnChar(wchar_t) {}
    int keys = 0;
};

TEST_F(ControlBaseTest, ControlReleasedWithoutDestroyLeavesNoHandlerBehind) {
    CInputManager& input = CInputManager::Instance();
    int live = CoreTest::LiveCount::Value();
    {
        THolder<KeyListener> listener(new KeyListener);
        listener->Init();
        ASSERT_EQ(input.GetKeyEvent().GetCount(), 1);
        ASSERT_EQ(input.GetCharEvent().GetCount(), 1);
    }
    // Back to the starting count: the listener was freed without Destroy, and both its handlers
    // went with it.
    EXPECT_EQ(CoreTest::LiveCount::Value(), live);
    EXPECT_EQ(input.GetKeyEvent().GetCount(), 0);
    EXPECT_EQ(input.GetCharEvent().GetCount(), 0);
    input.FireKey(13);  // would call into the freed control
    input.FireChar(L'a');
}

TEST_F(ControlBaseTest, HandlersAreTakenBackOnceWhateverTheWay) {
    CInputManager& input = CInputManager::Instance();
    THolder<KeyListener> other(new KeyListener);
    other->Init();
    {
        THolder<KeyListener> listener(new KeyListener);
        listener->Init();
        listener->Init();  // attached twice (moved between parents): two handlers
        // 3 is other's one handler plus the listener's two.
        ASSERT_EQ(input.GetKeyEvent().GetCount(), 3);
        input.FireKey(13);
        // One fire reaches both of the listener's handlers.
        EXPECT_EQ(listener->keys, 2);
        listener->Destroy();
        // Destroy takes back both, leaving other's one.
        EXPECT_EQ(input.GetKeyEvent().GetCount(), 1);
    }  // and the destructor takes nothing more
    EXPECT_EQ(input.GetKeyEvent().GetCount(), 1);
    input.FireKey(13);
    // other counted one key per fire, two in all.
    EXPECT_EQ(other->keys, 2);
    other->Destroy();
    EXPECT_EQ(input.GetKeyEvent().GetCount(), 0);
}

TEST_F(ControlBaseTest, OneHandlerCanBeTakenBackAlone) {
    CInputManager& input = CInputManager::Instance();
    {
        THolder<KeyListener> listener(new KeyListener);
        listener->Init();
        listener->DropKeys();
        listener->DropKeys();  // nothing left to take back
        EXPECT_EQ(input.GetKeyEvent().GetCount(), 0);
        EXPECT_EQ(input.GetCharEvent().GetCount(), 1);
        input.FireKey(13);
        EXPECT_EQ(listener->keys, 0);
    }
    // The character handler stays until the listener is freed at the end of the block.
    EXPECT_EQ(input.GetCharEvent().GetCount(), 0);
}

}  // namespace

namespace {

// A box that counts the hit tests it answers.
class CountingBox : public Box {
public:
    // Centres the box at x, y and scales it by size on both axes.
    static THolder<CountingBox> Create(float x, float y, float size) {
        THolder<CountingBox> box(new CountingBox);
        box->SetPosition(x, y);
        box->SetScale(size, size);
        return box;
    }
    bool HitTest(const Vector2& point) override {
        ++tests;
        return Box::HitTest(point);
    }
    int tests = 0;
};

}  // namespace

TEST_F(ControlBaseTest, TheMouseIsJudgedAgainOnlyWhenItMovedOrSomethingUnderTheControlChanged) {
    // control > group > box (40..60), the mouse resting on the box.
    THolder<CControlBase> control(new CControlBase);
    auto group = CContainer::Create();
    auto box = CountingBox::Create(50, 50, 20);
    group->AddChild(box);
    control->AddChild(group);
    auto elsewhere = CContainer::Create();
    auto unrelated = Box::Create(0, 0, 10, 10);
    elsewhere->AddChild(unrelated);
    Record(control, "c");

    // The first frame judges the mouse with one hit test on the box.
    Frame(control, At(50, 50));
    EXPECT_EQ(box->tests, 1);
    for (int i = 0; i < 3; ++i) Frame(control, At(50, 50));
    unrelated->SetPosition(50, 50);  // moves, but not under the control
    Frame(control, At(50, 50));
    // Three still frames and a move outside the control add no test: the count is still 1.
    EXPECT_EQ(box->tests, 1);

    // A sprite at 200,200, away from the mouse, whose texture starts in HitNever mode.
    auto picture = CSprite::Create(CTextureResource::Create(8, 8, Rect(0, 0, 8, 8), CTextureResource::HitNever), 0,
                                   0xFFFFFFFFu);
    picture->SetTransform(200, 200, 20, 20, 0, 1);
    control->AddChild(picture);
    // Each change, made between frames with the mouse still, must be seen at
    // the next frame: the control enters or leaves accordingly.
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* event;  // nothing when the answer stays
    } cases[] = {
        {"the box moves away", [&] { box->SetPosition(100, 100); }, "c.leave"},
        {"the group moves it back", [&] { group->SetPosition(-50, -50); }, "c.enter"},
        {"the group grows", [&] { group->SetScale(0.1f, 0.1f); }, "c.leave"},
        {"the group shrinks back", [&] { group->SetScale(1, 1); }, "c.enter"},
        {"the box leaves the group", [&] { group->RemoveChild(box); }, "c.leave"},
        {"the box comes back", [&] { group->AddChild(box); }, "c.enter"},
        {"a hit rectangle elsewhere", [&] { control->SetHitRect(100, 110, 100, 110); }, "c.leave"},
        {"no hit rectangle", [&] { control->SetHitRect(0, 0, 0, 0); }, "c.enter"},
        {"the box turns, still under the mouse", [&] { box->SetAngle(0.5f); }, nullptr},
        {"the picture comes under the mouse, hit never", [&] { picture->SetPosition(50, 50); box->SetX(200); },
         "c.leave"},
        {"its shared resource now hits by rectangle", [&] { picture->GetTexture()->SetHitMode(CTextureResource::HitRect); },
         "c.enter"},
    };
    int tests = box->tests;
    // Each change is made before the frame while the mouse stays at 50,50. Any enter or leave
    // therefore comes from judging again after the change, and that includes a change to the
    // picture's shared texture rather than to a node.
    for (const Case& c : cases) {
        log.clear();
        c.change();
        Frame(control, At(50, 50));
        Log expected;
        if (c.event) expected.push_back(c.event);
        expected.push_back("c.update");
        EXPECT_EQ(log, expected) << c.what;
    }
    // The changes caused new hit tests on the box.
    EXPECT_GT(box->tests, tests);
    // Still again: no further test.
    tests = box->tests;
    Frame(control, At(50, 50));
    EXPECT_EQ(box->tests, tests);
    elsewhere->Destroy();
    control->Destroy();
}

TEST_F(ControlBaseTest, AMouseOutsideTheBoundingBoxIsRejectedFirstAndTheBoxFollowsTheControl) {
    // stage > control > group > {box (40..60), inner control hit at 100..110}.
    auto stage = CContainer::Create();
    THolder<CControlBase> control(new CControlBase);
    auto group = CContainer::Create();
    auto box = CountingBox::Create(50, 50, 20);
    THolder<CControlBase> inner(new CControlBase);
    inner->SetHitRect(100, 110, 100, 110);
    group->AddChild(box);
    group->AddChild(inner);
    control->AddChild(group);
    stage->AddChild(control);
    Record(control, "c");

    // The first test walks the tree; once the tree stood still, a mouse
    // moving about outside the box is answered by the box alone.
    Frame(control, At(0, 0));
    Frame(control, At(1, 1));
    const int tests = box->tests;
    // (The box spans 40..110 on both axes.)
    for (Vector2 p : {Vector2(2, 2), Vector2(38, 38), Vector2(120, 50), Vector2(50, 120), Vector2(0, 105)})
        Frame(control, At(p.x, p.y));
    // None of these five points, each outside 40..110 on at least one axis, costs a hit test on
    // the box.
    EXPECT_EQ(box->tests, tests);
    Frame(control, At(95, 95));  // inside the box, on neither shape: the tree decides
    EXPECT_EQ(box->tests, tests + 1);

    // Inside the box the tree decides; the box holds what the children's own
    // hit rectangles reach as well as what is drawn.
    struct Step {
        Vector2 mouse;
        std::function<void()> change;
        const char* event;  // nothing when the answer stays
    } steps[] = {
        {{105, 105}, nullptr, "c.enter"},
        {{50, 50}, nullptr, nullptr},
        {{75, 75}, nullptr, "c.leave"},
        {{59, 41}, nullptr, "c.enter"},
        // The stage moves the control away under a still mouse...
        {{59, 41}, [&] { stage->SetPosition(300, 0); }, "c.leave"},
        // ...and the box moved with it.
        {{359, 41}, nullptr, "c.enter"},
        // (hit rectangles are window coordinates: the inner one stayed)
        {{105, 105}, nullptr, nullptr},
        {{59, 41}, nullptr, "c.leave"},
        // A turn reaches beyond the old box: a corner of the turned box is hit.
        {{350, 63}, [&] { box->SetAngle(0.785398f); }, "c.enter"},
    };
    // 105,105 enters through the inner control's hit rectangle, 50,50 stays on the box, and 75,75
    // lies inside the bounding box but on neither shape, so it leaves. After the stage's shift of
    // 300 the box spans 340..360 across. At 350,63, below the old 40..60 span, only a corner of
    // the turned box is hit.
    for (const Step& s : steps) {
        log.clear();
        if (s.change) s.change();
        Frame(control, At(s.mouse.x, s.mouse.y));
        Log expected;
        if (s.event) expected.push_back(s.event);
        expected.push_back("c.update");
        EXPECT_EQ(log, expected) << s.mouse.x << ", " << s.mouse.y;
    }
    stage->Destroy();
}
