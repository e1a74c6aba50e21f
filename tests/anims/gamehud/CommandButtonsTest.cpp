// The round command buttons and the hint button: their builds, the four
// quarters of their looks, the highlight under the mouse and the hint
// button's clipping, built from the sample content.

#include <functional>
#include <string>
#include <vector>

#include "anims/gamehud/CommandButtons.h"
#include "core/fonts/Label.h"
#include "core/render/ClipRect.h"
#include "support/FakeSoundLibrary.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::CSprite;
using Core::THolder;
using Core::UI::CButton;
using Platform::DrawCall;

// Fixture that builds from the sample content and counts clicks through OnClick.
class CommandButtonsTest : public AnimsTest::SceneTest {
protected:
    CommandButtonsTest() : SceneTest(TestSupport::ContentDir()) {}

    // Frames without input for `seconds`.
    void Idle(const THolder<CButton>& button, float seconds) {
        // Steps of 0.05 s; the small margin keeps rounding in the sum from adding a frame, so 0.3
        // s gives six frames.
        for (float t = 0; t < seconds - 1e-6f; t += 0.05f) Frame(button, {}, 0.05f);
    }

public:
    // Signature matches the click event's delegate; only the count is kept, reset by each case.
    void OnClick(THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) { ++clicks; }

    int clicks = 0;
    TestSupport::FakeSoundScope sound;
};

// A sprite child: its picture, blend kind, build pose and layer.
struct SpriteRow {
    std::size_t child;
    THolder<Core::CTextureResource>* texture;
    int srcBlend;  // 1 for blend kind 2, 5 for kind 0
    // Six floats: x, y, scale x, scale y, angle, alpha.
    std::vector<float> pose;
    int layer;
};

// One row per button kind: the button, its caption and child index, the caption's text, pose and
// layer, and the sprite children to check.
struct ButtonCase {
    const char* name;
    THolder<CButton> button;
    THolder<CLabel> caption;
    std::size_t captionChild;
    std::wstring text;
    std::vector<float> captionPose;
    int captionLayer;
    std::vector<SpriteRow> sprites;
};

TEST_F(CommandButtonsTest, EachButtonBuildsItsChildrenAndPlaysTheFourQuarters) {
    auto* pbFrame = &Textures::MainScreen_PBFrame;
    auto* pbBack = &Textures::MainScreen_PBBack;
    auto* hbFrame = &Textures::Ui_ISpyScreen_HBFrame;
    auto* hbBack = &Textures::Ui_ISpyScreen_HBBack;
    // Shared by the menu and reset buttons: frame, back, and at child 3 the highlight, which has
    // alpha 0 in its build pose and source blend 5.
    const std::vector<SpriteRow> round = {{0, pbFrame, 1, {0, 0, 86, 86, 0, 1}, 1},
                                          {1, pbBack, 1, {0, 0, 68, 68, 0, 1}, 0},
                                          {3, pbBack, 5, {0, 0, 68, 68, 0, 0}, 0}};
    THolder<CMenuButtonClass> menu = CMenuButtonClass::Create();
    THolder<CRestartButtonClass> reset = CRestartButtonClass::Create();
    THolder<CSkiptButtonClass> skip = CSkiptButtonClass::Create();
    THolder<CHintButtonClass> hint = CHintButtonClass::Create();
    // The hint button's gauge and the clip that switches clipping off.
    auto filler = Child<CfillerAnim>(hint, 3);
    ASSERT_TRUE(filler);
    EXPECT_EQ(filler, hint->GetFiller());
    EXPECT_EQ(PoseOf(*filler), (std::vector<float>{0, 0, 1, 1, 0, 1}));
    auto clipReset = Child<Core::CClipRect>(hint, 4);
    ASSERT_TRUE(clipReset);
    EXPECT_EQ(PoseOf(*clipReset), (std::vector<float>{2, 1, 2500, 2500, 0, 1}));
    EXPECT_EQ(clipReset->GetLayer(), 5);
    // The skip button's caption is reached by child index 0; its scale is 1 where the hint
    // button's is 0.8.
    const ButtonCase cases[] = {
        {"menu", menu, menu->GetCaptionLabel(), 2, L"MENU", {0, -2, 0.9f, 0.9f, 0, 1}, 0, round},
        {"reset", reset, reset->GetCaptionLabel(), 2, L"Reset", {0, -2, 0.9f, 0.9f, 0, 1}, 0, round},
        {"skip",
         skip,
         Child<CLabel>(skip, 0),
         0,
         L"Hint",
         {1, -3, 1, 1, 0, 1},
         10,
         {{1, hbFrame, 1, {0, 0, 78, 76, 0, 1}, 11},
          {2, hbBack, 1, {0, 0, 60, 58, 0, 1}, 0},
          {3, pbBack, 1, {-6, -5, 60, 58, 0, 1}, 0},
          {4, pbBack, 1, {-6, -5, 60, 58, 0, 0}, 0}}},
        {"hint",
         hint,
         hint->GetCaptionLabel(),
         0,
         L"Hint",
         {1, -3, 0.8f, 0.8f, 0, 1},
         10,
         {{1, hbFrame, 1, {0, 0, 78, 76, 0, 1}, 11},
          {2, hbBack, 1, {0, 0, 60, 58, 0, 1}, 0},
          {5, &Textures::Ui_ISpyScreen_HBFill, 5, {0, 0, 60, 58, 0, 0}, 1}}},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        const THolder<CButton>& button = c.button;
        EXPECT_EQ(button->GetLength(), 1);
        EXPECT_EQ(button->GetRangeEnd(), 1);
        EXPECT_EQ(button->GetLoopCount(), 0);
        EXPECT_FALSE(button->IsPlaying());
        // One animator per child.
        EXPECT_EQ(button->GetAnimators().size(), button->GetChildren().size());
        ASSERT_TRUE(c.caption);
        // at() checks the index, so a caption index past the end fails the test instead of reading
        // out of range.
        EXPECT_EQ(c.caption, button->GetChildren().at(c.captionChild));
        EXPECT_EQ(c.caption->GetText(), c.text);
        EXPECT_EQ(c.caption->GetFont(), Core::GetFont(".\\Fonts\\Boris_15.bin"));
        EXPECT_EQ(c.caption->GetHorizontalAlignment(), 2);
        EXPECT_EQ(PoseOf(*c.caption), c.captionPose);
        EXPECT_EQ(c.caption->GetLayer(), c.captionLayer);
        for (const SpriteRow& row : c.sprites) {
            SCOPED_TRACE(row.child);
            auto sprite = Child<CSprite>(button, row.child);
            ASSERT_TRUE(sprite);
            EXPECT_EQ(sprite->GetTexture(), *row.texture);
            EXPECT_EQ(sprite->GetSrcBlend(), row.srcBlend);
            EXPECT_EQ(PoseOf(*sprite), row.pose);
            EXPECT_EQ(sprite->GetLayer(), row.layer);
        }

        // Each look sets its quarter, once and forwards, and plays it from
        // its start even while another quarter is still running.
        const std::function<void()> looks[] = {[&] { button->AnimateHoverIn(); }, [&] { button->AnimatePressIn(); },
                                               [&] { button->AnimatePressOut(); },
                                               [&] { button->AnimateHoverOut(); }};
        // Ping-pong and three loops are set first so the checks below show each look clears them.
        button->SetPingPong(true);
        button->SetLoopCount(3);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            looks[i]();
            // Quarter i spans 0.25·i to 0.25·(i+1): press-out, i = 2, runs from 0.5 to 0.75 and
            // starts with time 0.5.
            EXPECT_EQ(button->GetRangeStart(), 0.25f * i);
            EXPECT_EQ(button->GetRangeEnd(), 0.25f * (i + 1));
            EXPECT_EQ(button->GetTime(), 0.25f * i);
            EXPECT_EQ(button->GetLoopCount(), 0);
            EXPECT_FALSE(button->IsPingPong());
            EXPECT_TRUE(button->IsPlaying());
            // A tenth of a second is less than a quarter, so the next look starts while this one
            // still runs.
            Play(0.1f);
        }
        button->Destroy();
    }
}

TEST_F(CommandButtonsTest, HighlightFollowsTheMouseOnTheMenuButtonAndGoesOutOnPressOnTheHintButton) {
    struct Case {
        const char* name;
        THolder<CButton> button;
        std::size_t highlight;
        float hovered, pressed, released, left;  // the highlight's alpha after each
    };
    // Highlight child: 3 on the round buttons, 5 on the hint button, whose highlight drops to 0 on
    // press and stays there after release.
    const Case cases[] = {
        {"menu", CMenuButtonClass::Create(), 3, 1, 1, 1, 0},
        {"reset", CRestartButtonClass::Create(), 3, 1, 1, 1, 0},
        {"hint", CHintButtonClass::Create(), 5, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shared fixture counter, reset so each case counts only its own click.
        clicks = 0;
        const THolder<CButton>& button = c.button;
        button->GetClickEvent().Add(Core::MakeDelegate(this, &CommandButtonsTest::OnClick));
        // Moves the button so the mouse at (500, 400) lands on it.
        button->SetPosition(500, 400);
        const auto highlight = button->GetChildren()[c.highlight];
        EXPECT_EQ(highlight->GetAlpha(), 0);

        Frame(button, Platform::FrameInput().Mouse(500, 400), 0.05f);
        ASSERT_TRUE(button->IsMouseOver());
        // 0.3 s is longer than a 0.25 s quarter, so the highlight has reached the quarter's end
        // value.
        Idle(button, 0.3f);
        EXPECT_NEAR(highlight->GetAlpha(), c.hovered, 1e-3f);
        Frame(button, Platform::FrameInput().Press(1), 0.05f);
        Idle(button, 0.3f);
        EXPECT_NEAR(highlight->GetAlpha(), c.pressed, 1e-3f);
        Frame(button, Platform::FrameInput().Release(1), 0.05f);
        Idle(button, 0.3f);
        EXPECT_NEAR(highlight->GetAlpha(), c.released, 1e-3f);
        // Press and release over the button make exactly one click.
        EXPECT_EQ(clicks, 1);
        Frame(button, Platform::FrameInput().Mouse(100, 100), 0.05f);
        EXPECT_FALSE(button->IsMouseOver());
        Idle(button, 0.3f);
        EXPECT_NEAR(highlight->GetAlpha(), c.left, 1e-3f);
        // After the hover-out quarter ends, nothing plays.
        EXPECT_FALSE(button->IsPlaying());
        button->Destroy();
    }
}

// Hover-in raises the highlight from 0 to 1 over 0.25 s; hover-out lowers it from 1 to 0 over the
// next quarter.
TEST_F(CommandButtonsTest, LeavingDuringHoverInJumpsToTheLitHighlightAndFadesOut) {
    THolder<CButton> button = CMenuButtonClass::Create();
    const auto highlight = button->GetChildren()[3];
    button->AnimateHoverIn();
    Play(0.1f);
    // 0.1 s into a 0.25 s rise: 0.1 / 0.25 = 0.4.
    EXPECT_NEAR(highlight->GetAlpha(), 0.4f, 1e-3f);
    button->AnimateHoverOut();
    Play(0.05f);
    // 0.05 s into the fall from 1: 1 - 0.05 / 0.25 = 0.8, not a fall from 0.4.
    EXPECT_NEAR(highlight->GetAlpha(), 0.8f, 1e-3f);  // from 0.75 s, where it is lit
    Play(0.3f);
    // The remaining fall ends within 0.3 s, and the look stops at alpha 0.
    EXPECT_NEAR(highlight->GetAlpha(), 0, 1e-3f);
    EXPECT_FALSE(button->IsPlaying());

    // Enabling shows the rest pose at once.
    button->AnimateHoverIn();
    Play(0.3f);
    // Disabling leaves the lit highlight as it was.
    button->SetEnabled(false);
    EXPECT_NEAR(highlight->GetAlpha(), 1, 1e-3f);
    button->SetEnabled(true);
    EXPECT_EQ(highlight->GetAlpha(), 0);
    button->Destroy();
}

TEST_F(CommandButtonsTest, HintButtonTurnsClippingOffBeforeItsCaptionAndFrame) {
    THolder<CHintButtonClass> button = CHintButtonClass::Create();
    // Half progress makes the gauge's window cover the lower half of the fill.
    button->GetFiller()->SetProgress(0.5f);
    // Returns every draw call made while the button is drawn at that position.
    std::vector<DrawCall> calls = DrawAt(button, {884, 702.5f});  // its place on the HUD
    std::vector<std::size_t> clips;
    // Collects the indices of clip calls, which mark where clipping changes in the call order.
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].kind == DrawCall::Kind::Clip) clips.push_back(i);
    ASSERT_EQ(clips.size(), 2u);
    // The gauge's window: the lower half of the fill.
    EXPECT_EQ(calls[clips[0]].y, 702);
    EXPECT_EQ(calls[clips[0]].height, 30);
    const DrawCall& off = calls[clips[1]];
    // An all-zero rectangle is the clip that switches clipping off.
    EXPECT_EQ(std::vector<int>({off.x, off.y, off.width, off.height}), std::vector<int>({0, 0, 0, 0}));
    // The back before the window; the fill inside it (the highlight, hidden
    // at rest, draws nothing); the caption's glyphs and then the frame after
    // clipping is off.
    EXPECT_EQ(clips[0], 1u);
    // The back's quad: centred at the button's place, 60 by 58.
    EXPECT_EQ(QuadBox(calls[0]), (std::vector<float>{884, 702.5f, 60, 58}));
    // Exactly one draw between the two clips: the fill.
    EXPECT_EQ(clips[1] - clips[0], 2u);
    // More than two calls after clipping is off: the caption's glyphs and the frame.
    EXPECT_GT(calls.size() - clips[1], 2u);
    // The frame is drawn last, 78 by 76.
    EXPECT_EQ(QuadBox(calls.back()), (std::vector<float>{884, 702.5f, 78, 76}));
}

}  // namespace
