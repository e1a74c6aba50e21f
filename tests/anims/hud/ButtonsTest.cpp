// The shared button bodies: their timelines and looks, where they take the
// mouse, and their disabled looks, built from the sample content.

#include <functional>
#include <string>
#include <vector>

#include "anims/hud/Buttons.h"
#include "core/fonts/Label.h"
#include "support/FakeSoundLibrary.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::CSprite;
using Core::THolder;
using Core::UI::CButton;

class ButtonsTest : public AnimsTest::SceneTest {
protected:
    ButtonsTest() : SceneTest(TestSupport::ContentDir()) {}

    // Returns the alphas of the button's children in build order, so a whole look can be compared
    // at once.
    static std::vector<float> Alphas(const THolder<CButton>& button) {
        std::vector<float> alphas;
        for (const auto& child : button->GetChildren()) alphas.push_back(child->GetAlpha());
        return alphas;
    }

public:
    // Click handler bound by the dialog test; each click event adds one to the count.
    void OnClick(THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) { ++clicks; }

    int clicks = 0;
    TestSupport::FakeSoundScope sound;
};

// A body, its caption and the class's table values.
struct Body {
    const char* name;
    THolder<CButton> button;
    THolder<CLabel> label;
    std::wstring caption;
    std::size_t children;
    int fill;  // the child that takes the mouse; -1: the button itself
    float length;
    // Hover in, press in, press out, hover out, disabled (0, 0: the base's,
    // which plays nothing).
    float segments[5][2];
};

// Make creates an X and keeps it as a plain button along with its label. It copies each {start,
// end} pair into segments in order: hover in, press in, press out, hover out, disabled. The empty
// braces zero every pair first, so a pair not given stays (0, 0). Each pair needs two values, and
// at most five pairs fit.
template <class X>
Body Make(const char* name, std::wstring caption, std::size_t children, int fill, float length,
          std::initializer_list<std::initializer_list<float>> segments) {
    THolder<X> button = X::Create();
    Body body{name, button, button->GetLabel(), std::move(caption), children, fill, length, {}};
    int i = 0;
    for (const auto& segment : segments) {
        body.segments[i][0] = *segment.begin();
        body.segments[i][1] = *(segment.begin() + 1);
        ++i;
    }
    return body;
}

TEST_F(ButtonsTest, EveryBodyHasItsTimelineSegmentsCaptionAndHitTarget) {
    // Most rows have a disabled pair of (0, 0), meaning no disabled segment of their own. The
    // longer, complete-quest and tab bodies have one, from 0.352 s or 0.344 s to 0.4 s.
    const Body bodies[] = {
        Make<CButtonBase1>("CButtonBase1", L"BUTTON", 4, 1, 0.4f,
                           {{0, 0.1f}, {0.1f, 0.2f}, {0.2f, 0.3f}, {0.3f, 0.4f}, {0, 0}}),
        Make<CLongButtonBase>("CLongButtonBase", L"BUTTON", 4, 1, 0.4f,
                              {{0, 0.1f}, {0.1f, 0.2f}, {0.2f, 0.3f}, {0.3f, 0.4f}, {0, 0}}),
        Make<CButtonBase2>("CButtonBase2", L"BUTTON", 4, 1, 0.4f,
                           {{0, 0.1f}, {0.1f, 0.2f}, {0.1997195f, 0.3f}, {0.3f, 0.4f}, {0, 0}}),
        Make<CLongButtonBase2>(
            "CLongButtonBase2", L"BUTTON", 4, 1, 0.4f,
            {{0, 0.09985976f}, {0.09985974f, 0.2f}, {0.1997195f, 0.3f}, {0.3001402f, 0.4f}, {0, 0}}),
        Make<CButtonBase1Longer>("CButtonBase1Longer", L"BUTTON", 4, 3, 0.4f,
                                 {{0, 0.1f}, {0.1f, 0.2f}, {0.2f, 0.3f}, {0.3f, 0.352f}, {0.352f, 0.4f}}),
        Make<CCompleteQuestButtonBase>("CCompleteQuestButtonBase", L"Complete", 4, 1, 0.4f,
                                       {{0, 0.1f}, {0.1f, 0.2f}, {0.2f, 0.3f}, {0.3f, 0.352f}, {0.352f, 0.4f}}),
        Make<CInventoryTabButton>(
            "CInventoryTabButton", L"Auftragsobjekte", 4, 1, 0.4f,
            {{0, 0.09985976f}, {0.09985974f, 0.2f}, {0.1997195f, 0.3f}, {0.3001402f, 0.344f}, {0.344f, 0.4f}}),
        Make<CBtnCompleteQuest>("CBtnCompleteQuest", L"Quest ready!", 5, -1, 1,
                                {{0, 0.25f}, {0.25f, 0.5f}, {0.5f, 0.75f}, {0.75f, 1}, {0, 0}}),
        Make<CBtnSendToMarket>("CBtnSendToMarket", L"Send", 4, -1, 1,
                               {{0, 0.25f}, {0.25f, 0.5f}, {0.5f, 0.75f}, {0.75f, 1}, {0, 0}}),
        Make<CBigerButtonBase>("CBigerButtonBase", L"Button", 4, -1, 1,
                               {{0, 0.25f}, {0.2511547f, 0.5f}, {0.5f, 0.75f}, {0.75f, 1}, {0, 0}}),
        Make<CRoundButtonBase>("CRoundButtonBase", L"Button", 4, -1, 1,
                               {{0, 0.25f}, {0.2511547f, 0.5f}, {0.5f, 0.75f}, {0.75f, 1}, {0, 0}}),
    };
    for (const Body& body : bodies) {
        SCOPED_TRACE(body.name);
        const THolder<CButton>& button = body.button;
        EXPECT_EQ(button->GetLength(), body.length);
        EXPECT_EQ(button->GetRangeEnd(), body.length);
        EXPECT_EQ(button->GetLoopCount(), 0);
        EXPECT_FALSE(button->IsPlaying());
        ASSERT_EQ(button->GetChildren().size(), body.children);
        EXPECT_EQ(button->GetAnimators().size(), body.children);
        ASSERT_TRUE(body.label);
        EXPECT_EQ(body.label->GetText(), body.caption);
        EXPECT_EQ(body.label->GetFont(), Core::GetFont(".\\Fonts\\Boris_15.bin"));
        EXPECT_EQ(body.label->GetHorizontalAlignment(), 2);
        // A fill of -1 means the button is its own hit target. Otherwise the target is the child
        // at that index, for example child 1 for the dialog body and child 3 for the longer body.
        const THolder<Core::CComponent> target =
            body.fill < 0 ? THolder<Core::CComponent>(button) : button->GetChildren()[body.fill];
        EXPECT_EQ(button->GetHitTarget(), target);

        const std::function<void()> looks[] = {
            [&] { button->AnimateHoverIn(); }, [&] { button->AnimatePressIn(); },
            [&] { button->AnimatePressOut(); }, [&] { button->AnimateHoverOut(); },
            [&] { button->AnimateDisabled(); }};
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            // The range is read before each call, so a look with no segment can be checked as
            // leaving it unchanged.
            const float start = button->GetRangeStart(), end = button->GetRangeEnd();
            looks[i]();
            // A segment counts as the body's own when its end is above 0. With (0, 0) the call
            // keeps the previous range, which for the disabled look is the hover-out segment.
            const bool own = body.segments[i][1] > 0;
            EXPECT_EQ(button->GetRangeStart(), own ? body.segments[i][0] : start);
            EXPECT_EQ(button->GetRangeEnd(), own ? body.segments[i][1] : end);
            EXPECT_EQ(button->GetLoopCount(), 0);
            // Every look plays once forward, never looping or ping-ponging.
            EXPECT_FALSE(button->IsPingPong());
        }
        button->Destroy();
    }
}

TEST_F(ButtonsTest, DialogBodyLightsAndPressesOnlyOverItsFillAndKeepsItsLookWhenDisabled) {
    THolder<CButtonBase1> body = CButtonBase1::Create();
    THolder<CButton> button = body;
    button->GetClickEvent().Add(Core::MakeDelegate(this, &ButtonsTest::OnClick));
    button->SetPosition(200, 150);
    // Child 2 is the glow that hover lights.
    THolder<CSprite> glow = Core::HolderDynamicCast<CSprite>(button->GetChildren()[2]);
    THolder<CLabel> caption = body->GetLabel();
    // The text is replaced after creation, to show that the press animation still scales the same
    // label.
    body->GetLabel()->SetText(L"Yes");

    // Over the outline (92 x 40) but beside the fill (80 x 28): nothing.
    Frame(button, Platform::FrameInput().Mouse(243, 150), 0.1f);
    // At x 243 the mouse is 43 from the centre. That is inside the outline's half-width of 46 but
    // outside the fill's 40, so press and release do nothing and the glow stays at 0.
    Frame(button, Platform::FrameInput().Press(1), 0.1f);
    Frame(button, Platform::FrameInput().Release(1), 0.1f);
    EXPECT_FALSE(button->IsMouseOver());
    EXPECT_FALSE(button->IsPlaying());
    EXPECT_EQ(glow->GetAlpha(), 0);

    // At x 230, 30 from the centre, the mouse is inside the fill.
    Frame(button, Platform::FrameInput().Mouse(230, 150), 0.1f);
    EXPECT_TRUE(button->IsMouseOver());
    EXPECT_EQ(glow->GetAlpha(), 1);
    Frame(button, Platform::FrameInput().Press(1), 0.1f);
    // Pressing shrinks the caption to 0.95; release brings it back to 1 while the glow stays lit.
    EXPECT_NEAR(caption->GetScale().x, 0.95f, 1e-6f);  // the new caption shrinks too
    Frame(button, Platform::FrameInput().Release(1), 0.1f);
    EXPECT_NEAR(caption->GetScale().x, 1, 1e-3f);
    EXPECT_EQ(glow->GetAlpha(), 1);
    // After one more empty frame, the click has been counted once.
    Frame(button, {}, 0.1f);
    EXPECT_EQ(clicks, 1);

    // No disabled look: the lit glow stays; enabling shows the rest pose.
    button->SetEnabled(false);
    // With no disabled segment the button plays nothing, so 0.2 s later the glow is still at 1.
    // Enabling then sets the rest pose at once, with the glow at 0.
    Play(0.2f);
    EXPECT_EQ(glow->GetAlpha(), 1);
    button->SetEnabled(true);
    EXPECT_EQ(glow->GetAlpha(), 0);
    button->Destroy();
}

TEST_F(ButtonsTest, TheOutlineOfTheWiderBodyTakesNoMouse) {
    THolder<CButton> button = CButtonBase1Longer::Create();
    button->SetPosition(300, 200);
    // Child 2 is the outline for this body; its hit target is the fill, child 3.
    const auto outline = button->GetChildren()[2];
    // On the outline's rim (118 x 36), beside the fill (106 x 28).
    const Core::Vector2 rim(300 + 56, 200);
    // The outline itself would take this point, so the miss below comes from the hit target being
    // the fill.
    ASSERT_TRUE(outline->HitTest(rim));
    EXPECT_FALSE(button->GetHitTarget()->HitTest(rim));
    Frame(button, Platform::FrameInput().Mouse(rim.x, rim.y), 0.1f);
    EXPECT_FALSE(button->IsMouseOver());
    Frame(button, Platform::FrameInput().Mouse(300, 200), 0.1f);
    EXPECT_TRUE(button->IsMouseOver());
    button->Destroy();
}

TEST_F(ButtonsTest, DisabledLooksAndTheRestPoseOnEnabling) {
    struct Case {
        const char* name;
        THolder<CButton> button;
        std::vector<float> disabled;  // the children's alphas, in build order
        std::vector<float> rest;
    };
    // Alphas are listed in build order. For example, the longer body's disabled look dims child 1
    // to 0.3 and hides child 3, while the dialog body's look does not change at all.
    const Case cases[] = {
        {"complete quest: gone", CCompleteQuestButtonBase::Create(), {0, 0, 0, 0}, {1, 1, 0, 1}},
        {"tab: light fill lit", CInventoryTabButton::Create(), {1, 1, 1, 1}, {1, 1, 0, 1}},
        {"longer: fill gone, caption dim", CButtonBase1Longer::Create(), {0, 0.3f, 1, 0}, {0, 1, 1, 1}},
        {"dialog body: unchanged", CButtonBase1::Create(), {1, 1, 0, 1}, {1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.button->SetPosition(500, 400);
        // Checked before any play: a new body already shows its rest alphas.
        EXPECT_EQ(Alphas(c.button), c.rest);
        c.button->SetEnabled(false);
        // 0.1 s is enough to reach the end of the longest disabled segment, 0.344 to 0.4 s.
        Play(0.1f);
        EXPECT_EQ(Alphas(c.button), c.disabled);
        // Disabled, it does not take the mouse.
        Frame(c.button, Platform::FrameInput().Mouse(500, 400), 0.05f);
        EXPECT_FALSE(c.button->IsMouseOver());
        // Enabling restores the rest alphas at once, without further updates.
        c.button->SetEnabled(true);
        EXPECT_EQ(Alphas(c.button), c.rest);
        c.button->Destroy();
    }
}

TEST_F(ButtonsTest, RoundButtonRestsUnlitAndKeepsItsCaptionAndFillStill) {
    THolder<CRoundButtonBase> round = CRoundButtonBase::Create();
    const auto& children = round->GetChildren();
    // At rest, the glow in child 2 is invisible.
    EXPECT_EQ(children[2]->GetAlpha(), 0);  // built at 0.07950617
    THolder<CSprite> frame = round->GetFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame, children[3]);
    EXPECT_EQ(frame->GetTexture(), Textures::MainScreen_TBFrame);
    // The frame shares the caption's layer.
    EXPECT_EQ(frame->GetLayer(), round->GetLabel()->GetLayer());

    // Halfway, at 0.5 s of the 1-second timeline, child 2 is fully lit, and the caption and child
    // 1 are checked at exact poses there.
    round->SetProgress(0.5f);
    EXPECT_EQ(children[2]->GetAlpha(), 1);
    EXPECT_EQ(PoseOf(*round->GetLabel()), (std::vector<float>{0, 0, 0.9f, 1, 0, 1}));
    EXPECT_EQ(PoseOf(*children[1]), (std::vector<float>{0, 0, 60, 58, 0, 1}));
    round->Destroy();
}

TEST_F(ButtonsTest, PlayButtonIsAnEmptyControl) {
    THolder<CPlayButton> play = CPlayButton::Create();
    // The play button has no children, animators or length, and nothing to hit even at its origin.
    EXPECT_TRUE(play->GetChildren().empty());
    EXPECT_TRUE(play->GetAnimators().empty());
    EXPECT_EQ(play->GetLength(), 0);
    EXPECT_FALSE(play->HitTest(Core::Vector2(0, 0)));
}

}  // namespace
