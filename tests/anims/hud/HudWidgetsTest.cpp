// The first generated widgets: places, cursors, tutorial pictures and the
// click and glow effects.

#include <cmath>

#include "anims/hud/Cursors.h"
#include "anims/hud/Effects.h"
#include "anims/hud/Places.h"
#include "anims/hud/TutorialPictures.h"
#include "tests/anims/SceneFixture.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;

using HudWidgetsTest = AnimsTest::SceneTest;

// Both place kinds go through the same loop. Each holds one 64 by 64 picture whose pose ends in
// alpha 0, so the picture is transparent even though its colour is opaque white.
TEST_F(HudWidgetsTest, PlacesHoldOneTransparentBlackHoleOrNothing) {
    THolder<Core::CContainer> place = CPlace::Create();
    THolder<Core::CContainer> controlPlace = CControlPlace::Create();
    // The braced list copy-initialises its elements, so inside the loop each anchor is a second
    // holder to the same container as place or controlPlace.
    for (const THolder<Core::CContainer>& anchor : {place, controlPlace}) {
        ASSERT_EQ(anchor->GetChildren().size(), 1u);
        auto sprite = Child<CSprite>(anchor, 0);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->GetTexture(), Textures::Ui_black_hole);
        EXPECT_EQ(PoseOf(*sprite), (std::vector<float>{0, 0, 64, 64, 0, 0}));
        EXPECT_EQ(sprite->GetLayer(), 0);
        EXPECT_EQ(sprite->GetColor(), 0xFFFFFFFFu);
        EXPECT_EQ(sprite->GetSrcBlend(), 1);
        EXPECT_EQ(sprite->GetDstBlend(), 6);
    }
    // Only the control place is checked as an animation: zero length and no animators. The castle
    // landscape's holder is a temporary that is built and checked for no children in one
    // expression.
    auto control = Core::HolderDynamicCast<CControlPlace>(controlPlace);
    EXPECT_EQ(control->GetLength(), 0);
    EXPECT_TRUE(control->GetAnimators().empty());
    EXPECT_TRUE(CCastleLandscape::Create()->GetChildren().empty());
    place->Destroy();
    controlPlace->Destroy();
}

// Each case pairs a cursor with its one texture and the box GetBounds should report, given as
// minimum and maximum corners so it can reach left of and above the origin. For example, the hand
// cursor spans -14 to 28 in x, a width of 42, and -8 to 46 in y.
TEST_F(HudWidgetsTest, CursorPicturesSitAroundTheirOrigin) {
    struct Case {
        THolder<Core::CContainer> cursor;
        THolder<Core::CTextureResource> texture;
        Core::Rect bounds;  // minimum x, minimum y, maximum x, maximum y
    };
    const Case cases[] = {
        {CHandCursor::Create(), Textures::Ui_handCursor, Core::Rect(-14, -8, 28, 46)},
        {CblockedCursorAnim::Create(), Textures::Ui_blockedCursor, Core::Rect(-20, -20, 20, 20)},
        {CarrowAnim::Create(), Textures::Ui_ISpyScreen_clock_arrow, Core::Rect(-11, -40, 13, 12)},
    };
    // The four edges are compared separately with EXPECT_FLOAT_EQ, so float rounding in the build
    // does not fail the test while the box still has to match on every side.
    for (const Case& c : cases) {
        ASSERT_EQ(c.cursor->GetChildren().size(), 1u);
        EXPECT_EQ(Child<CSprite>(c.cursor, 0)->GetTexture(), c.texture);
        Core::Rect bounds = c.cursor->GetBounds();
        EXPECT_FLOAT_EQ(bounds.minX, c.bounds.minX);
        EXPECT_FLOAT_EQ(bounds.maxX, c.bounds.maxX);
        EXPECT_FLOAT_EQ(bounds.minY, c.bounds.minY);
        EXPECT_FLOAT_EQ(bounds.maxY, c.bounds.maxY);
        c.cursor->Destroy();
    }
}

// The shadow is the last child, yet it sits on layer 0 under the two layer-1 pictures. It is drawn
// in opaque black, offset 18 right and 2 down, at 80 by 80 and alpha 0.3.
TEST_F(HudWidgetsTest, TimerIconIsAStillClockOverItsShadow) {
    THolder<CTimerIcon> icon = CTimerIcon::Create();
    THolder<Core::CContainer> root = icon;
    ASSERT_EQ(root->GetChildren().size(), 3u);
    EXPECT_EQ(root->GetChildren()[0]->GetLayer(), 1);
    EXPECT_EQ(root->GetChildren()[1]->GetLayer(), 1);
    EXPECT_EQ(root->GetChildren()[2]->GetLayer(), 0);
    auto shadow = Child<CSprite>(root, 2);
    EXPECT_EQ(shadow->GetColor(), 0xFF000000u);
    EXPECT_EQ(PoseOf(*shadow), (std::vector<float>{18, 2, 80, 80, 0, 0.3f}));
    // One second long with range 0 to 1, loop count 0 and not playing at creation, so nothing
    // moves until Play is called.
    EXPECT_EQ(icon->GetLength(), 1);
    EXPECT_EQ(icon->GetRangeStart(), 0);
    EXPECT_EQ(icon->GetRangeEnd(), 1);
    EXPECT_EQ(icon->GetLoopCount(), 0);
    EXPECT_FALSE(icon->IsPlaying());
    EXPECT_EQ(icon->GetAnimators().size(), 3u);

    // Poses are recorded before playing so the test can show that 1.2 s of updates, longer than
    // the one-second length, leaves each of the three children exactly where it was.
    std::vector<std::vector<float>> before;
    for (auto& child : root->GetChildren()) before.push_back(PoseOf(*child));
    icon->Play();
    Play(1.2f);
    EXPECT_FALSE(icon->IsPlaying());
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(PoseOf(*root->GetChildren()[i]), before[i]);
    root->Destroy();
}

// The gem's first child has zero size at x 22. Its second child is a 70 by 70 picture at (13, -1).
// The fish's single picture is 86 by 102 at x 16.
TEST_F(HudWidgetsTest, GemAndRainbowFishIcons) {
    THolder<Core::CContainer> gem = CGemIcon::Create();
    ASSERT_EQ(gem->GetChildren().size(), 2u);
    EXPECT_EQ(PoseOf(*gem->GetChildren()[0]), (std::vector<float>{22, 0, 0, 0, 0, 1}));
    EXPECT_EQ(PoseOf(*gem->GetChildren()[1]), (std::vector<float>{13, -1, 70, 70, 0, 1}));
    THolder<Core::CContainer> fish = CRainbowFishIcon::Create();
    EXPECT_EQ(Child<CSprite>(fish, 0)->GetTexture(), Textures::Help_rainbowfish);
    EXPECT_EQ(PoseOf(*fish->GetChildren()[0]), (std::vector<float>{16, 0, 86, 102, 0, 1}));
    gem->Destroy();
    fish->Destroy();
}

// Unlike the icons, the splash is already playing when Create returns. Its first ripple starts at
// scale 0.14, angle 0.7 and alpha 0.5366666.
TEST_F(HudWidgetsTest, RainbowSplashPlaysFromCreationAndEndsInvisible) {
    THolder<CrainbowClickedEffect> splash = CrainbowClickedEffect::Create();
    THolder<Core::CContainer> root = splash;
    EXPECT_TRUE(splash->IsPlaying());
    ASSERT_EQ(root->GetChildren().size(), 2u);
    auto first = root->GetChildren()[0];
    auto second = root->GetChildren()[1];
    EXPECT_EQ(PoseOf(*first), (std::vector<float>{0, 0, 0.14f, 0.14f, 0.7f, 0.5366666f}));

    // At 3 and -4 radians per second, half a second gives 1.5 and -2.0 radians. EXPECT_NEAR allows
    // for time being summed frame by frame.
    Play(0.5f);  // steady turning: 3 and 4 radians per second
    EXPECT_NEAR(first->GetAngle(), 1.5f, 1e-4f);
    EXPECT_NEAR(second->GetAngle(), -2.0f, 1e-4f);
    // After the full second, playing has stopped. The ripples rest at scales 0.6 and 0.7, angles 3
    // and -4, and alpha 0.
    Play(0.5f);
    EXPECT_FALSE(splash->IsPlaying());
    EXPECT_EQ(PoseOf(*first), (std::vector<float>{0, 0, 0.6f, 0.6f, 3, 0}));
    EXPECT_EQ(PoseOf(*second), (std::vector<float>{0, 0, 0.7f, 0.7f, -4, 0}));

    // Each ripple is one cyan, additive picture.
    auto ripple = Core::HolderDynamicCast<CrippleAnim>(first);
    // The cast succeeds because the first child is itself a CrippleAnim container, whose child 0
    // is the drawn picture.
    ASSERT_TRUE(ripple);
    auto picture = Child<CSprite>(ripple, 0);
    EXPECT_EQ(picture->GetTexture(), Textures::Effects_Waves_Ripple);
    EXPECT_EQ(picture->GetColor(), 0xFF00FFFFu);
    EXPECT_EQ(picture->GetSrcBlend(), 5);
    EXPECT_EQ(picture->GetDstBlend(), 6);
    EXPECT_EQ(PoseOf(*picture), (std::vector<float>{0, 0, 326, 254, 0, 1}));
    root->Destroy();
}

// GetStar hands out the same object that is the glow's first child, compared by pointer, not a
// copy. The star starts at zero size and full alpha.
TEST_F(HudWidgetsTest, StarGlowHandsOutItsInvisibleStar) {
    THolder<CStarGlowAnim> glow = CStarGlowAnim::Create();
    THolder<CSprite> star = glow->GetStar();
    ASSERT_TRUE(star);
    EXPECT_EQ(star.Get(), glow->GetChildren()[0].Get());
    EXPECT_EQ(star->GetTexture(), Textures::Effects_star);
    EXPECT_EQ(PoseOf(*star), (std::vector<float>{0, 0, 0, 0, 0, 1}));
    glow->Destroy();
}

TEST_F(HudWidgetsTest, ReferenceCountsAfterABuild) {
    // The holder, and two links for each direct child.
    EXPECT_EQ(CCastleLandscape::Create()->GetRefCount(), 1);
    THolder<CPlace> place = CPlace::Create();
    // One direct child gives 1 + 2 * 1 = 3 references. The timer icon's three children give 1 + 2
    // * 3 = 7.
    EXPECT_EQ(place->GetRefCount(), 1 + 2 * 1);
    THolder<CTimerIcon> icon = CTimerIcon::Create();
    EXPECT_EQ(icon->GetRefCount(), 1 + 2 * 3);

    // A sprite only added: its child list; kept as a part: and its member;
    // also animated: and its key animator.
    EXPECT_EQ(place->GetChildren()[0]->GetRefCount(), 1);
    // The star is held by the glow's child list and by the glow's member for GetStar, which makes
    // 2.
    THolder<CStarGlowAnim> glow = CStarGlowAnim::Create();
    EXPECT_EQ(glow->GetChildren()[0]->GetRefCount(), 2);
    THolder<CFixtureTimeline> animated = CFixtureTimeline::Create();
    // The arrow is counted while the holder returned by GetArrow is still alive within this
    // expression.
    EXPECT_EQ(animated->GetArrow()->GetRefCount(), 1 + 3);  // and the getter's holder
    // Each typed holder is converted to a container holder so a single loop can call Destroy on
    // all four. The landscape needs no Destroy because its only holder was a temporary.
    for (THolder<Core::CContainer> root : {THolder<Core::CContainer>(place), THolder<Core::CContainer>(icon),
                                           THolder<Core::CContainer>(glow), THolder<Core::CContainer>(animated)})
        root->Destroy();
}

}  // namespace
