// The mini-game frame and its table: the play rectangle, the help line, the
// layers the host relies on and the two nested buttons.

#include <algorithm>

#include "anims/gamehud/CommandButtons.h"
#include "anims/minigames2/Frame.h"
#include "core/fonts/Label.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;

using FrameScenesTest = AnimsTest::SceneTest;

TEST_F(FrameScenesTest, PlayAreaHelpLineAndLayersAreWhereTheHostReadsThem) {
    THolder<CMiniGameScreenParent> frame = CMiniGameScreenParent::Create();
    ASSERT_EQ(frame->GetChildren().size(), 9u);

    Core::Rect play = frame->GetPlayArea()->GetBounds();
    EXPECT_FLOAT_EQ(play.minX, -466);
    EXPECT_FLOAT_EQ(play.maxX, 474);
    EXPECT_FLOAT_EQ(play.minY, -344);
    EXPECT_FLOAT_EQ(play.maxY, 268);

    THolder<Core::CLabel> help = frame->GetHelpLabel();
    EXPECT_EQ(help->GetText(), L"This is simple help text!");
    // The alignment codes are compared as raw numbers and are the same on both axes.
    EXPECT_EQ(help->GetHorizontalAlignment(), 2);
    EXPECT_EQ(help->GetVerticalAlignment(), 2);
    EXPECT_EQ(PoseOf(*help), (std::vector<float>{0, 340, 0.9f, 0.9f, 0, 1}));

    auto difference = Child<CSprite>(frame, 7);
    ASSERT_TRUE(difference);
    EXPECT_EQ(difference->GetTexture(), Textures::Minigames_Difference_Difrences_UI_Frame);
    EXPECT_EQ(frame->GetFramePicture()->GetTexture(), Textures::Minigames_MinigameScreen_UI);
    EXPECT_EQ(difference->GetLayer(), 1200);
    EXPECT_EQ(frame->GetFramePicture()->GetLayer(), 1201);
    EXPECT_EQ(help->GetLayer(), 1210);
    EXPECT_EQ(frame->GetCompletionPlace()->GetLayer(), 1212);
    EXPECT_EQ(frame->GetCompletionPlace()->GetPosition(), Core::Vector2(0, -50));

    // A completion animation put into its place draws above the buttons.
    THolder<CPlace> won = CPlace::Create();
    frame->GetCompletionPlace()->AddChild(won);
    // This compares the layer of the freshly added child, which the test never sets, so its layer
    // must come from where it was placed.
    EXPECT_GT(won->GetLayer(), frame->GetSkipButton()->GetLayer());

    // The table lies under everything, the same picture as the galleries'.
    auto table = Child<CTableScreenAnim>(frame, 0);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->GetLayer(), 0);
    auto back = Child<CSprite>(table, 0);
    EXPECT_EQ(back->GetTexture(), Textures::Minigames_MinigameScreen_MinigamesBackground);
    EXPECT_EQ(PoseOf(*back), (std::vector<float>{0, 0, 1024, 768, 0, 1}));
    EXPECT_EQ(table->GetLength(), 1);
    EXPECT_FALSE(table->IsPlaying());

    EXPECT_EQ(frame->GetLength(), 1);
    EXPECT_FALSE(frame->IsPlaying());
    frame->Destroy();
}

// The skip button is drawn at 0.9 scale and has a caption label. The reset button is on layer
// 1210, the same layer as the help line. Both must be in the frame's child-control list.
TEST_F(FrameScenesTest, SkipAndResetButtonsReceiveTheMouseThroughTheFrame) {
    THolder<CMiniGameScreenParent> frame = CMiniGameScreenParent::Create();
    THolder<CMenuButtonClass> skip = frame->GetSkipButton();
    THolder<CRestartButtonClass> reset = frame->GetResetButton();
    ASSERT_TRUE(skip && reset);
    EXPECT_EQ(PoseOf(*skip), (std::vector<float>{-450, 320, 0.9f, 0.9f, 0, 1}));
    EXPECT_EQ(PoseOf(*reset), (std::vector<float>{456, 326, 1, 1, 0, 1}));
    EXPECT_EQ(reset->GetLayer(), 1210);
    EXPECT_TRUE(skip->GetCaptionLabel());
    const auto& controls = frame->GetChildControls();
    // Each button is converted to a base-control holder, so std::find can compare it with the
    // entries of the control list.
    for (const THolder<Core::UI::CControlBase>& button : {THolder<Core::UI::CControlBase>(skip),
                                                           THolder<Core::UI::CControlBase>(reset)})
        EXPECT_NE(std::find(controls.begin(), controls.end(), button), controls.end());
    frame->Destroy();
}

}  // namespace
