// The trivia scenes on the sample content: the board and its button, the
// question and the answer with its check box, and the result markers.

#include <vector>

#include "anims/hud/Places.h"
#include "anims/minigames1/Trivia.h"
#include "core/fonts/Label.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::CSprite;
using Core::THolder;

// The same content directory setup as the other scene fixtures. The only thing added is the Shown
// helper.
class TriviaScenesTest : public AnimsTest::SceneTest {
protected:
    TriviaScenesTest() : SceneTest(TestSupport::ContentDir()) {}

    // The visible alpha of a part: 0 while it is hidden.
    static float Shown(const Core::CComponent& part) { return part.IsVisible() ? part.GetAlpha() : 0.0f; }
};

// The board's five children are, in order: question anchor, answers anchor, background, pencil and
// Next button. The board has as many animators as children. The timeline is one second long and
// does not play.
TEST_F(TriviaScenesTest, BoardHoldsTheAnchorsThePicturesAndTheButtonAsItsControl) {
    THolder<CTriviaPuzzleAnim> board = CTriviaPuzzleAnim::Create();
    THolder<Core::CContainer> root = board;
    ASSERT_EQ(root->GetChildren().size(), 5u);
    EXPECT_EQ(board->GetQuestionPlace().Get(), root->GetChildren()[0].Get());
    EXPECT_EQ(PoseOf(*board->GetQuestionPlace()), (std::vector<float>{-3, -214, 1, 1, 0, 1}));
    EXPECT_EQ(board->GetAnswersPlace().Get(), root->GetChildren()[1].Get());
    EXPECT_EQ(PoseOf(*board->GetAnswersPlace()), (std::vector<float>{-50, -68, 1, 1, 0, 1}));
    EXPECT_EQ(Child<CSprite>(root, 2)->GetTexture(), Textures::Minigames_Trivia_TriviaBack);
    EXPECT_EQ(PoseOf(*root->GetChildren()[2]), (std::vector<float>{5, -58, 744, 526, 0, 1}));
    EXPECT_EQ(Child<CSprite>(root, 3)->GetTexture(), Textures::Minigames_Trivia_pencil);
    EXPECT_EQ(PoseOf(*root->GetChildren()[3]), (std::vector<float>{247, 63, 286, 260, 0, 1}));
    // The button accessor returns child 4 itself. It sits at (0, 145) on layer 1, above the
    // pictures on layer 0.
    THolder<CTriviaButtonAnim> button = board->GetNextButton();
    EXPECT_EQ(button.Get(), root->GetChildren()[4].Get());
    EXPECT_EQ(PoseOf(*button), (std::vector<float>{0, 145, 1, 1, 0, 1}));
    EXPECT_EQ(button->GetLayer(), 1);
    EXPECT_EQ(board->GetAnimators().size(), 5u);
    EXPECT_EQ(board->GetLength(), 1);
    EXPECT_FALSE(board->IsPlaying());

    // Made by the board, the button and the control places are its child controls.
    const auto& controls = board->GetChildControls();
    EXPECT_EQ(controls.size(), 3u);
    // The board is also the button's parent control, so mouse routing to the button goes through
    // the board.
    EXPECT_EQ(button->GetParentControl().Get(), board.Get());
    root->Destroy();
}

// Both scenes show "Text Label" until they are given text. The question's only child is its label,
// at (0, -30) in Boris_18. The answer uses garamond_16_regular and has its check box as child 1,
// 40 pixels to the left of the answer's origin.
TEST_F(TriviaScenesTest, QuestionAndAnswerShowPlaceholderTextsUntilWritten) {
    THolder<CTriviaQuestion> question = CTriviaQuestion::Create();
    ASSERT_EQ(question->GetChildren().size(), 1u);
    THolder<CLabel> text = question->GetTextLabel();
    EXPECT_EQ(text.Get(), question->GetChildren()[0].Get());
    EXPECT_EQ(text->GetText(), L"Text Label");
    EXPECT_EQ(text->GetFont(), Core::GetFont(".\\Fonts\\Boris_18.bin"));
    EXPECT_EQ(PoseOf(*text), (std::vector<float>{0, -30, 1, 1, 0, 1}));

    THolder<CTriviaAnswer> answer = CTriviaAnswer::Create();
    ASSERT_EQ(answer->GetChildren().size(), 2u);
    EXPECT_EQ(answer->GetTextLabel()->GetText(), L"Text Label");
    EXPECT_EQ(answer->GetTextLabel()->GetFont(), Core::GetFont(".\\Fonts\\garamond_16_regular.bin"));
    THolder<CTriviaCheckbox> box = answer->GetCheckBox();
    EXPECT_EQ(box.Get(), answer->GetChildren()[1].Get());
    EXPECT_EQ(PoseOf(*box), (std::vector<float>{-40, 0, 1, 1, 0, 1}));
    question->Destroy();
    answer->Destroy();
}

// The tick is shown only when the box is both enabled and checked; the other three combinations
// must give 0. Child 1 is the mark and child 0 is the 30 by 30 box picture, which never changes
// pose.
TEST_F(TriviaScenesTest, CheckBoxShowsItsTickOnlyWhileEnabledAndChecked) {
    struct Case {
        bool enabled, checked;
        float tick;
    };
    const Case cases[] = {{true, false, 0}, {true, true, 1}, {false, true, 0}, {false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << ", checked " << c.checked);
        THolder<CTriviaCheckbox> box = CTriviaCheckbox::Create();
        ASSERT_EQ(box->GetChildren().size(), 2u);
        THolder<Core::CComponent> mark = box->GetCheckMark();
        EXPECT_EQ(mark.Get(), box->GetChildren()[1].Get());
        EXPECT_EQ(PoseOf(*mark), (std::vector<float>{3, -12, 26, 38, 0, 1}));
        box->SetChecked(!c.checked);  // a change, so the mark follows the flag
        box->SetChecked(c.checked);
        box->SetEnabled(c.enabled);
        // One second is enough for any transition to finish before the mark is read.
        Play(1.0f);
        // Shown counts a hidden mark as 0, so a hidden mark and a transparent one both pass.
        EXPECT_NEAR(Shown(*mark), c.tick, 1e-4f);
        EXPECT_EQ(PoseOf(*box->GetChildren()[0]), (std::vector<float>{0, 0, 30, 30, 0, 1}));
        box->Destroy();
    }

    // Enabling a checked box brings the tick back at the first frame.
    THolder<CTriviaCheckbox> box = CTriviaCheckbox::Create();
    box->SetChecked(true);
    box->SetEnabled(false);
    Play(1.0f);
    EXPECT_NEAR(Shown(*box->GetCheckMark()), 0, 1e-4f);
    box->SetEnabled(true);
    // A single 0.01 s frame is enough, which shows the tick comes back at full alpha with no fade.
    Play(0.01f, 0.01f);
    EXPECT_EQ(Shown(*box->GetCheckMark()), 1);
    box->Destroy();
}

// The button has four children on layers 2, 3, 0 and 1. Child 0 is the caption "Check", child 2
// the fill and child 3 the highlight. The fill and the highlight share the pose (-2, 2, 194, 34),
// but the highlight starts at alpha 0. The whole timeline is 0.5 s and is idle at creation.
TEST_F(TriviaScenesTest, ButtonGrowsAndLightsWhileHoveredAndPressed) {
    THolder<CTriviaButtonAnim> button = CTriviaButtonAnim::Create();
    THolder<Core::CContainer> root = button;
    ASSERT_EQ(root->GetChildren().size(), 4u);
    auto caption = Child<CLabel>(root, 0);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->GetText(), L"Check");
    auto fill = root->GetChildren()[2];
    auto light = root->GetChildren()[3];
    EXPECT_EQ(PoseOf(*fill), (std::vector<float>{-2, 2, 194, 34, 0, 1}));
    EXPECT_EQ(PoseOf(*light), (std::vector<float>{-2, 2, 194, 34, 0, 0}));
    // The frame over the caption, the highlight over the fill.
    std::vector<int> layers;
    for (const auto& child : root->GetChildren()) layers.push_back(child->GetLayer());
    EXPECT_EQ(layers, (std::vector<int>{2, 3, 0, 1}));
    EXPECT_EQ(button->GetLength(), 0.5f);
    EXPECT_FALSE(button->IsPlaying());

    // Caption scale and highlight alpha; one frame per segment, so that each
    // frame ends exactly where its segment does.
    auto expectLook = [&](float scale, float alpha) {
        EXPECT_NEAR(caption->GetScale().x, scale, 1e-4f);
        EXPECT_NEAR(caption->GetScale().y, scale, 1e-4f);
        EXPECT_NEAR(light->GetAlpha(), alpha, 1e-4f);
    };
    // Hovering in leaves the caption at scale 1 and lights the highlight to 0.2 alpha. Pressing in
    // and pressing out keep exactly that look.
    button->AnimateHoverIn();
    Play(0.1f, 0.1f);
    EXPECT_FALSE(button->IsPlaying());
    expectLook(1, 0.2f);
    button->AnimatePressIn();
    Play(0.1f, 0.1f);
    expectLook(1, 0.2f);
    button->AnimatePressOut();
    Play(0.1f, 0.1f);
    expectLook(1, 0.2f);

    // Nine 0.01 s frames into hover-out, the caption has shrunk to 0.9 and the highlight is dark,
    // yet the button is still playing.
    button->AnimateHoverOut();
    Play(0.09f, 0.01f);  // 0.39 s of the timeline
    expectLook(0.9f, 0);
    EXPECT_TRUE(button->IsPlaying());

    // The disabled segment keeps the hover-out look and leaves the fill's pose unchanged.
    button->AnimateDisabled();
    Play(0.1f, 0.1f);
    expectLook(0.9f, 0);
    EXPECT_EQ(PoseOf(*fill), (std::vector<float>{-2, 2, 194, 34, 0, 1}));
    root->Destroy();
}

// All three markers play from creation on a 2 s timeline, and every child starts transparent.
// Elapsed time in this test runs 0.2, 0.85, 1.2 and 2.05 s. The tick and the cross are opaque by
// 0.2 s. The coin and its amount stay hidden through 0.85 s and are opaque by 1.2 s. After 2 s
// everything is stopped and transparent again.
TEST_F(TriviaScenesTest, MarkersPlayTwoSecondsFromCreationAndEndTransparent) {
    THolder<CTriviaMarkerCorrect> tick = CTriviaMarkerCorrect::Create();
    THolder<CTriviaMarkerWrong> cross = CTriviaMarkerWrong::Create();
    THolder<CTriviaMarkerCoin> coin = CTriviaMarkerCoin::Create();
    // The three markers are held as plain animations so the same checks can run on each.
    const std::vector<THolder<Core::CAnimation>> markers = {tick, cross, coin};
    for (const auto& marker : markers) {
        EXPECT_TRUE(marker->IsPlaying());
        EXPECT_EQ(marker->GetLength(), 2);
        for (const auto& child : marker->GetChildren()) EXPECT_EQ(child->GetAlpha(), 0);
    }
    EXPECT_EQ(Child<CSprite>(tick, 0)->GetTexture(), Textures::Minigames_Trivia_Yes);
    EXPECT_EQ(PoseOf(*tick->GetChildren()[0]), (std::vector<float>{0, 0, 50, 48, 0, 0}));
    EXPECT_EQ(Child<CSprite>(cross, 0)->GetTexture(), Textures::Minigames_Trivia_No);
    EXPECT_EQ(PoseOf(*cross->GetChildren()[0]), (std::vector<float>{0, 0, 32, 50, 0, 0}));
    ASSERT_EQ(coin->GetChildren().size(), 2u);
    // The coin picture sits at (-100, -2). Its amount label, with text "0", sits 17 pixels to the
    // right at (-83, 0).
    EXPECT_EQ(PoseOf(*coin->GetChildren()[0]), (std::vector<float>{-100, -2, 36, 40, 0, 0}));
    THolder<CLabel> amount = coin->GetAmountLabel();
    EXPECT_EQ(amount.Get(), coin->GetChildren()[1].Get());
    EXPECT_EQ(amount->GetText(), L"0");
    EXPECT_EQ(PoseOf(*amount), (std::vector<float>{-83, 0, 1, 1, 0, 0}));

    auto expectAlphas = [&](std::vector<float> expected) {
        const std::vector<float> alphas = {tick->GetChildren()[0]->GetAlpha(), cross->GetChildren()[0]->GetAlpha(),
                                           coin->GetChildren()[0]->GetAlpha(), amount->GetAlpha()};
        // A failing alpha is tagged with its index: 0 tick, 1 cross, 2 coin picture, 3 amount.
        for (std::size_t i = 0; i < alphas.size(); ++i) EXPECT_NEAR(alphas[i], expected[i], 1e-4f) << i;
    };
    Play(0.2f);
    expectAlphas({1, 1, 0, 0});
    Play(0.65f);  // 0.85 s: the coin still hidden
    expectAlphas({1, 1, 0, 0});
    Play(0.35f);
    expectAlphas({1, 1, 1, 1});
    Play(0.85f);
    for (const auto& marker : markers) EXPECT_FALSE(marker->IsPlaying());
    expectAlphas({0, 0, 0, 0});
    for (const auto& marker : markers) marker->Destroy();
}

}  // namespace
