// The level-won message: its look, its course over four seconds and a
// course stretched by its user, built from the sample content.

#include <vector>

#include "anims/gamehud/LevelWon.h"
#include "core/fonts/Label.h"
#include "tests/anims/SceneTest.h"

namespace {

using Anims::CIspyWinAnim;
using Core::CLabel;
using Core::THolder;

class LevelWonTest : public AnimsTest::SceneTest {
protected:
    LevelWonTest() : SceneTest(TestSupport::ContentDir()) {}

    // Scale and alpha of a label (its scale is the same in x and y).
    static std::vector<float> Look(const THolder<CLabel>& label) {
        EXPECT_EQ(label->GetScale().x, label->GetScale().y);
        return {label->GetScale().x, label->GetAlpha()};
    }
    static void ExpectLook(const THolder<CLabel>& label, float scale, float alpha) {
        EXPECT_NEAR(label->GetScale().x, scale, 1e-4f);
        EXPECT_NEAR(label->GetScale().y, scale, 1e-4f);
        EXPECT_NEAR(label->GetAlpha(), alpha, 1e-4f);
    }
};

TEST_F(LevelWonTest, CaptionOverGlowPlaysFromCreationAndStaysInItsParentWhenDone) {
    THolder<Core::CContainer> screen = Core::CContainer::Create();
    screen->SetLayer(100);
    THolder<CIspyWinAnim> message = CIspyWinAnim::Create();
    // The message starts playing as soon as it is created, with its whole 4-second course as the
    // range.
    EXPECT_TRUE(message->IsPlaying());
    EXPECT_EQ(message->GetLength(), 4);
    EXPECT_EQ(message->GetRangeEnd(), 4);
    // It is not destroyed on stop, so it stays under the screen after the course ends, as the
    // parent check after the last update confirms.
    EXPECT_FALSE(message->IsDestroyOnStop());
    screen->AddChild(message);

    const THolder<CLabel> caption = message->GetCaptionLabel(), glow = message->GetMessageLabel();
    ASSERT_TRUE(caption && glow);
    ASSERT_EQ(message->GetChildren().size(), 2u);
    EXPECT_EQ(message->GetChildren()[0], caption);
    EXPECT_EQ(message->GetChildren()[1], glow);
    for (const THolder<CLabel>& label : {caption, glow}) {
        EXPECT_EQ(label->GetText(), L"Level complete!");
        EXPECT_EQ(label->GetFont(), Core::GetFont(".\\Fonts\\Boris_27W.bin"));
        EXPECT_EQ(label->GetHorizontalAlignment(), 2);
        EXPECT_EQ(label->GetPosition(), Core::Vector2(0, 0));
    }
    EXPECT_EQ(caption->GetColor(), 0xFFF6B61Cu);
    EXPECT_EQ(caption->GetBlendMode(), 2);
    // The glow sits one layer under the caption, so it is drawn beneath it. Both layers are read
    // after the message joins the screen, whose layer was set to 100 first.
    EXPECT_EQ(caption->GetLayer(), 1100);
    EXPECT_EQ(glow->GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(glow->GetBlendMode(), 3);
    EXPECT_EQ(glow->GetLayer(), 1099);
    // An exact vector comparison is possible only here, at creation, before any update adds float
    // drift.
    EXPECT_EQ(Look(caption), (std::vector<float>{0.25f, 1}));
    EXPECT_EQ(Look(glow), (std::vector<float>{0.3f, 0.2f}));

    // The updates add up to 1.2 s, then 3.6 s, then 4.0 s. The last one reaches the 4-second end,
    // where the message stops and both alphas are 0.
    Core::UpdatePlayingAnimations(1.2f);
    ExpectLook(caption, 1.3f, 1);
    ExpectLook(glow, 1.8f, 0.3f);
    Core::UpdatePlayingAnimations(2.4f);
    ExpectLook(caption, 1.7f, 1);
    EXPECT_TRUE(message->IsPlaying());
    Core::UpdatePlayingAnimations(0.4f);
    EXPECT_FALSE(message->IsPlaying());
    ExpectLook(caption, 1.7f, 0);
    ExpectLook(glow, 2.9f, 0);
    EXPECT_EQ(message->GetParent(), screen);
    // 0.4499997 of 4 s is just under 1.8 s. The caption's scale there, 1.43125, lies between its
    // 1.3 at 1.2 s and its 1.7 at 3.6 s.
    message->SetProgress(0.4499997f);  // the slow stretch's end
    ExpectLook(caption, 1.43125f, 1);
    screen->Destroy();
}

TEST_F(LevelWonTest, AUserStretchesTheSameCourseBeforeTheFirstStep) {
    THolder<CIspyWinAnim> message = CIspyWinAnim::Create();
    message->SetScale(0.7f, 0.7f);
    // Length and range end are both raised to 7 s before any update, so the same keys spread over
    // 7 s. 2.1 s is 0.3 of the course, as 1.2 s was of 4 s, and it shows the same look.
    message->SetLength(7);
    message->SetRangeEnd(7);
    const THolder<CLabel> caption = message->GetCaptionLabel();

    Core::UpdatePlayingAnimations(2.1f);
    ExpectLook(caption, 1.3f, 1);
    ExpectLook(message->GetMessageLabel(), 1.8f, 0.3f);
    // 2.1 + 4.8 = 6.9 s is still short of the end; the next 0.2 s passes 7 s and stops the
    // message.
    Core::UpdatePlayingAnimations(4.8f);
    EXPECT_TRUE(message->IsPlaying());
    Core::UpdatePlayingAnimations(0.2f);
    EXPECT_FALSE(message->IsPlaying());
    ExpectLook(caption, 1.7f, 0);
    // The course drives only the labels, so the scale set on the message itself survives to the
    // end.
    EXPECT_EQ(message->GetScale(), Core::Vector2(0.7f, 0.7f));
    message->Destroy();
}

}  // namespace
