/*
 * Tests CToolTip from creation by a factory through placement, delay and fade, and the hover path
 * on which a control shows and removes one. TestToolTip supplies a body whose pointer mark sits at
 * (10, 20), a label and a 120-wide text frame; ToolTipFactory counts its Create calls and can
 * return a tool tip, nothing, or a plain container. Create attaches the tip to its owner; each
 * UpdateTree then runs down the delay, places the tip once from the pointer and raises its alpha
 * by dt over the fade time. HoverToolTipTest drives the same steps through frames on a screen that
 * holds one control.
 */
#include <gtest/gtest.h>

#include "ControlFixture.h"
#include "core/tree/Scene.h"
#include "core/UI/CreateScreen.h"
#include "core/UI/ToolTip.h"

using namespace Core;
using namespace Core::UI;
using CoreTest::Box;
using Platform::FrameInput;

namespace {

class TestBody : public CToolTipBody {
public:
    static THolder<TestBody> Create(const Vector2& mark) {
        THolder<TestBody> body(new TestBody);
        body->m_mark = Box::Create(mark.x, mark.y, 2, 2);
        body->AddChild(body->m_mark);
        return body;
    }
    THolder<CComponent> GetPointerMark() override { return m_mark; }

private:
    THolder<CComponent> m_mark;
};

// A body with its pointer mark at (10, 20), a label and a 120-wide text frame.
class TestToolTip : public CToolTip {
public:
    TestToolTip() {
        m_body = TestBody::Create(Vector2(10, 20));
        m_label = CLabel::CreateEmpty();
        m_frame = Box::Create(0, 0, 120, 30);
        AddChild(m_body);
        AddChild(m_label);
        AddChild(m_frame);
    }
    THolder<CToolTipBody> GetBody() override { return m_body; }
    THolder<CLabel> GetLabel() override { return m_label; }
    THolder<CComponent> GetTextFrame() override { return m_frame; }

private:
    THolder<CToolTipBody> m_body;
    THolder<CLabel> m_label;
    THolder<CComponent> m_frame;
};

class ToolTipFactory : public IContainerR {
public:
    // Nothing and Container let a test check that Create gives no tool tip when the factory
    // returns null or a container that is not a tool tip.
    enum class Makes { ToolTip, Nothing, Container };
    explicit ToolTipFactory(Makes makes = Makes::ToolTip) : m_makes(makes) {}
    THolder<CContainer> Create() override {
        ++made;
        switch (m_makes) {
            case Makes::ToolTip: return THolder<CContainer>(new TestToolTip);
            case Makes::Container: return CContainer::Create();
            case Makes::Nothing: break;
        }
        return nullptr;
    }
    int made = 0;

private:
    Makes m_makes;
};

class ToolTipTest : public CoreTest::ControlTest {
protected:
    void TearDown() override {
        // Closing every screen removes the ones each test created.
        CScreenManager::Instance().CloseAll();
        CoreTest::ControlTest::TearDown();
    }

public:
    // Prepends to the text in place, so a shown tip's text proves the handler ran.
    void Rewrite(THolder<CControlBase>, THolder<CToolTip>, std::wstring& text) { text = L"Rewritten " + text; }

protected:

    THolder<ToolTipFactory> factory{new ToolTipFactory};
};

TEST_F(ToolTipTest, CreateAttachesAboveEverythingInTheOwnersScene) {
    auto screen = CreateScreen<CScreenBase>();
    THolder<Box> backdrop = Box::Create(0, 0, 10, 10);
    backdrop->SetLayer(5);
    screen->AddChild(backdrop);

    // The two numbers after the text are the delay and the fade time, as the getters below
    // confirm; the tip starts fully transparent.
    auto tip = CToolTip::Create(factory, screen, L"Hello", 0.25f, 0.5f);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->GetAlpha(), 0.0f);
    EXPECT_EQ(tip->GetDelay(), 0.25f);
    EXPECT_EQ(tip->GetFadeTime(), 0.5f);
    EXPECT_EQ(tip->GetText(), L"Hello");
    // The label wraps at the text frame's width of 120.
    EXPECT_EQ(tip->GetLabel()->GetWrapWidth(), 120.0f);
    EXPECT_EQ(tip->GetParent(), screen);
    EXPECT_EQ(tip->GetParentControl(), screen);
    // One layer above the highest already present, the backdrop's 5, with its text frame drawn
    // last in the scene.
    EXPECT_EQ(tip->GetLayer(), 6);
    EXPECT_EQ(screen->GetScene()->GetDrawables().back(), tip->GetTextFrame());
}

TEST_F(ToolTipTest, TextReferencesAreLookedUp) {
    // Dotted text is looked up in the fixture texts; a reference with no entry, such as "a.b.c",
    // and plain text are shown as given.
    TestSupport::ContentRootScope texts{TestSupport::FixturesDir() / "texts"};
    auto screen = CreateScreen<CScreenBase>();
    struct Case {
        std::wstring text, shown;
    } cases[] = {{L"UI.ExitGameConfirm", L"Do you really want to leave the mansion?"},
                 {L"Plain text", L"Plain text"},
                 {L"a.b.c", L"a.b.c"}};
    for (const auto& c : cases) EXPECT_EQ(CToolTip::Create(factory, screen, c.text, 0, 0)->GetText(), c.shown);
}

TEST_F(ToolTipTest, FactoryThatBuildsNoToolTipGivesNothing) {
    auto screen = CreateScreen<CScreenBase>();
    for (auto makes : {ToolTipFactory::Makes::Nothing, ToolTipFactory::Makes::Container}) {
        THolder<ToolTipFactory> other(new ToolTipFactory(makes));
        EXPECT_FALSE(CToolTip::Create(other, screen, L"x", 0, 0));
        // The factory is called once and nothing is added as a child control.
        EXPECT_EQ(other->made, 1);
    }
    EXPECT_TRUE(screen->GetChildControls().empty());
}

TEST_F(ToolTipTest, PlacesItsPointerMarkOnThePointerWithTheBodyTowardTheCentre) {
    // Position plus scale times the mark lands on the pointer: upper left gives 110 - 10 = 100 and
    // 120 - 20 = 100; in the last case the owner adds (30, 40), so 30 + 80 - 10 = 100 and 40 + 640
    // + 20 = 700.
    struct Case {
        Vector2 pointer, ownerAt, scale, position;
    } cases[] = {
        {{100, 100}, {0, 0}, {-1, -1}, {110, 120}},  // upper left: mirrored both ways
        {{900, 700}, {0, 0}, {1, 1}, {890, 680}},    // lower right: as drawn
        {{900, 100}, {0, 0}, {1, -1}, {890, 120}},
        {{100, 700}, {30, 40}, {-1, 1}, {80, 640}},  // in the owner's coordinates
    };
    for (const auto& c : cases) {
        auto screen = CreateScreen<CScreenBase>();
        screen->SetPosition(c.ownerAt);
        auto tip = CToolTip::Create(factory, screen, L"x", 0, 0);
        BeginFrame(At(c.pointer.x, c.pointer.y));
        // With no delay one update places the tip from this frame's pointer.
        tip->UpdateTree(0.0f);
        EXPECT_EQ(tip->GetBody()->GetScale(), c.scale) << c.pointer.x << "," << c.pointer.y;
        EXPECT_EQ(tip->GetPosition(), c.position) << c.pointer.x << "," << c.pointer.y;
        Vector2 mark = tip->GetBody()->GetPointerMark()->LocalToWorld(Vector2(0, 0));
        EXPECT_NEAR(mark.x, c.pointer.x, 1e-3) << c.pointer.x;
        EXPECT_NEAR(mark.y, c.pointer.y, 1e-3) << c.pointer.y;
        screen->Destroy();
    }
}

TEST_F(ToolTipTest, WaitsForItsDelayThenPlacesOnceAndFadesIn) {
    auto screen = CreateScreen<CScreenBase>();
    auto tip = CToolTip::Create(factory, screen, L"x", 0.25f, 0.5f);
    BeginFrame(At(100, 100));
    // Two updates of 0.125 bring the 0.25 delay to 0 but only use it up; placement waits for the
    // next update.
    for (int i = 0; i < 2; ++i) tip->UpdateTree(0.125f);  // the delay runs down to 0: not placed
    EXPECT_EQ(tip->GetAlpha(), 0.0f);
    EXPECT_EQ(tip->GetPosition(), Vector2(0, 0));

    // This update places the tip at (110, 120) and fades 0.125 of the 0.5 fade time, giving alpha
    // 0.25.
    tip->UpdateTree(0.125f);
    EXPECT_EQ(tip->GetDelay(), 0.0f);
    EXPECT_EQ(tip->GetPosition(), Vector2(110, 120));
    EXPECT_FLOAT_EQ(tip->GetAlpha(), 0.25f);

    // The pointer moves, but the place was fixed once; alpha goes 0.25 + 0.5 = 0.75, then stops at
    // 1.
    BeginFrame(At(900, 700));  // placed once: it stays
    tip->UpdateTree(0.25f);
    EXPECT_FLOAT_EQ(tip->GetAlpha(), 0.75f);
    tip->UpdateTree(0.25f);
    EXPECT_EQ(tip->GetAlpha(), 1.0f);
    EXPECT_EQ(tip->GetPosition(), Vector2(110, 120));

    // No fade time: shown at once.
    auto quick = CToolTip::Create(factory, screen, L"x", 0, 0);
    // A fade time of 0 gives full alpha on the first update.
    quick->UpdateTree(0.125f);
    EXPECT_EQ(quick->GetAlpha(), 1.0f);
}

TEST_F(ToolTipTest, FirstUpdateWithoutDelayPlacesAndFades) {
    auto screen = CreateScreen<CScreenBase>();
    auto tip = CToolTip::Create(factory, screen, L"x", 0, 0.5f);
    BeginFrame(At(900, 700));
    tip->UpdateTree(0.1f);
    EXPECT_EQ(tip->GetPosition(), Vector2(890, 680));
    // With no delay the first update also fades: 0.1 / 0.5 = 0.2.
    EXPECT_FLOAT_EQ(tip->GetAlpha(), 0.1f / 0.5f);
}

class HoverToolTipTest : public ToolTipTest {
protected:
    // The control is both a child of the screen and one of its controls; its tool tip waits 0.5
    // and fades over 0.25.
    void SetUp() override {
        ToolTipTest::SetUp();
        screen = CreateScreen<CScreenBase>();
        control = MakeControl();
        screen->AddChild(control);
        screen->AddControl(control);
        control->SetToolTip(factory, L"Tip", 0.5f, 0.25f);
    }
    // Each hover is one frame, 0.25 long by default, with the pointer at the given place.
    void Hover(float x, float y, float dt = 0.25f) { Frame(screen, At(x, y), dt); }

    THolder<CScreenBase> screen;
    THolder<CControlBase> control;
};

TEST_F(HoverToolTipTest, LeavingBeforeTheDelayShowsNothing) {
    Hover(50, 50);
    // One 0.25 frame over the control leaves 0.5 - 0.25 of the delay.
    EXPECT_EQ(control->GetToolTipCountdown(), 0.25f);
    // Moving to (100, 100) leaves the control and resets the countdown, so no tool tip is ever
    // made.
    Hover(100, 100);
    EXPECT_EQ(control->GetToolTipCountdown(), 0.0f);
    for (int i = 0; i < 4; ++i) Hover(100, 100);
    EXPECT_EQ(factory->made, 0);
    EXPECT_FALSE(control->GetShownToolTip());
}

TEST_F(HoverToolTipTest, RestingShowsItAsAChildControlOfTheScreenWithTheTextHandlersLeave) {
    control->GetToolTipEvent().Add(MakeDelegate(this, &HoverToolTipTest::Rewrite));
    Hover(50, 50);
    // The second 0.25 frame uses up the 0.5 delay; the tip is shown with its text passed through
    // the handler.
    Hover(50, 50);
    ASSERT_TRUE(control->GetShownToolTip());
    auto tip = control->GetShownToolTip();
    EXPECT_EQ(tip->GetText(), L"Rewritten Tip");
    EXPECT_EQ(tip->GetFadeTime(), 0.25f);
    EXPECT_EQ(tip->GetParentControl(), screen);
    EXPECT_EQ(control->GetToolTipCountdown(), 0.0f);

    // The tip was not updated on the frame it appeared; now it is placed at (50 + 10, 50 + 20),
    // mirrored in the upper left, and one 0.25 frame completes its 0.25 fade.
    Hover(50, 50);  // the screen's pass reaches it now
    EXPECT_EQ(tip->GetPosition(), Vector2(60, 70));
    EXPECT_EQ(tip->GetAlpha(), 1.0f);

    // Leaving destroys the tip, and the screen is left with only the control.
    Hover(100, 100);  // leaving destroys it
    EXPECT_FALSE(control->GetShownToolTip());
    EXPECT_FALSE(tip->GetParentControl());
    EXPECT_EQ(screen->GetChildControls().size(), 1u);
}

TEST_F(HoverToolTipTest, DisablingRemovesTheShownToolTip) {
    Hover(50, 50);
    Hover(50, 50);
    auto tip = control->GetShownToolTip();
    ASSERT_TRUE(tip);
    // Disabling the control removes the shown tip from the tree at once.
    control->SetEnabled(false);
    EXPECT_FALSE(control->GetShownToolTip());
    EXPECT_FALSE(tip->GetParent());
    EXPECT_EQ(screen->GetChildControls().size(), 1u);
}

TEST_F(HoverToolTipTest, NoFactoryNoCountdown) {
    // With a null factory, hovering starts no countdown and an explicit ShowToolTip makes nothing.
    control->SetToolTip(nullptr, L"Tip", 0.5f, 0.25f);
    Hover(50, 50);
    EXPECT_EQ(control->GetToolTipCountdown(), 0.0f);
    control->ShowToolTip();
    EXPECT_FALSE(control->GetShownToolTip());
}

}  // namespace
