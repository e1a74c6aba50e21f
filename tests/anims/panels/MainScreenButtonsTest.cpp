// The main screen's buttons, money counter and new-quest marker, built from
// the sample content: their looks over the timeline, what the mouse does to
// them and the captions their screens replace.

#include <functional>
#include <string>
#include <vector>

#include "anims/panels/MainScreenButtons.h"
#include "core/fonts/FontRegistry.h"
#include "core/fonts/Label.h"
#include "core/text/TextStore.h"
#include "support/FakeSoundLibrary.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::THolder;
using Core::UI::CButton;

// Each test builds its scenes from the sample content directory, and the FakeSoundScope member
// lives exactly as long as the test.
class MainScreenButtonsTest : public AnimsTest::SceneTest {
protected:
    MainScreenButtonsTest() : SceneTest(TestSupport::ContentDir()) {}

    // A few frames with the mouse where the last frame left it.
    void Hold(const THolder<CButton>& button, float seconds) {
        // Steps in 0.05 s frames with a default input; the 1e-6 margin keeps float drift from
        // adding a frame. For example, Hold(button, 0.2f) runs t = 0, 0.05, 0.1 and 0.15, which is
        // exactly four frames, and Hold(button, 0.05f) runs one.
        for (float t = 0; t < seconds - 1e-6f; t += 0.05f) Frame(button, Platform::FrameInput(), 0.05f);
    }

    TestSupport::FakeSoundScope sound;
};

// Each of the five buttons must split its one-second timeline into four quarter-second segments:
// hover in, press in, press out and hover out. Its glow child must be dark at both ends of the
// timeline and full in between.
TEST_F(MainScreenButtonsTest, EveryButtonPlaysTheSameSegmentsOfItsOneSecondTimeline) {
    // The glowAlphas rows say the glow rises during hover in, stays full through both press
    // segments and falls back only during hover out.
    struct Case {
        const char* name;
        THolder<CButton> button;
        std::size_t children;
        std::size_t glow;                // the child that lights while hovered
        std::vector<float> glowAlphas;   // at progress 0, 0.25, 0.5, 0.75, 1
    };
    const Case cases[] = {
        {"eye", CEyeButton::Create(), 2, 1, {0, 1, 1, 1, 0}},
        {"main menu", CMainMenuButton::Create(), 4, 3, {0, 1, 1, 1, 0}},
        {"play", CPlayButtonClass::Create(), 4, 3, {0, 1, 1, 1, 0}},
        {"quests", CQuestButton::Create(), 4, 3, {0, 1, 1, 1, 0}},
        {"trophies", CTrophyButtonClass::Create(), 4, 2, {0, 1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const THolder<CButton>& button = c.button;
        // Uses ASSERT rather than EXPECT because GetChildren()[c.glow] below would read past the
        // end of a short child list.
        ASSERT_EQ(button->GetChildren().size(), c.children);
        // Each child has its own animator, so the two counts must match.
        EXPECT_EQ(button->GetAnimators().size(), c.children);
        EXPECT_EQ(button->GetLength(), 1);
        EXPECT_FALSE(button->IsPlaying());
        // The button itself takes the mouse, not one of its children.
        EXPECT_EQ(button->GetHitTarget(), THolder<Core::CComponent>(button));
        // Creation enabled the button, which shows progress 0: no glow yet.
        const auto& glow = button->GetChildren()[c.glow];
        EXPECT_EQ(glow->GetAlpha(), 0);
        auto glowSprite = Core::HolderDynamicCast<Core::CSprite>(glow);
        // Only the four-child buttons have their blend pair checked; the eye's glow is cast but
        // not inspected.
        if (c.children == 4) {  // the glows are drawn with blend kind 0, (5, 6)
            EXPECT_EQ(glowSprite->GetSrcBlend(), 5);
            EXPECT_EQ(glowSprite->GetDstBlend(), 6);
        }

        const float progress[] = {0, 0.25f, 0.5f, 0.75f, 1};
        // Setting progress directly, without playing, shows the pose at that time. For example,
        // progress 0.5 is the end of press in, and the glow is still 1 there.
        for (int i = 0; i < 5; ++i) {
            button->SetProgress(progress[i]);
            EXPECT_EQ(glow->GetAlpha(), c.glowAlphas[i]) << progress[i];
        }

        // Each look must select exactly its own quarter, play once (loop count 0), run forward at
        // speed 1 and start playing. Calling the looks in order also shows that each new look
        // replaces the range that is running.
        const struct {
            std::function<void()> look;
            float start, end;
        } segments[] = {{[&] { button->AnimateHoverIn(); }, 0, 0.25f},
                        {[&] { button->AnimatePressIn(); }, 0.25f, 0.5f},
                        {[&] { button->AnimatePressOut(); }, 0.5f, 0.75f},
                        {[&] { button->AnimateHoverOut(); }, 0.75f, 1}};
        for (const auto& segment : segments) {
            SCOPED_TRACE(segment.start);
            segment.look();
            EXPECT_EQ(button->GetRangeStart(), segment.start);
            EXPECT_EQ(button->GetRangeEnd(), segment.end);
            EXPECT_EQ(button->GetLoopCount(), 0);
            EXPECT_FALSE(button->IsPingPong());
            EXPECT_EQ(button->GetSpeed(), 1);
            EXPECT_TRUE(button->IsPlaying());
        }
        button->Destroy();
    }

    // As built, before creation enables it, the main-menu glow shows faintly.
    THolder<CMainMenuButton> unenabled(new CMainMenuButton());
    // This button was made with new rather than Create, so nothing has set progress 0; the
    // tolerance covers float storage of 0.08.
    EXPECT_NEAR(unenabled->GetChildren()[3]->GetAlpha(), 0.08f, 1e-6f);
    unenabled->Destroy();
}

// Each caption a screen rewrites must be a particular child with the listed text, font, alignment,
// opaque white colour, pose and layer.
TEST_F(MainScreenButtonsTest, CaptionsAndPartsAreThoseTheScreensReplace) {
    THolder<CMainMenuButton> menu = CMainMenuButton::Create();
    THolder<CPlayButtonClass> play = CPlayButtonClass::Create();
    THolder<CQuestButton> quests = CQuestButton::Create();
    THolder<CMoneyAnim> money = CMoneyAnim::Create();
    struct Case {
        const char* name;
        THolder<CLabel> label;
        THolder<Core::CContainer> owner;
        std::size_t child;
        std::wstring text;
        const char* font;
        int align, valign;
        std::vector<float> pose;
        int layer;
    };
    const Case cases[] = {
        {"menu", menu->GetCaptionLabel(), menu, 2, L"MENU", ".\\Fonts\\Boris_15.bin", 2, 0, {4, -5, 1, 1, 0, 1}, 2},
        {"play", play->GetCaptionLabel(), play, 2, L"PLAY", ".\\Fonts\\Boris_18.bin", 2, 0, {1, -4, 1, 1, 0, 1}, 2},
        {"quests", quests->GetCaptionLabel(), quests, 2, L"Auftrage", ".\\Fonts\\Boris_15.bin", 0, 2,
         {-14, 8, 0.9f, 0.95f, 0, 1}, 2},
        {"money", money->GetMoneyLabel(), money, 2, L"1234", ".\\Fonts\\Boris_15.bin", 2, 0, {3, -5, 1, 1, 0, 1}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.label);
        // Compares pointers, so the getter must hand out that very child.
        EXPECT_EQ(c.label.Get(), c.owner->GetChildren()[c.child].Get());
        EXPECT_EQ(c.label->GetText(), c.text);
        EXPECT_EQ(c.label->GetFont(), Core::GetFont(c.font));
        EXPECT_EQ(c.label->GetHorizontalAlignment(), c.align);
        EXPECT_EQ(c.label->GetVerticalAlignment(), c.valign);
        EXPECT_EQ(c.label->GetColor(), 0xFFFFFFFFu);
        // The third and fourth pose entries are the scale, as the cup's GetScale checks in the
        // next test show. The quests caption is the only scaled caption here, at 0.9 by 0.95.
        EXPECT_EQ(PoseOf(*c.label), c.pose);
        // The money label sits on layer 5, while the three button captions use layer 2.
        EXPECT_EQ(c.label->GetLayer(), c.layer);
    }
    THolder<Core::CSprite> back = play->GetBackSprite();
    // The back sprite is child 1 of the play button, right below its caption at child 2.
    EXPECT_EQ(back.Get(), play->GetChildren()[1].Get());
    EXPECT_EQ(back->GetTexture(), Textures::MainScreen_PBBack);
    EXPECT_EQ(PoseOf(*back), (std::vector<float>{0, 0, 68, 68, 0, 1}));

    // The counter keeps its control's own looks, which move nothing.
    THolder<Core::UI::CControlBase> counter = money;
    EXPECT_EQ(money->GetLength(), 1);
    std::vector<std::vector<float>> poses;
    // Takes a snapshot of every child's pose before the mouse touches the counter.
    for (const auto& child : money->GetChildren()) poses.push_back(PoseOf(*child));
    counter->SetPosition(300, 200);
    // The counter was moved to (300, 200), so this sample lands on its origin.
    Frame(counter, Platform::FrameInput().Mouse(300, 200), 0.05f);
    EXPECT_TRUE(counter->IsMouseOver());
    // Leaves with a single 0.3 s frame. Every child's pose must still equal the snapshot taken
    // before hovering.
    Frame(counter, Platform::FrameInput().Mouse(600, 600), 0.3f);
    for (std::size_t i = 0; i < poses.size(); ++i) EXPECT_EQ(PoseOf(*money->GetChildren()[i]), poses[i]) << i;
    // All four objects are destroyed through one common container holder.
    for (const THolder<Core::CContainer>& object :
         {THolder<Core::CContainer>(menu), THolder<Core::CContainer>(play), THolder<Core::CContainer>(quests),
          THolder<Core::CContainer>(money)})
        object->Destroy();
}

TEST_F(MainScreenButtonsTest, TheMouseLightsTheEyeAndPressesTheTrophyCup) {
    THolder<CEyeButton> eye = CEyeButton::Create();
    THolder<CButton> eyeButton = eye;
    eye->SetPosition(200, 100);
    const auto light = eye->GetChildren()[1];

    // The entering frame plus one Hold frame makes 0.1 s of the 0.25 s hover in, so the light is
    // at 0.1 / 0.25 = 0.4.
    Frame(eyeButton, Platform::FrameInput().Mouse(200, 100), 0.05f);
    Hold(eyeButton, 0.05f);
    EXPECT_NEAR(light->GetAlpha(), 0.4f, 1e-4f);
    // Another 0.15 s brings the total to 0.25 s, the end of hover in, where the light is full.
    Hold(eyeButton, 0.15f);
    EXPECT_NEAR(light->GetAlpha(), 1, 1e-4f);
    // Leaving starts hover out. The leaving frame plus 0.2 s covers its whole quarter second, so
    // the light ends at 0.
    Frame(eyeButton, Platform::FrameInput().Mouse(500, 500), 0.05f);
    Hold(eyeButton, 0.2f);
    EXPECT_NEAR(light->GetAlpha(), 0, 1e-4f);

    // Left while rising: the light jumps to full, then fades from there.
    Frame(eyeButton, Platform::FrameInput().Mouse(200, 100), 0.05f);
    // Hover in stopped near 0.2, but hover out starts from its 0.75 pose, where the light is 1.
    // Its first 0.05 s of a quarter-second fade leaves 1 - 0.2 = 0.8.
    Frame(eyeButton, Platform::FrameInput().Mouse(500, 500), 0.05f);
    EXPECT_NEAR(light->GetAlpha(), 0.8f, 1e-4f);
    Hold(eyeButton, 0.2f);
    EXPECT_NEAR(light->GetAlpha(), 0, 1e-4f);
    eye->Destroy();

    THolder<CTrophyButtonClass> trophy = CTrophyButtonClass::Create();
    THolder<CButton> trophyButton = trophy;
    trophy->SetPosition(300, 300);
    // The cup is child 3 and the glow is child 2, matching the glow index in the first test's
    // trophies case.
    const auto cup = trophy->GetChildren()[3];
    const auto glow = trophy->GetChildren()[2];
    EXPECT_EQ(PoseOf(*cup), (std::vector<float>{-2, 0, 38, 46, 0, 1}));
    Frame(trophyButton, Platform::FrameInput().Mouse(300, 300), 0.05f);
    Hold(trophyButton, 0.2f);
    // Pressing while the mouse is still over the button plays press in. Its quarter second ends
    // with the cup squeezed from 38 by 46 to 36 by 42, while the glow stays full, as the
    // glowAlphas row gives at 0.5.
    Frame(trophyButton, Platform::FrameInput().Press(1), 0.05f);
    Hold(trophyButton, 0.2f);
    EXPECT_NEAR(cup->GetScale().x, 36, 1e-3f);
    EXPECT_NEAR(cup->GetScale().y, 42, 1e-3f);
    EXPECT_NEAR(glow->GetAlpha(), 1, 1e-6f);
    // Releasing plays press out back to the 0.75 pose. The cup returns to its resting size, and
    // the glow stays at 1 because hover out has not run.
    Frame(trophyButton, Platform::FrameInput().Release(1), 0.05f);
    Hold(trophyButton, 0.2f);
    EXPECT_NEAR(cup->GetScale().x, 38, 1e-3f);
    EXPECT_NEAR(cup->GetScale().y, 46, 1e-3f);
    EXPECT_NEAR(glow->GetAlpha(), 1, 1e-6f);
    trophy->Destroy();
}

// The marker plays from creation and moves its single caption up and down in y each second, with x
// held at 0.
TEST_F(MainScreenButtonsTest, NewQuestMarkerBobsWithoutEnd) {
    THolder<CNewQuestAnim> marker = CNewQuestAnim::Create();
    ASSERT_EQ(marker->GetChildren().size(), 1u);
    auto caption = Core::HolderDynamicCast<CLabel>(marker->GetChildren()[0]);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->GetText(), Core::GetText(L"NewQuest", L"UI"));
    EXPECT_EQ(caption->GetFont(), Core::GetFont(".\\Fonts\\Boris_11.bin"));
    EXPECT_EQ(caption->GetColor(), 0xFF00FF00u);
    EXPECT_EQ(caption->GetHorizontalAlignment(), 0);
    EXPECT_EQ(caption->GetLayer(), 1);
    EXPECT_TRUE(marker->IsPlaying());
    EXPECT_EQ(caption->GetPosition().y, 0);

    // The samples span two cycles: y is -7 at each half second and 0 at each whole second. At 1.25
    // s it is halfway, at -3.5, so the motion is linear between those keys.
    const float at[] = {0.5f, 1, 1.25f, 1.5f, 2};
    const float y[] = {-7, 0, -3.5f, -7, 0};
    float played = 0;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(at[i]);
        // Play advances only the difference from the previous sample, so the total time played
        // equals at[i].
        Play(at[i] - played);
        played = at[i];
        EXPECT_NEAR(caption->GetPosition().y, y[i], 1e-3f);
        EXPECT_EQ(caption->GetPosition().x, 0);
        EXPECT_TRUE(marker->IsPlaying());
    }
    marker->Destroy();
}

}  // namespace
