// The volume slider's track, the check box's looks and toggling, and the
// wide-screen tip's two captions.

#include <string>
#include <vector>

#include "anims/hud/PopUps.h"
#include "anims/menus/WideScreenTip.h"
#include "anims/menus/Widgets.h"
#include "core/fonts/Label.h"
#include "core/text/TextStore.h"
#include "tests/anims/menus/MenuSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::AlphasOf;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::THolder;

using MenuWidgetsSceneTest = AnimsTest::MenuSceneTest;

// The thumb is the slider's first child, on layer 1, and it is not animated (length 0). The second
// child is the track image. The slider has no fill and no step buttons, so the thumb alone shows
// the value.
TEST_F(MenuWidgetsSceneTest, TheVolumeSlidersTrackRunsUnderItsThumb) {
    THolder<CVolumeSlider> slider = CVolumeSlider::Create();
    THolder<Core::UI::CControlBase> thumb = slider->GetThumb();
    EXPECT_TRUE(Core::HolderDynamicCast<CCursorSlider>(thumb));
    EXPECT_EQ(slider->GetThumb(), thumb);
    EXPECT_EQ(thumb, slider->GetChildren()[0]);
    EXPECT_EQ(thumb->GetLayer(), 1);
    EXPECT_EQ(ImageOf(slider->GetChildren()[1].Get()), ".\\Images\\MainMenu\\slider_line.png");
    EXPECT_FALSE(slider->GetFill());
    EXPECT_FALSE(slider->GetIncreaseButton());
    EXPECT_FALSE(slider->GetDecreaseButton());
    EXPECT_EQ(thumb->GetLength(), 0);
    ASSERT_EQ(thumb->GetChildren().size(), 1u);
    // Pose values are x, y, the two extents, angle and alpha, the same order the puzzle screen
    // test spells out.
    EXPECT_EQ(PoseOf(*thumb->GetChildren()[0]), (std::vector<float>{0, 0, 34, 34, 0, 1}));

    Hosted(slider);
    slider->SetPosition(300, 200);
    // The track spans 130 pixels centred on the slider, from -65 to 65, so the starting value of 0
    // puts the thumb at the left end.
    EXPECT_EQ(thumb->GetPosition().x, -65);
    const struct {
        float value, x;
    } cases[] = {{0, -65}, {50, 0}, {100, 65}, {150, 65}};
    for (const auto& c : cases) {
        slider->SetValue(c.value);
        EXPECT_EQ(thumb->GetPosition().x, c.x) << c.value;
    }
    // A drag maps the mouse onto the track.
    Frame(host, Platform::FrameInput().Mouse(300, 200).Press(1), 0.05f);
    // Pressing over the slider's centre, where the thumb sits at value 50, starts a drag.
    EXPECT_TRUE(slider->IsDragging());
    MouseAt(330, 210);
    // The mouse is 30 pixels right of the centre, so the thumb sits 95 pixels along the 130-pixel
    // track. That gives a value of 95 / 130 * 100 ≈ 73.08. The 10-pixel vertical move is ignored.
    EXPECT_NEAR(slider->GetValue(), 95.0f / 130 * 100, 1e-4f);
    EXPECT_EQ(thumb->GetPosition().x, 30);
    // Releasing the button ends the drag.
    Frame(host, Platform::FrameInput().Release(1), 0.05f);
    EXPECT_FALSE(slider->IsDragging());
}

TEST_F(MenuWidgetsSceneTest, TheCheckBoxShowsItsThreeLooksAndTogglesOnClick) {
    THolder<CCheck> check = Hosted(CCheck::Create());
    check->SetPosition(200, 200);
    const auto& pictures = check->GetChildren();
    // The four pictures are the box, the mark, the grey box and the grey mark, in that order. The
    // mark is child 1, on layer 1.
    ASSERT_EQ(pictures.size(), 4u);
    const char* images[] = {"cb_back.png", "fill_g_s.png", "cb_back_gr.png", "fill_g_s_gr.png"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ImageOf(pictures[i].Get()), std::string(".\\Images\\MainMenu\\") + images[i]);
    THolder<Core::CComponent> mark = check->GetCheckMark();
    EXPECT_EQ(mark, pictures[1]);
    EXPECT_EQ(mark->GetLayer(), 1);

    // Checked and enabled: the box and the mark; hovering and pressing change nothing.
    Play(0.25f);
    // The enabled look shows the box and the mark at full alpha and hides both grey pictures. The
    // box starts checked.
    const std::vector<float> enabled{1, 1, 0, 0};
    EXPECT_EQ(AlphasOf(*check), enabled);
    EXPECT_TRUE(check->IsChecked());
    EXPECT_TRUE(mark->IsVisible());
    MouseAt(200, 200);
    // Hovering and pressing leave the look as it was. The toggle waits for the release.
    Frame(host, Platform::FrameInput().Press(1), 0.05f);
    Play(0.25f);
    EXPECT_EQ(AlphasOf(*check), enabled);
    EXPECT_TRUE(mark->IsVisible());
    Frame(host, Platform::FrameInput().Release(1), 0.05f);
    // The release unchecks the box. That hides the mark through its visibility, not through its
    // alpha.
    EXPECT_FALSE(check->IsChecked());
    EXPECT_FALSE(mark->IsVisible());
    // A full click checks the box again.
    ClickAt(200, 200);
    EXPECT_TRUE(check->IsChecked());
    EXPECT_TRUE(mark->IsVisible());

    const struct {
        bool checked;
        std::vector<float> disabled;
    } cases[] = {{true, {0, 0, 1, 1}}, {false, {0, 0, 1, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.checked);
        check->SetChecked(c.checked);
        check->SetEnabled(false);
        Play(0.25f);
        EXPECT_EQ(AlphasOf(*check), c.disabled);
        // The grey box's first extent stays 32 in both cases.
        EXPECT_EQ(PoseOf(*pictures[2])[2], 32);
        check->SetEnabled(true);
        Play(0.25f);
        // Enabling again restores the same alphas even when unchecked. Only the mark's visibility
        // tells checked from unchecked.
        EXPECT_EQ(AlphasOf(*check), enabled);
    }
}

TEST_F(MenuWidgetsSceneTest, TheTipsCaptionsCrossFadeAndTheWhiteOneIsItsTarget) {
    THolder<CWideScreenTip> tip = Hosted(CWideScreenTip::Create());
    tip->SetPosition(300, 300);
    // Child 2 is the hint tool tip that hosting adds after the two captions.
    ASSERT_EQ(tip->GetChildren().size(), 3u);  // the captions, then the hint the hosting made
    auto white = Child<CLabel>(tip, 0), grey = Child<CLabel>(tip, 1);
    EXPECT_TRUE(Core::HolderDynamicCast<CHintToolTip>(tip->GetChildren()[2]));
    EXPECT_EQ(white->GetText(), Core::ResolveText(L"UI.Widescreen"));
    // The text comes from the text store, so it must differ from the raw reference.
    EXPECT_NE(white->GetText(), L"UI.Widescreen");
    EXPECT_EQ(grey->GetText(), white->GetText());
    EXPECT_EQ(white->GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(grey->GetColor(), 0xFF808080u);
    EXPECT_EQ(white->GetLayer(), 100);
    EXPECT_EQ(grey->GetLayer(), 100);
    // The white caption is the hit target for the mouse.
    EXPECT_EQ(tip->GetHitTarget(), white);
    for (float progress : {0.0f, 0.2f, 0.5f, 0.7f, 1.0f}) {
        tip->SetProgress(progress);
        // The captions' alphas sum to 1 at every progress, so one caption fades in as the other
        // fades out.
        EXPECT_NEAR(white->GetAlpha() + grey->GetAlpha(), 1, 1e-6f) << progress;
    }
    tip->SetProgress(0.5f);
    EXPECT_EQ(tip->GetHitTarget(), white);  // also while faded out

    // Disabled after the pointer has left (the framework's hover-out runs
    // the timeline backwards): the grey caption shows.
    tip->SetProgress(0);
    const Core::Rect bounds = white->GetBounds();
    // This point lies 4 pixels inside the white caption's left edge, at its vertical middle, which
    // counts as over the tip.
    MouseAt(bounds.minX + 4, (bounds.minY + bounds.maxY) / 2);
    EXPECT_TRUE(tip->IsMouseOver());
    MouseAt(10, 10);
    EXPECT_FALSE(tip->IsMouseOver());
    // This gives the hover-out time to run the timeline back.
    Play(0.2f);
    tip->SetEnabled(false);
    Play(0.1f);
    EXPECT_NEAR(white->GetAlpha(), 0, 1e-5f);
    // After 0.1 seconds of disabling, only the grey caption shows.
    EXPECT_NEAR(grey->GetAlpha(), 1, 1e-5f);
    tip->AnimateEnabled();
    Play(0.1f);
    // AnimateEnabled runs back to the white caption within the same 0.1 seconds.
    EXPECT_NEAR(white->GetAlpha(), 1, 1e-5f);
    EXPECT_NEAR(grey->GetAlpha(), 0, 1e-5f);
    tip->SetEnabled(true);
    // SetEnabled(true) leaves the white caption at exactly 1.
    EXPECT_EQ(white->GetAlpha(), 1);
}

}  // namespace
