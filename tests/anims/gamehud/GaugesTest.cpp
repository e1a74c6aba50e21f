// The HUD gauges of the hidden-object screen: the clock's course, the
// filler's clipping window, the pulsing light, the star ring and the items
// counter, built from the sample content.

#include <vector>

#include "anims/gamehud/CommandButtons.h"
#include "anims/gamehud/Gauges.h"
#include "anims/hud/Cursors.h"
#include "core/fonts/FontRegistry.h"
#include "core/fonts/Label.h"
#include "core/render/ClipRect.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;
using Platform::DrawCall;

// Fixture that builds each gauge from the sample content.
class GaugesTest : public AnimsTest::SceneTest {
protected:
    GaugesTest() : SceneTest(TestSupport::ContentDir()) {}
};

// Children of the clock in build order.
enum ClockChild {
    // Enumerators take values 0 to 12 and are used directly as child indices, so their order must
    // follow the build order.
    Dial, FirstMask, SecondMask, FirstGreenWedge, Hand, LateMask, GreenHalf, SecondGreenWedge,
    OrangeWedge, OrangeHalf, RedWedge, RedHalf, ClockTop
};

TEST_F(GaugesTest, ClockIsBuiltStillWithMirroredMasksAndTintedWedges) {
    THolder<CclockAnim> clock = CclockAnim::Create();
    THolder<Core::CContainer> root = clock;
    // Thirteen children, one animator each.
    ASSERT_EQ(root->GetChildren().size(), 13u);
    EXPECT_EQ(clock->GetAnimators().size(), 13u);
    EXPECT_EQ(clock->GetLength(), 1);
    EXPECT_EQ(clock->GetRangeEnd(), 1);
    EXPECT_EQ(clock->GetLoopCount(), 0);
    EXPECT_FALSE(clock->IsPlaying());

    // A sprite child's texture, colour as a 32-bit value, pose, and layer.
    struct Row {
        int child;
        THolder<Core::CTextureResource>* texture;
        std::uint32_t colour;
        std::vector<float> pose;
        int layer;
    };
    auto* wedge = &Textures::Ui_ISpyScreen_ClockWhite;
    auto* mask = &Textures::Ui_ISpyScreen_ClockPart;
    // The masks are mirrored by negative scales, (80, -80) and (-80, 80); only the first green
    // wedge is visible at build, at alpha 0.5.
    const Row rows[] = {
        {Dial, &Textures::Ui_ISpyScreen_ClockCorner, 0xFFFFFFFF, {0, 0, 146, 146, 0, 1}, 0},
        {FirstMask, mask, 0xFFFFFFFF, {0, 0, 80, -80, 0, 1}, 5},
        {SecondMask, mask, 0xFFFFFFFF, {0, 0, -80, 80, 0, 1}, 1},
        {FirstGreenWedge, wedge, 0xFF00FF00, {0, 0, -80, 80, 0, 0.5f}, 2},
        {LateMask, mask, 0xFFFFFFFF, {0, 0, -80, 80, 0, 0}, 7},
        {GreenHalf, wedge, 0xFF00FF00, {0, 0, 80, 80, 0, 0}, 8},
        {SecondGreenWedge, wedge, 0xFF00FF00, {0, 0, 80, 80, 0, 0}, 6},
        {OrangeWedge, wedge, 0xFFFF8000, {0, 0, 80, 80, 1, 0}, 6},
        {OrangeHalf, wedge, 0xFFFF8000, {0, 0, 80, 80, 0, 0}, 8},
        {RedWedge, wedge, 0xFFFF0000, {0, 0, 80, 80, 2.6f, 0}, 6},
        {RedHalf, wedge, 0xFFFF0000, {0, 0, 80, 80, 0, 0}, 8},
        {ClockTop, &Textures::Ui_ISpyScreen_ClockTop, 0xFFFFFFFF, {-33, -4, 222, 146, 0, 1}, 21},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.child);
        auto sprite = Child<CSprite>(root, row.child);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->GetTexture(), *row.texture);
        EXPECT_EQ(sprite->GetColor(), row.colour);
        EXPECT_EQ(sprite->GetSrcBlend(), 1);  // blend kind 2
        EXPECT_EQ(PoseOf(*sprite), row.pose);
        EXPECT_EQ(sprite->GetLayer(), row.layer);
    }
    // The hand is an arrow animation, not a sprite, so it is checked apart from the rows.
    auto hand = Child<CarrowAnim>(root, Hand);
    ASSERT_TRUE(hand);
    EXPECT_EQ(PoseOf(*hand), (std::vector<float>{-1, 0, 1, 1, -0.05f, 1}));
    EXPECT_EQ(hand->GetLayer(), 20);
    root->Destroy();
}

TEST_F(GaugesTest, ClockFillsGreenThenOrangeThenRedWhileTheHandTurns) {
    THolder<CclockAnim> clock = CclockAnim::Create();
    THolder<Core::CContainer> root = clock;
    const auto& children = root->GetChildren();
    // The seven tinted wedges and halves whose alphas each case lists.
    const std::vector<int> coloured = {FirstGreenWedge, GreenHalf, SecondGreenWedge, OrangeWedge,
                                       OrangeHalf,      RedWedge,  RedHalf};
    struct Case {
        float progress;
        std::vector<float> alphas;  // of `coloured`, in its order
        float hand;
        std::vector<std::pair<int, float>> angles;
        float lateMask;
    };
    // Green shows alone up to 0.5; at 0.66 the orange pair is at 0.5 and the late mask at 1; from
    // 0.93 the red pair replaces orange. The hand turns from -0.05 at 0 to 6.23 at 1.
    const Case cases[] = {
        {0, {0.5f, 0, 0, 0, 0, 0, 0}, -0.05f, {{FirstGreenWedge, 0}}, 0},
        {0.5f, {0.5f, 0, 0, 0, 0, 0, 0}, 3.09f, {{FirstGreenWedge, 3.145f}}, 0},
        {0.66f, {0.5f, 0, 0, 0.5f, 0.5f, 0, 0}, 4.0948f, {{OrangeWedge, 1.0541f}}, 1},
        {0.93f, {0.5f, 0, 0, 0, 0, 0.5f, 0.5f}, 5.7904f, {{RedWedge, 2.6675f}}, 1},
        {1, {0.5f, 0, 0, 0, 0, 0.5f, 0.5f}, 6.23f, {{RedWedge, 3.14f}, {FirstGreenWedge, 3.145f}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        // Setting progress poses the children directly without playing the timeline.
        clock->SetProgress(c.progress);
        for (std::size_t i = 0; i < coloured.size(); ++i)
            EXPECT_NEAR(children[coloured[i]]->GetAlpha(), c.alphas[i], 1e-3f) << "child " << coloured[i];
        EXPECT_NEAR(children[Hand]->GetAngle(), c.hand, 1e-3f);
        // Each pair is a child index and its expected angle; at progress 1 two wedges are checked.
        for (const auto& [child, angle] : c.angles) EXPECT_NEAR(children[child]->GetAngle(), angle, 1e-3f);
        EXPECT_NEAR(children[LateMask]->GetAlpha(), c.lateMask, 1e-3f);
        // Keys that name only angle and alpha keep the build's place and size.
        EXPECT_EQ(children[FirstGreenWedge]->GetScale(), Core::Vector2(-80, 80));
        EXPECT_EQ(children[Hand]->GetPosition(), Core::Vector2(-1, 0));
    }
    root->Destroy();
}

TEST_F(GaugesTest, FillerWindowShrinksTowardsTheFillsLowerEdge) {
    THolder<CfillerAnim> filler = CfillerAnim::Create();
    // Converted to a container to reach the two children: the fill and the clip rectangle.
    const auto& children = THolder<Core::CContainer>(filler)->GetChildren();
    ASSERT_EQ(children.size(), 2u);
    auto fill = Core::HolderDynamicCast<CSprite>(children[0]);
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->GetTexture(), Textures::Ui_ISpyScreen_HBFill);
    EXPECT_EQ(fill->GetLayer(), 1);
    ASSERT_TRUE(Core::HolderDynamicCast<Core::CClipRect>(children[1]));
    EXPECT_EQ(children[1]->GetLayer(), 0);
    EXPECT_FALSE(filler->IsPlaying());

    // This build is destroyed; each case below builds a fresh filler.
    THolder<Core::CContainer>(filler)->Destroy();

    struct Case {
        float progress;
        int y, height;  // of the window the engine receives, the filler at y 300.5
    };
    // The window's bottom edge stays at 330 (270 + 60, 300 + 30, 330 + 0) while its top moves down
    // as progress grows.
    const Case cases[] = {{0, 270, 60}, {0.5f, 300, 30}, {1, 330, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        filler = CfillerAnim::Create();
        filler->SetProgress(c.progress);
        // Drawn centred at (500, 300.5), which gives the window x 471 and width 58.
        std::vector<DrawCall> calls = DrawAt(filler, {500, 300.5f});
        ASSERT_EQ(calls.size(), 2u);
        // The window comes first and the fill is drawn inside it.
        EXPECT_EQ(calls[0].kind, DrawCall::Kind::Clip);
        EXPECT_EQ(calls[0].x, 471);
        EXPECT_EQ(calls[0].width, 58);
        EXPECT_EQ(calls[0].y, c.y);
        EXPECT_EQ(calls[0].height, c.height);
        // The fill is drawn at its full size; only the window crops it.
        EXPECT_EQ(QuadBox(calls[1]), (std::vector<float>{500, 300.5f, 60, 58}));
    }
}

// The band sprite has alpha 0 in its build pose; the timeline lasts 2 s and repeats without end
// (loop count -1).
TEST_F(GaugesTest, ChooseItemLightPulsesEveryTwoSecondsUntilStopped) {
    THolder<CChooseItemLightAnim> light = CChooseItemLightAnim::Create();
    auto band = Child<CSprite>(light, 0);
    ASSERT_TRUE(band);
    EXPECT_EQ(band->GetTexture(), Textures::Ui_ISpyScreen_Light);
    EXPECT_EQ(PoseOf(*band), (std::vector<float>{1, 0, 652, 76, 0, 0}));
    EXPECT_EQ(light->GetLength(), 2);
    EXPECT_EQ(light->GetLoopCount(), -1);
    EXPECT_FALSE(light->IsPlaying());

    // As the hint rule plays it.
    light->SetProgress(0);
    light->SetAlpha(1);
    light->Play();
    // Right after Play, before any frame, the band is still at 0.
    EXPECT_EQ(band->GetAlpha(), 0);
    // Every half second, in frames that meet the timeline's end exactly (a
    // frame past the end drops its overshoot on restarting).
    const float expected[] = {0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0};
    for (float alpha : expected) {
        // Half a second in frames of 0.25 s, so each loop ends exactly on a frame.
        Play(0.5f, 0.25f);
        EXPECT_NEAR(band->GetAlpha(), alpha, 1e-3f);
        EXPECT_TRUE(light->IsPlaying());
    }
    // After Stop, one more half second leaves the band at 0 and nothing playing.
    light->Stop();
    Play(0.5f, 0.25f);
    EXPECT_NEAR(band->GetAlpha(), 0, 1e-3f);
    EXPECT_FALSE(light->IsPlaying());
    light->Destroy();
}

TEST_F(GaugesTest, StarRingHoldsFifteenStarsClockwiseFromTheTop) {
    THolder<ChintStarsAnim> stars = ChintStarsAnim::Create();
    // Fifteen centres in order, starting near the top at (-4, -200), where y is negative, and
    // going clockwise.
    const std::vector<Core::Vector2> places = {{-4, -200}, {81, -179}, {148, -128}, {184, -60}, {195, 24},
                                               {165, 96},  {113, 155}, {45, 193},   {-42, 192}, {-122, 156},
                                               {-180, 95}, {-203, 15}, {-197, -59}, {-155, -128}, {-88, -182}};
    ASSERT_EQ(stars->GetChildren().size(), places.size());
    EXPECT_EQ(stars->GetAnimators().size(), places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        auto star = Child<CSprite>(stars, i);
        ASSERT_TRUE(star);
        EXPECT_EQ(star->GetTexture(), Textures::Ui_ISpyScreen_SeastarForHint);
        // Every star is scaled 62 by 60 with alpha 1.
        EXPECT_EQ(PoseOf(*star), (std::vector<float>{places[i].x, places[i].y, 62, 60, 0, 1}));
    }
    EXPECT_EQ(stars->GetLength(), 1);
    EXPECT_FALSE(stars->IsPlaying());
    stars->Destroy();
}

TEST_F(GaugesTest, ItemsCounterShowsTheFormatUnfilledInItsFrame) {
    THolder<CitemsCountAnim> counter = CitemsCountAnim::Create();
    ASSERT_EQ(counter->GetChildren().size(), 3u);
    THolder<Core::CLabel> label = counter->GetLabel();
    ASSERT_TRUE(label);
    EXPECT_EQ(label, counter->GetChildren()[0]);
    // The counting placeholders stay unfilled in the build.
    EXPECT_EQ(label->GetText(), L"Items: {0}/{1}");
    EXPECT_EQ(label->GetFont(), Core::GetFont(".\\Fonts\\Boris_11.bin"));
    EXPECT_EQ(label->GetHorizontalAlignment(), 2);
    EXPECT_EQ(PoseOf(*label), (std::vector<float>{0, 0, 0.8f, 0.8f, 0, 1}));
    EXPECT_EQ(label->GetLayer(), 1);
    // The frame draws on layer 2, above the label on 1 and the back on 0.
    auto frame = Child<CSprite>(counter, 1), back = Child<CSprite>(counter, 2);
    EXPECT_EQ(frame->GetTexture(), Textures::Ui_ISpyScreen_ICFrame);
    EXPECT_EQ(PoseOf(*frame), (std::vector<float>{0, 3, 126, 44, 0, 1}));
    EXPECT_EQ(frame->GetLayer(), 2);
    EXPECT_EQ(back->GetTexture(), Textures::Ui_ISpyScreen_ICBack);
    EXPECT_EQ(PoseOf(*back), (std::vector<float>{0, 1, 104, 32, 0, 1}));
    EXPECT_EQ(back->GetLayer(), 0);
    EXPECT_FALSE(counter->IsPlaying());
    counter->Destroy();
}

TEST_F(GaugesTest, TwoBuildsAreIndependentAndGettersHandOutTheSamePart) {
    // Two separate builds of the same class.
    THolder<CitemsCountAnim> first = CitemsCountAnim::Create(), second = CitemsCountAnim::Create();
    EXPECT_NE(first->GetLabel(), second->GetLabel());
    // Changing the first label's text leaves the second build's label as built.
    first->GetLabel()->SetText(L"Items: 1/5");
    EXPECT_EQ(second->GetLabel()->GetText(), L"Items: {0}/{1}");
    EXPECT_EQ(first->GetLabel()->GetFont(), second->GetLabel()->GetFont());  // fonts are shared

    THolder<CHintButtonClass> button = CHintButtonClass::Create(), other = CHintButtonClass::Create();
    EXPECT_NE(button->GetFiller(), other->GetFiller());
    // Filling one button's gauge leaves the other's progress at 0.
    button->GetFiller()->SetProgress(1);
    EXPECT_EQ(other->GetFiller()->GetProgress(), 0);

    THolder<Core::CLabel> a = first->GetLabel();
    // Each getter call returns a holder to the same object and adds one reference.
    const int labelBefore = a->GetRefCount();
    THolder<Core::CLabel> b = first->GetLabel();
    EXPECT_EQ(b, a);
    EXPECT_EQ(b->GetRefCount(), labelBefore + 1);
    THolder<CfillerAnim> f = button->GetFiller();
    const int fillerBefore = f->GetRefCount();
    THolder<CfillerAnim> g = button->GetFiller();
    EXPECT_EQ(g, f);
    EXPECT_EQ(g->GetRefCount(), fillerBefore + 1);
    // Both buttons are destroyed through their container view, then the counters through their own
    // holders.
    THolder<Core::CContainer>(button)->Destroy();
    THolder<Core::CContainer>(other)->Destroy();
    first->Destroy();
    second->Destroy();
}

}  // namespace
