// The rooms map screen's look and the new-room text: children in build
// order, the parts behind the getters, the frame over the map, and the text
// that plays once and leaves its parent when set to destroy on stop.

#include <vector>

#include "anims/map/MapScreen.h"
#include "anims/panels/MainScreenPictures.h"
#include "core/fonts/Label.h"
#include "tests/anims/map/MapSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::ExpectPoseNear;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::THolder;

using MapScreenTest = AnimsTest::MapSceneTest;

TEST_F(MapScreenTest, TheScreenStandsStillWithItsLabelAndPlayButtonTransparent) {
    THolder<CMapScreen> map = CMapScreen::Create();
    const std::vector<std::vector<float>> poses{{0, 0, 1, 1, 0, 1},     {0, 0, 1024, 768, 0, 1},  {0, 0, 1, 1, 0, 0},
                                               {460, -321, 1, 1, 0, 1}, {280, 126, 1, 1, 0, 0},    {-441, -321, 1, 1, 0, 1},
                                               {-452, -339, 1, 1, 0, 1}};
    const int layers[] = {0, 2000, 0, 0, 1, 0, 0};
    ASSERT_EQ(map->GetChildren().size(), poses.size());
    ASSERT_EQ(map->GetAnimators().size(), poses.size());
    for (std::size_t i = 0; i < poses.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(PoseOf(*map->GetChildren()[i]), poses[i]);
        // Layers are checked as offsets from the screen's own layer, so the frame at +2000 stays
        // above every other child wherever the screen is placed.
        EXPECT_EQ(map->GetChildren()[i]->GetLayer(), map->GetLayer() + layers[i]);
        // The i-th animator drives the i-th child, so the animators follow the build order too.
        EXPECT_EQ(AnimatorTarget(*map, i), map->GetChildren()[i].Get());
    }
    // Only five children have getters: the map, the gem counter, the play button, the corner
    // control and the back button. The frame (child 1) and the label (child 2) are reached by
    // index alone.
    const std::vector<THolder<Core::CComponent>> parts{map->GetMapAnim(), map->GetGemsInterface(), map->GetPlayButton(),
                                                       map->GetCornerControl(), map->GetBackButton()};
    const std::size_t children[] = {0, 3, 4, 5, 6};
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i], map->GetChildren()[children[i]]) << i;
    EXPECT_EQ(ImageOf(map->GetChildren()[1].Get()), ".\\Images\\MainScreen\\MainFrame.png");
    EXPECT_EQ(Child<CLabel>(map, 2)->GetText(), L"");
    // The screen has a still timeline: length 1, range end 1, and it does not play once created.
    EXPECT_EQ(map->GetLength(), 1);
    EXPECT_EQ(map->GetRangeEnd(), 1);
    EXPECT_FALSE(map->IsPlaying());
    map->Destroy();
}

TEST_F(MapScreenTest, TheFrameDrawsOverTheMap) {
    THolder<CMapScreen> map = CMapScreen::Create();
    // The screen goes into the test's own screen before the render. Clearing the calls first means
    // the quads come from this render alone.
    screen->AddChild(map);
    engine.ClearCalls();
    scene->Render();
    const std::vector<Platform::Quad> quads = engine.Quads();
    ASSERT_FALSE(quads.empty());
    // Everything else of the screen lies below layer 2000: the frame, the
    // one 1024 x 768 quad, is drawn last.
    const Platform::Quad& last = quads.back();
    // The quad's corners run v[0] to v[1] along one side and v[1] to v[2] along the next, so these
    // differences are its width and height.
    EXPECT_FLOAT_EQ(last.v[1].x - last.v[0].x, 1024);
    EXPECT_FLOAT_EQ(last.v[2].y - last.v[1].y, 768);
}

TEST_F(MapScreenTest, ANewRoomTextRisesShrinksAwayAndLeavesItsParent) {
    THolder<CNewRoomUnlockedAnim> text = CNewRoomUnlockedAnim::Create();
    EXPECT_TRUE(text->IsPlaying());
    // The text plays once (loop count 0) over a timeline of 1.8 s.
    EXPECT_FLOAT_EQ(text->GetLength(), 1.8f);
    EXPECT_FLOAT_EQ(text->GetRangeEnd(), 1.8f);
    EXPECT_EQ(text->GetLoopCount(), 0);
    THolder<CLabel> label = text->GetLabel();
    EXPECT_EQ(label->GetText(), L"Text Label");
    struct Step {
        float progress;
        float y, scale;
    };
    // The half-way y lies on a straight line that reaches -50 at progress 0.88 and changes by 20
    // over 0.54 of progress: -50 + 20 × 0.38 / 0.54 ≈ -35.93. The scale falls from about 0.27 at
    // the start, through 0.8, to 0 at the end.
    for (const Step& s : {Step{0, -6.666667f, 0.2666667f}, Step{0.5f, -50 + 20 * (0.88f - 0.5f) / 0.54f, 0.8f},
                          Step{1, -40, 0}}) {
        SCOPED_TRACE(s.progress);
        text->SetProgress(s.progress);
        ExpectPoseNear(PoseOf(*label), {0, s.y, s.scale, s.scale, 0, 1});
    }
    text->Destroy();

    THolder<CNewRoomUnlockedAnim> shown = CNewRoomUnlockedAnim::Create();
    shown->SetDestroyOnStop(true);
    screen->AddChild(shown);
    // After 1.7 of 1.8 s the text is still a child of the screen. The next 0.2 s carries it past
    // the end, and with destroy on stop set it then leaves its parent.
    Play(1.7f);
    EXPECT_EQ(screen->GetChildren().size(), 1u);
    Play(0.2f);
    EXPECT_TRUE(screen->GetChildren().empty());
}

TEST_F(MapScreenTest, ThePictureControlsShowOnePictureEach) {
    struct Case {
        THolder<Core::UI::CControlBase> control;
        const char* image;
        std::vector<float> pose;
    };
    // Each control holds one picture, posed at the picture's pixel size, for example 156 × 148 for
    // the first.
    const Case cases[] = {
        {CleftCornerControl::Create(), ".\\Images\\MainScreen\\GrassRight.png", {0, 0, 156, 148, 0, 1}},
        {CMainFrameControl::Create(), ".\\Images\\MainScreen\\MainFrame.png", {0, 0, 1024, 768, 0, 1}},
        {CmenuCornerControl::Create(), ".\\Images\\MainScreen\\TopPanel.png", {0, 0, 140, 130, 0, 1}},
        {CrightCornerControl::Create(), ".\\Images\\MainScreen\\MenuPanel.png", {0, 0, 198, 128, 0, 1}},
        {CstarControl::Create(), ".\\Images\\MainScreen\\SeaStar.png", {0, 0, 34, 32, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        ASSERT_EQ(c.control->GetChildren().size(), 1u);
        EXPECT_EQ(ImageOf(c.control->GetChildren()[0].Get()), c.image);
        EXPECT_EQ(PoseOf(*c.control->GetChildren()[0]), c.pose);
    }
    // The frame is never hit; the star anywhere inside its rectangle.
    EXPECT_FALSE(cases[1].control->HitTest({1, 1}));
    // The star answers a hit at (1, 1), but the frame does not answer a hit there.
    EXPECT_TRUE(cases[4].control->HitTest({1, 1}));
    for (const Case& c : cases) c.control->Destroy();
}

}  // namespace
