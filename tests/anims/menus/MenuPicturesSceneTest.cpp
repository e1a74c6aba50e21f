// The paging arrows, the intro's frame, the pause look and the mouse
// pointers.

#include <string>
#include <vector>

#include "anims/intro/SkipButton.h"
#include "anims/menus/Cursors.h"
#include "anims/menus/IntroAndPause.h"
#include "anims/menus/PagingButtons.h"
#include "core/fonts/Label.h"
#include "core/render/Sprite.h"
#include "core/text/TextStore.h"
#include "tests/anims/menus/MenuSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::ExpectRows;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::THolder;

using MenuPicturesSceneTest = AnimsTest::MenuSceneTest;

// Glow, arrow, grey arrow.
void ExpectAlphas(const Core::CContainer& button, const std::vector<float>& expected, float tolerance = 1e-4f) {
    // Sizes are asserted first, so the loop never indexes past either vector.
    const std::vector<float> actual = AnimsTest::AlphasOf(button);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << i;
}

TEST_F(MenuPicturesSceneTest, PagingArrowsSwapForTheirGlowWhileHoveredAndGreyWhenDisabled) {
    // Each side uses one arrow picture for both children 1 and 2. The grey copy differs only in
    // its 0xFF808080 colour.
    const struct {
        THolder<Core::UI::CButton> button;
        std::string glow, arrow;
        int glowLayer;
    } sides[] = {{CbtnLeft::Create(), ".\\Images\\MainMenu\\WallpaperScreen\\ArrowLeftGlow.png",
                  ".\\Images\\MainMenu\\WallpaperScreen\\ArrowLeft.png", 2},
                 {CbtnRight::Create(), ".\\Images\\MainMenu\\WallpaperScreen\\ArrowRightGlow.png",
                  ".\\Images\\MainMenu\\WallpaperScreen\\ArrowRight.png", 1}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.arrow);
        const THolder<Core::UI::CButton>& button = side.button;
        ASSERT_EQ(button->GetChildren().size(), 3u);
        EXPECT_EQ(ImageOf(button->GetChildren()[0].Get()), side.glow);
        EXPECT_EQ(ImageOf(button->GetChildren()[1].Get()), side.arrow);
        EXPECT_EQ(ImageOf(button->GetChildren()[2].Get()), side.arrow);
        EXPECT_EQ(Child<Core::CSprite>(button, 2)->GetColor(), 0xFF808080u);
        // The glow's layer differs by side, 2 for the left arrow and 1 for the right, while both
        // arrows sit at 0.
        EXPECT_EQ(button->GetChildren()[0]->GetLayer(), side.glowLayer);
        EXPECT_EQ(button->GetChildren()[1]->GetLayer(), 0);
        EXPECT_EQ(button->GetChildren()[2]->GetLayer(), 0);
        ExpectAlphas(*button, {0, 1, 0});  // as built, before anyone enables it

        // Progress points on the look's timeline: 0 shows the plain arrow, 0.24 to 0.72 the glow,
        // 0.86 the plain arrow again, and 1 the plain arrow with the grey one shown too.
        const struct {
            float progress;
            std::vector<float> alphas;
        } looks[] = {{0, {0, 1, 0}}, {0.24f, {1, 0, 0}}, {0.5f, {1, 0, 0}}, {0.72f, {1, 0, 0}},
                     {0.86f, {0, 1, 0}}, {1, {0, 1, 1}}};
        for (const auto& look : looks) {
            button->SetProgress(look.progress);
            ExpectAlphas(*button, look.alphas);
        }

        // Hit anywhere in the glow's 42 x 66 rectangle, also while it is clear.
        Hosted(button);
        button->SetPosition(300, 300);
        const struct {
            float x, y;
            bool hit;
        } points[] = {{300, 300, true}, {320, 332, true}, {279, 268, true}, {322, 300, false}, {300, 334, false}};
        for (const auto& p : points) EXPECT_EQ(bool(button->HitTest({p.x, p.y})), p.hit) << p.x << " " << p.y;

        // A played look may end one frame past its last key (the framework
        // hands a step's whole time to the keys): at 0.01 s a frame that is
        // at most 0.08 of a 0.14 s fade.
        const float dt = 0.01f, frame = 0.08f;
        // Hovering over the arrow's centre fades the glow in and the plain arrow out.
        MouseAt(300, 300, dt);
        Play(0.3f, dt);
        ExpectAlphas(*button, {1, 0, 0}, frame);
        Frame(host, Platform::FrameInput().Press(1), dt);
        Frame(host, Platform::FrameInput().Release(1), dt);
        Play(0.3f, dt);
        ExpectAlphas(*button, {1, 0, 0}, frame);  // pressing keeps the glow
        MouseAt(500, 500, dt);
        Play(0.3f, dt);
        ExpectAlphas(*button, {0, 1, 0}, frame);
        // Disabling fades the grey arrow in over the plain one. Re-enabling clears it at once,
        // checked at the default tolerance.
        button->SetEnabled(false);
        Play(0.3f, dt);
        ExpectAlphas(*button, {0, 1, 1}, frame);
        button->SetEnabled(true);
        ExpectAlphas(*button, {0, 1, 0});
    }
}

TEST_F(MenuPicturesSceneTest, TheIntroFrameHoldsItsSkipButtonAboveTheIntrosOwnLayers) {
    THolder<CIntroScreen> intro = CIntroScreen::Create();
    // The skip button, child 0 at layer 20, sits above the full-screen black picture at layer 0.
    ExpectRows(*intro, {{{397, -335, 1, 1, 0, 1}, 20}, {{0, 0, 1024, 768, 0, 1}, 0}}, 0);
    // GetHeldChild returns the same skip button on each call.
    THolder<CIntroSkipButton> skip = intro->GetHeldChild();
    EXPECT_EQ(skip, intro->GetChildren()[0]);
    EXPECT_EQ(intro->GetHeldChild(), skip);
    EXPECT_EQ(ImageOf(intro->GetChildren()[1].Get()), ".\\Images\\Intro\\Intro\\black.png");
    EXPECT_FALSE(intro->IsPlaying());
    intro->Destroy();
}

TEST_F(MenuPicturesSceneTest, ThePauseLookShowsItsWhiteTextOverASoftShadow) {
    THolder<CPauseScreen> pause = CPauseScreen::Create();
    // The shadow row sits 4 pixels right of and below the white text. Its last pose value is 0.6
    // where the white text's is 1.
    ExpectRows(*pause, {{{-10, 0, 216, 268, 0, 1}, 0}, {{-98, 9, 1.4f, 1.5f, 0, 1}, 1}, {{-94, 13, 1.4f, 1.5f, 0, 0.6f}, 0}},
               0);
    EXPECT_EQ(ImageOf(pause->GetChildren()[0].Get()), ".\\Images\\MainMenu\\pause.png");
    auto white = Child<CLabel>(pause, 1), shadow = Child<CLabel>(pause, 2);
    EXPECT_EQ(white->GetText(), Core::ResolveText(L"Ui.Pause"));
    EXPECT_NE(white->GetText(), L"Ui.Pause");
    EXPECT_EQ(shadow->GetText(), white->GetText());
    EXPECT_EQ(white->GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(shadow->GetColor(), 0xFF000000u);
    EXPECT_EQ(white->GetFont(), Core::GetFont(".\\Fonts\\Boris_34.bin"));
    EXPECT_EQ(white->GetHorizontalAlignment(), 0);
    // Changing the shadow's text leaves the white label's text as it was, so the two labels hold
    // their texts separately.
    shadow->SetText(L"x");
    EXPECT_EQ(white->GetText(), Core::ResolveText(L"Ui.Pause"));
    // Nothing in it takes the pointer.
    EXPECT_TRUE(pause->GetChildControls().empty());
    pause->Destroy();
}

TEST_F(MenuPicturesSceneTest, ThePointersPictureLiesAroundTheHotSpot) {
    // Bounds are those of each cursor's single picture, with the hot spot at the origin. The
    // origin lies near the picture's top-left corner: 7 and 2 pixels in for the pointer, 5 and 1
    // for the hint pointer.
    const struct {
        THolder<Core::CContainer> cursor;
        std::string image;
        Core::Rect bounds;
    } cursors[] = {{CCursor::Create(), ".\\Images\\MainMenu\\Cursor.png", {-7, -2, 27, 42}},
                   {CHintCursor::Create(), ".\\Images\\MainMenu\\HintCursor.png", {-5, -1, 29, 43}}};
    for (const auto& c : cursors) {
        SCOPED_TRACE(c.image);
        ASSERT_EQ(c.cursor->GetChildren().size(), 1u);
        EXPECT_EQ(ImageOf(c.cursor->GetChildren()[0].Get()), c.image);
        const Core::Rect bounds = c.cursor->GetChildren()[0]->GetBounds();
        EXPECT_EQ(bounds.minX, c.bounds.minX);
        EXPECT_EQ(bounds.maxX, c.bounds.maxX);
        EXPECT_EQ(bounds.minY, c.bounds.minY);
        EXPECT_EQ(bounds.maxY, c.bounds.maxY);
    }
    // Only the plain cursor's length is checked, and it is 0.
    EXPECT_EQ(Core::HolderDynamicCast<CCursor>(cursors[0].cursor)->GetLength(), 0);
    for (const auto& c : cursors) c.cursor->Destroy();
}

}  // namespace
