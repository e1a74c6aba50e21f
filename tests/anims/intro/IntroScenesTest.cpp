// The intro's scenes: the screen fader, the skip button and the five comic
// pages, built from the sample content (its fonts and text documents).

#include <algorithm>
#include <string>
#include <vector>

#include "anims/intro/Fader.h"
#include "anims/intro/IntroPages.h"
#include "anims/intro/SkipButton.h"
#include "core/fonts/Label.h"
#include "core/sound/GameSound.h"
#include "core/tree/Scene.h"
#include "registry/ResourceFolders.h"
#include "support/FakeSoundLibrary.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::CSprite;
using Core::THolder;

// Built over the sample content. It also keeps a click counter and a sound scope that live as long
// as each test.
class IntroScenesTest : public AnimsTest::SceneTest {
protected:
    IntroScenesTest() : SceneTest(TestSupport::ContentDir()) {}

    // The alpha of every child of the page at a moment of its timeline.
    static std::vector<float> AlphasAt(Core::CAnimation& page, float seconds) {
        // SetProgress takes a fraction of the length, so seconds are divided by it. For example,
        // 9.075 s on the 16.5 s page is progress 0.55.
        page.SetProgress(seconds / page.GetLength());
        std::vector<float> alphas;
        for (const auto& child : page.GetChildren()) alphas.push_back(child->GetAlpha());
        return alphas;
    }
    // Runs the playing animations until the page stops (at most `limit` s).
    static void PlayUntilStopped(const Core::CAnimation& page, float dt = 0.05f, float limit = 30) {
        // The loop ends when the page stops or when `limit` seconds of steps have passed. The page
        // can stop up to one dt after its range end.
        for (float t = 0; page.IsPlaying() && t < limit; t += dt) Core::UpdatePlayingAnimations(dt);
    }

public:
    // Has the click event's delegate signature. It only counts calls.
    void OnClick(THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) { ++clicks; }

    int clicks = 0;
    // The skip-button test reads the btnOver channels of CGameSound while this scope is alive.
    TestSupport::FakeSoundScope sound;
};

// One full-window picture with no animators and length 0. SetProgress(0.5) leaves its pose
// unchanged.
TEST_F(IntroScenesTest, FaderCoversTheWindowAtItsAlphaAndHasNoMotion) {
    THolder<CfaderAnim> fader = CfaderAnim::Create();
    ASSERT_EQ(fader->GetChildren().size(), 1u);
    auto sprite = Core::HolderDynamicCast<CSprite>(fader->GetChildren()[0]);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetTexture(), Textures::Ui_black_hole);
    EXPECT_EQ(sprite->GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(PoseOf(*sprite), (std::vector<float>{0, 0, 1024, 768, 0, 1}));
    EXPECT_TRUE(fader->GetAnimators().empty());
    EXPECT_EQ(fader->GetLength(), 0);
    EXPECT_FALSE(fader->IsPlaying());
    fader->SetProgress(0.5f);
    EXPECT_EQ(PoseOf(*sprite), (std::vector<float>{0, 0, 1024, 768, 0, 1}));

    auto scene = Core::CScene::Create();
    auto screen = Core::CContainer::Create();
    screen->SetScene(scene);
    // Placing the screen at (512, 384) centres the 1024 by 768 picture, so the single quad covers
    // 0 to 1024 by 0 to 768.
    screen->SetPosition(512, 384);
    screen->AddChild(fader);
    // Alpha 0.8 becomes 0.8 × 255 = 204 in the top byte of each vertex colour.
    fader->SetAlpha(0.8f);
    scene->Render();
    ASSERT_EQ(engine.Quads().size(), 1u);
    const Platform::Quad quad = engine.Quads()[0];
    // The extremes start far outside the window so the first vertex sets all four.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const auto& v : quad.v) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        EXPECT_EQ(v.colour >> 24, 204u);
    }
    EXPECT_EQ((std::vector<float>{minX, minY, maxX, maxY}), (std::vector<float>{0, 0, 1024, 768}));
    screen->Destroy();
}

TEST_F(IntroScenesTest, SkipButtonDimsItsGreyCaptionUnlessTheMouseIsOverIt) {
    THolder<CIntroSkipButton> button = CIntroSkipButton::Create();
    THolder<Core::UI::CControlBase> control = button;
    // Clicks reach the fixture's OnClick, which only counts them.
    control->GetClickEvent().Add(Core::MakeDelegate(this, &IntroScenesTest::OnClick));
    ASSERT_EQ(button->GetChildren().size(), 1u);
    auto label = Core::HolderDynamicCast<CLabel>(button->GetChildren()[0]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetText(), L"Skip intro");  // asked for as "Ui", kept in the document "UI"
    EXPECT_EQ(label->GetColor(), 0xFF808080u);
    EXPECT_EQ(label->GetAlpha(), 0.5f);
    EXPECT_EQ(button->GetLength(), 1);
    EXPECT_FALSE(button->IsPlaying());

    const Core::Rect bounds = button->GetBounds();
    // A point 3 pixels inside the left edge, at mid-height.
    const float overX = bounds.minX + 3, overY = (bounds.minY + bounds.maxY) / 2;
    // Halfway through the 0.24 s brighten: 0.5 + 0.25 = 0.75.
    Frame(button, Platform::FrameInput().Mouse(overX, overY), 0.12f);
    EXPECT_NEAR(label->GetAlpha(), 0.75f, 1e-5f);
    Frame(button, {}, 0.12f);
    EXPECT_EQ(label->GetAlpha(), 1.0f);  // 0.24 s after the mouse came
    EXPECT_FALSE(button->IsPlaying());

    // Pressing, holding and releasing over the button keeps alpha at 1 and counts exactly one
    // click.
    Frame(button, Platform::FrameInput().Press(1), 0.1f);
    Frame(button, {}, 0.1f);
    EXPECT_EQ(label->GetAlpha(), 1.0f);
    Frame(button, Platform::FrameInput().Release(1), 0.1f);
    for (int i = 0; i < 3; ++i) Frame(button, {}, 0.1f);
    EXPECT_EQ(label->GetAlpha(), 1.0f);
    EXPECT_EQ(clicks, 1);

    // Moving 50 below the bounds starts the dimming: 0.13 s brings alpha to 0.75. Two more steps
    // reach 0.5, and the button stops.
    Frame(button, Platform::FrameInput().Mouse(overX, bounds.maxY + 50), 0.13f);
    EXPECT_NEAR(label->GetAlpha(), 0.75f, 1e-5f);
    for (int i = 0; i < 2; ++i) Frame(button, {}, 0.13f);
    EXPECT_EQ(label->GetAlpha(), 0.5f);
    EXPECT_FALSE(button->IsPlaying());

    // Invisible through its own alpha, it still takes the mouse.
    button->SetAlpha(0);
    // By now the mouse has come over the button twice, and two btnOver channels exist.
    Frame(button, Platform::FrameInput().Mouse(overX, overY).Press(1), 0.05f);
    Frame(button, Platform::FrameInput().Release(1), 0.05f);
    Frame(button, {}, 0.05f);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Core::CGameSound::Instance().GetChannels("btnOver").size(), 2u);
    button->Destroy();
}

// For each page: its name, its length in seconds, its child count, how many children are labels,
// and how many children keep a second reference after Destroy.
TEST_F(IntroScenesTest, IntroFolderMakesTheFivePagesPlaying) {
    struct Page {
        const char* name;
        float length;
        std::size_t children, captions, held;
    };
    const Page pages[] = {{"Screen_1_1", 16.5f, 9, 2, 9},
                          {"Screen_2_1", 11, 4, 1, 4},
                          {"Screen_3_1", 10, 5, 1, 3},
                          {"Screen_4_1", 13.5f, 9, 2, 5},
                          {"Screen_5_1", 20.5f, 10, 3, 8}};
    // Resetting first makes EnsureFilled rebuild the registry, which must hold the five pages in
    // table order.
    IntroVec::ResetForTests();
    IntroVec::EnsureFilled();
    ASSERT_EQ(IntroVec::s_containers.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(pages[i].name);
        ASSERT_EQ(IntroVec::Get(pages[i].name), IntroVec::s_containers[i]);
        // Get returns the registered entry. Its Create makes a new page.
        THolder<Core::CContainer> made = IntroVec::Get(pages[i].name)->Create();
        auto page = Core::HolderDynamicCast<Core::CAnimation>(made);
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->IsPlaying());
        EXPECT_EQ((std::vector<float>{page->GetLength(), page->GetRangeStart(), page->GetRangeEnd()}),
                  (std::vector<float>{pages[i].length, 0, pages[i].length}));
        EXPECT_EQ(page->GetLoopCount(), 0);
        ASSERT_EQ(page->GetChildren().size(), pages[i].children);
        EXPECT_EQ(page->GetAnimators().size(), pages[i].children);
        std::size_t captions = 0;
        for (const auto& child : page->GetChildren()) captions += Core::HolderDynamicCast<CLabel>(child) ? 1 : 0;
        EXPECT_EQ(captions, pages[i].captions);

        // Each stops once its length has passed (0.5 s frames add up exactly).
        const int frames = static_cast<int>(pages[i].length / 0.5f);
        for (int f = 1; f < frames; ++f) Core::UpdatePlayingAnimations(0.5f);
        EXPECT_TRUE(page->IsPlaying());
        Core::UpdatePlayingAnimations(0.5f);
        EXPECT_FALSE(page->IsPlaying());

        // Taken apart, the page still holds its held children through its
        // members; the others are held by this copy alone.
        const std::vector<THolder<Core::CComponent>> children = page->GetChildren();
        page->Destroy();
        EXPECT_EQ(std::count_if(children.begin(), children.end(), [](auto& c) { return c->GetRefCount() == 2; }),
                  static_cast<long>(pages[i].held));
        EXPECT_EQ(std::count_if(children.begin(), children.end(), [](auto& c) { return c->GetRefCount() == 1; }),
                  static_cast<long>(pages[i].children - pages[i].held));
    }
    // Only the five listed pages are registered.
    EXPECT_FALSE(IntroVec::Contains("Screen_1_2"));
}

TEST_F(IntroScenesTest, PageOneCaptionsFollowEachOtherOverATintThatThinsOut) {
    THolder<CScreen_1_1> page = CScreen_1_1::Create();
    const auto& children = page->GetChildren();
    EXPECT_EQ(Core::HolderDynamicCast<CLabel>(children[1])->GetText(), L"Far out on the coast stands an old mansion");
    // Caption 1 is fully shown at 9.075 s, gone by 9.385 s and still gone at 16 s.
    EXPECT_NEAR(AlphasAt(*page, 9.075f)[1], 1.0f, 1e-4f);
    EXPECT_EQ(AlphasAt(*page, 9.385f)[1], 0.0f);
    EXPECT_EQ(AlphasAt(*page, 16.0f)[1], 0.0f);
    // 1001 samples, 0.0165 s apart, cover the whole page. At each sample at least one of the two
    // captions is at alpha 0.
    for (int step = 0; step <= 1000; ++step) {
        const std::vector<float> alphas = AlphasAt(*page, 16.5f * static_cast<float>(step) / 1000);
        EXPECT_EQ(std::min(alphas[1], alphas[2]), 0.0f) << "both captions show at step " << step;
    }

    auto tint = Core::HolderDynamicCast<CSprite>(children[8]);
    ASSERT_TRUE(tint);
    EXPECT_EQ(tint->GetTexture(), Textures::Intro_Intro_blue);
    // The tint thins linearly from 0.6 to 0.3. For example, at 8.25 s alpha is 0.6 - 0.15 = 0.45,
    // while its colour and full-window pose stay fixed.
    for (float at : {0.0f, 8.25f, 16.5f}) {
        const float alpha = AlphasAt(*page, at)[8];
        EXPECT_FLOAT_EQ(alpha, 0.6f - 0.3f * at / 16.5f);
        EXPECT_EQ(tint->GetColor(), 0xFF0F4F68u);
        EXPECT_EQ(PoseOf(*tint), (std::vector<float>{0, 0, 1024, 768, 0, alpha}));
    }
    // At the end, child 3 rests at y 100 with a size of 1638 by 1229.
    page->SetProgress(1);
    EXPECT_EQ(PoseOf(*children[3]), (std::vector<float>{0, 100, 1638, 1229, 0, 1}));
    page->Destroy();
}

TEST_F(IntroScenesTest, PageFourSegmentsCutBetweenTheCaptions) {
    THolder<CScreen_4_1> page = CScreen_4_1::Create();
    const auto& children = page->GetChildren();
    auto captionAlphas = [&] { return std::vector<float>{children[7]->GetAlpha(), children[8]->GetAlpha()}; };

    // PlaySegment2 sets the range to 2 to 9.99 and puts the time at its start. With 0.05 s steps
    // it stops within one step past 9.99, so before 10.04.
    page->PlaySegment2();
    EXPECT_EQ(page->GetRangeStart(), 2.0f);
    EXPECT_EQ(page->GetRangeEnd(), 9.99f);
    EXPECT_EQ(page->GetTime(), 2.0f);
    PlayUntilStopped(*page);
    EXPECT_GE(page->GetTime(), 9.99f);
    EXPECT_LT(page->GetTime(), 10.04f);
    EXPECT_EQ(captionAlphas(), (std::vector<float>{0, 0}));

    // Records each caption's highest alpha over the whole segment. Only the second caption reaches
    // 1, and both end at 0.
    page->PlaySegment3();
    std::vector<float> most{0, 0};
    while (page->IsPlaying()) {
        Core::UpdatePlayingAnimations(0.05f);
        most = {std::max(most[0], captionAlphas()[0]), std::max(most[1], captionAlphas()[1])};
    }
    EXPECT_EQ(most, (std::vector<float>{0, 1}));
    EXPECT_EQ(captionAlphas(), (std::vector<float>{0, 0}));

    // The first caption sinks by a fraction of a pixel while it shows.
    page->SetProgress(0.7111111f);
    // Progress 0.7111111 of 13.5 s is 9.6 s, inside the second segment.
    EXPECT_EQ(PoseOf(*children[7]), (std::vector<float>{0, 315.9524f, 1, 1, 0, 1}));
    page->SetProgress(1);
    // At the end, background child 0 sits at (20, 5) at 1075 by 806.
    EXPECT_EQ(PoseOf(*children[0]), (std::vector<float>{20, 5, 1075, 806, 0, 1}));
    page->Destroy();
}

TEST_F(IntroScenesTest, PageFiveShowsItsCaptionsInTurnAndEndsOnTheLastShot) {
    THolder<CScreen_5_1> page = CScreen_5_1::Create();
    const auto& children = page->GetChildren();
    // Played to its end in 0.5 s frames, only five children still have a positive alpha.
    PlayUntilStopped(*page, 0.5f);
    std::vector<std::size_t> visible;
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i]->GetAlpha() > 0) visible.push_back(i);
    // The black image, the background, the two figures of the last shot and
    // the last caption.
    EXPECT_EQ(visible, (std::vector<std::size_t>{0, 2, 3, 7, 8}));
    EXPECT_EQ(Core::HolderDynamicCast<CSprite>(children[8])->GetTexture(), Textures::Intro_Intro_Frame_6_Ruvudaze_05b);
    EXPECT_EQ(PoseOf(*children[2]), (std::vector<float>{-116, 100, 1380, 916, 0, 1}));

    const std::size_t captions[] = {9, 6, 7};  // 6_1, 6_2, 6_3 by child position
    int firstShown[3] = {-1, -1, -1};
    // 2051 samples, 0.01 s apart, cover 0 to 20.5 s. At most one caption shows at any sample, and
    // child 5 never does. firstShown keeps each caption's first visible step, so the three must
    // appear in order.
    for (int step = 0; step <= 2050; ++step) {
        const std::vector<float> alphas = AlphasAt(*page, static_cast<float>(step) / 100);
        int showing = 0;
        for (int c = 0; c < 3; ++c) {
            if (alphas[captions[c]] <= 0) continue;
            ++showing;
            if (firstShown[c] < 0) firstShown[c] = step;
        }
        EXPECT_LE(showing, 1) << "at " << step / 100.0 << " s";
        EXPECT_EQ(alphas[5], 0.0f) << "the mirrored figure shows at " << step / 100.0 << " s";
    }
    EXPECT_LT(firstShown[0], firstShown[1]);
    EXPECT_LT(firstShown[1], firstShown[2]);
    // Child 5's negative x scale is what mirrors it.
    EXPECT_LT(children[5]->GetScale().x, 0);

    // The first shot alone.
    page->PlaySegment1();
    PlayUntilStopped(*page);
    EXPECT_GE(page->GetTime(), 10.0f);
    EXPECT_LT(page->GetTime(), 10.06f);
    page->Destroy();
}

// Without the document "Intro" a caption shows its reference.
class IntroWithoutTextsTest : public AnimsTest::SceneTest {};

TEST_F(IntroWithoutTextsTest, CaptionShowsItsReference) {
    THolder<CScreen_2_1> page = CScreen_2_1::Create();
    // This fixture has no content directory, so the first child of page two shows the reference
    // instead of text.
    EXPECT_EQ(Core::HolderDynamicCast<CLabel>(page->GetChildren()[0])->GetText(), L"Intro.IntroPanel_2_1");
    page->Destroy();
}

}  // namespace
