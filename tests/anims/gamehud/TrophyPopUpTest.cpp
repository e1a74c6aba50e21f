// The trophy notice: its card, its six-second course from creation and
// how it is drawn, built from the sample content.

#include <cmath>
#include <functional>
#include <vector>

#include "anims/gamehud/TrophyPopUp.h"
#include "core/fonts/Label.h"
#include "core/tree/Scene.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::CSprite;
using Core::THolder;
using Platform::DrawCall;

class TrophyPopUpTest : public AnimsTest::SceneTest {
protected:
    TrophyPopUpTest() : SceneTest(TestSupport::ContentDir()) {}

    // Width and height of a drawn quad.
    static std::vector<float> Size(const DrawCall& quad) {
        // QuadBox's third and fourth entries are width and height. Rounding them to whole pixels
        // lets the test compare them exactly despite float error in the transform.
        const std::vector<float> box = QuadBox(quad);
        return {std::round(box[2]), std::round(box[3])};
    }
};

TEST_F(TrophyPopUpTest, CardShowsTheDefaultTrophyAndHandsOutItsThreeParts) {
    THolder<CTrophyPopUp> card = CTrophyPopUp::Create();
    // The card is viewed as a container to reach its children in build order.
    THolder<Core::CContainer> root = card;
    const auto& children = root->GetChildren();
    ASSERT_EQ(children.size(), 7u);
    EXPECT_EQ(card->GetAnimators().size(), 7u);
    EXPECT_FALSE(card->IsPlaying());
    // The card alone has a 1-second timeline and does not play; the six-second course belongs to
    // the notice that wraps it.
    EXPECT_EQ(card->GetLength(), 1);
    // The reward, name and frame accessors each return the child at a fixed build index.
    EXPECT_EQ(card->GetRewardLabel(), children[1]);
    EXPECT_EQ(card->GetNameLabel(), children[2]);
    EXPECT_EQ(card->GetFrame(), children[5]);

    // Each row ties one label's build index to its expected text, font, colour and alignment. The
    // reward label keeps its {0} placeholder text.
    struct Text {
        std::size_t child;
        const wchar_t* text;
        const char* font;
        std::uint32_t colour;
        int align;
    };
    for (const Text& t : {Text{1, L"{0}", ".\\Fonts\\Boris_17W.bin", 0xFFFF8000u, 0},
                          Text{2, L"In Order: four cards in a row, place by place", ".\\Fonts\\Boris_17W.bin", 0xFFFFFFFFu, 2},
                          Text{3, L"Reward", ".\\Fonts\\Boris_17W.bin", 0xFF00FF00u, 1},
                          Text{4, L"New trophy!", ".\\Fonts\\Boris_11.bin", 0xFFFFFFFFu, 2}}) {
        SCOPED_TRACE(t.child);
        THolder<CLabel> label = Child<CLabel>(root, t.child);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetText(), t.text);
        EXPECT_EQ(label->GetFont(), Core::GetFont(t.font));
        EXPECT_EQ(label->GetColor(), t.colour);
        EXPECT_EQ(label->GetHorizontalAlignment(), t.align);
    }
    EXPECT_EQ(card->GetFrame()->GetTexture(), Textures::TrophyScreen_PopUp1);
    EXPECT_EQ(PoseOf(*card->GetFrame()), (std::vector<float>{-20, 0, 230, 102, 0, 1}));
    // Layer -1 puts the frame under the other parts. The draw test checks that it is drawn first
    // even though it is the sixth child.
    EXPECT_EQ(card->GetFrame()->GetLayer(), -1);
    // Child 0 is 12 x 16, the same size the draw test finds right after the frame.
    EXPECT_EQ(PoseOf(*children[0]), (std::vector<float>{36, 37, 12, 16, 0, 1}));
    EXPECT_EQ(PoseOf(*children[6]), (std::vector<float>{-106, 2, 46, 59, 0, 1}));
    root->Destroy();
}

TEST_F(TrophyPopUpTest, NoticeFadesInHoldsFadesOutAndLeavesItsSceneWhenSetToGo) {
    auto scene = Core::CScene::Create();
    // The notice plays from creation, with the card as its only child at alpha 0.
    THolder<CTrophyPopUpAnim> notice = CTrophyPopUpAnim::Create();
    EXPECT_TRUE(notice->IsPlaying());
    EXPECT_EQ(notice->GetLength(), 6);
    EXPECT_EQ(notice->GetRangeEnd(), 6);
    ASSERT_EQ(notice->GetChildren().size(), 1u);
    THolder<CTrophyPopUp> card = notice->GetPopUp();
    EXPECT_EQ(notice->GetChildren()[0], card);
    EXPECT_EQ(card->GetAlpha(), 0);
    // Destroy on stop is what makes the notice leave its scene and drop its children when the
    // course ends.
    notice->SetDestroyOnStop(true);
    notice->SetScene(scene);

    struct Step {
        float dt;
        float alpha;
    };
    // Times add up to 0.3, 0.6, 3.0, 5.4 and 5.7 s. The card fades in to 0.6 s, holds at full
    // alpha to 5.4 s, then fades out and is halfway at 5.7 s.
    for (const Step& s : {Step{0.3f, 0.5f}, Step{0.3f, 1}, Step{2.4f, 1}, Step{2.4f, 1}, Step{0.3f, 0.5f}}) {
        Core::UpdatePlayingAnimations(s.dt);
        // Tracing the notice's time shows which step failed.
        SCOPED_TRACE(notice->GetTime());
        EXPECT_NEAR(card->GetAlpha(), s.alpha, 1e-4f);
        EXPECT_TRUE(notice->IsPlaying());
    }
    EXPECT_EQ(notice->GetScene(), scene);
    // 5.7 + 0.31 = 6.01 s passes the 6-second end. The notice stops, is removed from the scene and
    // has no children left.
    Core::UpdatePlayingAnimations(0.31f);
    EXPECT_FALSE(notice->IsPlaying());
    EXPECT_FALSE(notice->GetScene());
    EXPECT_TRUE(notice->GetChildren().empty());
}

TEST_F(TrophyPopUpTest, ItsStretchesPlayTheSameCourseInParts) {
    THolder<CTrophyPopUpAnim> notice = CTrophyPopUpAnim::Create();
    struct Stretch {
        const char* name;
        std::function<void()> play;
        float start, end;
    };
    for (const Stretch& s : {Stretch{"fade in", [&] { notice->PlayFadeIn(); }, 0, 0.6f},
                             Stretch{"hold", [&] { notice->PlayHold(); }, 0.6f, 5.4f},
                             Stretch{"fade out", [&] { notice->PlayFadeOut(); }, 5.4f, 6}}) {
        SCOPED_TRACE(s.name);
        // A loop count of 3 set before each call shows that every stretch resets it to 0.
        notice->SetLoopCount(3);
        s.play();
        EXPECT_TRUE(notice->IsPlaying());
        EXPECT_EQ(notice->GetRangeStart(), s.start);
        EXPECT_EQ(notice->GetRangeEnd(), s.end);
        EXPECT_EQ(notice->GetLoopCount(), 0);
        // Each stretch also moves the time to its own start, so the later call replaces the
        // earlier range each time.
        EXPECT_EQ(notice->GetTime(), s.start);
    }
    // The last stretch, fade out, runs 5.4 to 6 s. 0.6 s takes it to the end, where the card's
    // alpha is back to 0.
    Core::UpdatePlayingAnimations(0.6f);
    EXPECT_FALSE(notice->IsPlaying());
    EXPECT_EQ(notice->GetPopUp()->GetAlpha(), 0);
    notice->Destroy();
}

TEST_F(TrophyPopUpTest, FrameIsDrawnFirstAndWiderThanItsPicture) {
    auto scene = Core::CScene::Create();
    THolder<CTrophyPopUpAnim> notice = CTrophyPopUpAnim::Create();
    // Progress 0.5 is 3 s, inside the hold, so the card is drawn at full alpha.
    notice->SetProgress(0.5f);
    notice->SetPosition(900, 74);
    notice->SetScene(scene);
    // Clearing the recorded calls leaves only this render's draws.
    engine.ClearCalls();
    scene->Render();
    const std::vector<DrawCall> quads = engine.CallsOf(DrawCall::Kind::Quad);
    ASSERT_GE(quads.size(), 3u);
    // The first quad is the frame at its 230 x 102 pose size. Its low layer puts it ahead of the
    // coin, even though the coin is built first.
    EXPECT_EQ(Size(quads[0]), (std::vector<float>{230, 102}));
    EXPECT_EQ(Size(quads[1]), (std::vector<float>{12, 16}));  // the coin, first of the rest
    notice->Stop();
    notice->SetScene(nullptr);
    notice->Destroy();
}

}  // namespace
