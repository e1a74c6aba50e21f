// The shopper-card views: the ordinary plate folds and unfolds, the special
// scroll rolls up, both seen through the cards' view base.

#include <vector>

#include "anims/gamehud/ShopperCards.h"
#include "core/fonts/Label.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::CSprite;
using Core::THolder;

class ShopperCardsTest : public AnimsTest::SceneTest {
protected:
    ShopperCardsTest() : SceneTest(TestSupport::ContentDir()) {}
};

TEST_F(ShopperCardsTest, OrdinaryViewIsAPlateWithACaptionAndAHiddenSecondPlate) {
    THolder<CShoperCardAnim> card = CShoperCardAnim::Create();
    // The card is held through the base type, so every later check goes through the cards' shared
    // view interface.
    THolder<CShopperCardBaseAnim> view = card;
    ASSERT_EQ(view->GetChildren().size(), 3u);
    // There is one animator per child: caption, plate and highlight.
    EXPECT_EQ(view->GetAnimators().size(), 3u);
    EXPECT_EQ(view->GetLength(), 1.5f);
    EXPECT_EQ(view->GetRangeEnd(), 1.5f);
    EXPECT_FALSE(view->IsPlaying());

    THolder<CLabel> caption = view->GetCaptionLabel();
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption, view->GetChildren()[0]);
    EXPECT_EQ(caption->GetText(), L"Caption");
    EXPECT_EQ(caption->GetFont(), Core::GetFont(".\\Fonts\\Boris_11.bin"));
    EXPECT_EQ(caption->GetHorizontalAlignment(), 2);
    // A pose lists position first, then scale in x and y, with alpha last. A sprite's scale is its
    // size in pixels, here 204 x 38 for the plate.
    EXPECT_EQ(PoseOf(*caption), (std::vector<float>{0, -4, 1, 1, 0, 1}));
    EXPECT_EQ(caption->GetLayer(), 1);

    auto plate = Child<CSprite>(view, 1);
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->GetTexture(), Textures::Ui_ISpyScreen_CopperPlate);
    EXPECT_EQ(PoseOf(*plate), (std::vector<float>{0, -1, 204, 38, 0, 1}));
    EXPECT_EQ(plate->GetSrcBlend(), 1);  // blend kind 2

    // The second plate is the highlight the card row lights.
    THolder<CSprite> highlight = view->GetHighlight();
    ASSERT_TRUE(highlight);
    EXPECT_EQ(highlight, view->GetChildren()[2]);
    EXPECT_EQ(highlight->GetTexture(), Textures::Ui_ISpyScreen_CopperPlate);
    // The highlight has the plate's texture and size but alpha 0 and a different source blend, so
    // it stays hidden until lit.
    EXPECT_EQ(PoseOf(*highlight), (std::vector<float>{0, -1, 204, 38, 0, 0}));
    EXPECT_EQ(highlight->GetSrcBlend(), 5);  // blend kind 0
    view->Destroy();
}

TEST_F(ShopperCardsTest, FoldFlattensPlateAndCaptionAndUnfoldBringsThemBack) {
    THolder<CShopperCardBaseAnim> view = CShoperCardAnim::Create();
    THolder<CLabel> caption = view->GetCaptionLabel();
    auto plate = Child<CSprite>(view, 1);
    THolder<CSprite> second = view->GetHighlight();
    // Each row names the segment's play method, the range that method must select, and the values
    // the segment ends on.
    struct Step {
        const char* name;
        void (CShopperCardBaseAnim::*play)();
        float start, end;
        float height, captionScale, captionAlpha;  // at the end of the segment
    };
    // Fold covers 0 to 0.45 s and unfold covers 0.45 to 0.9 s of the 1.5 s timeline. Folding a
    // second time checks that fold can restart after an unfold.
    const Step steps[] = {
        {"fold", &CShopperCardBaseAnim::PlayFold, 0, 0.45f, 0, 0, 0},
        {"unfold", &CShopperCardBaseAnim::PlayUnfold, 0.45f, 0.9f, 38, 1, 1},
        {"fold again", &CShopperCardBaseAnim::PlayFold, 0, 0.45f, 0, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        (view.Get()->*step.play)();
        EXPECT_EQ(view->GetRangeStart(), step.start);
        EXPECT_EQ(view->GetRangeEnd(), step.end);
        // Each segment plays once, so the loop count is 0.
        EXPECT_EQ(view->GetLoopCount(), 0);
        EXPECT_TRUE(view->IsPlaying());
        // The bounds 0.5 and 37.5 lie strictly inside the 0 to 38 height range, so the plate is
        // caught mid-motion in either direction.
        Play(0.15f, 0.15f);  // a third of the way
        EXPECT_GT(plate->GetScale().y, 0.5f);
        EXPECT_LT(plate->GetScale().y, 37.5f);
        // 0.15 + 0.3 = 0.45 s, the segment's full length, so the view has stopped and its end
        // values hold within 1e-3.
        Play(0.3f, 0.15f);
        EXPECT_FALSE(view->IsPlaying());
        EXPECT_NEAR(plate->GetScale().y, step.height, 1e-3f);
        EXPECT_EQ(plate->GetScale().x, 204);
        EXPECT_NEAR(caption->GetScale().y, step.captionScale, 1e-3f);
        EXPECT_NEAR(caption->GetAlpha(), step.captionAlpha, 1e-3f);
        // No segment lights the highlight.
        EXPECT_EQ(second->GetAlpha(), 0);
    }
    view->Destroy();
}

TEST_F(ShopperCardsTest, SpecialViewRollsUpAndNeitherFoldsNorUnfolds) {
    THolder<CSpecialShoperCardAnim> card = CSpecialShoperCardAnim::Create();
    THolder<CShopperCardBaseAnim> view = card;
    // The special view has only the scroll and the caption, with no highlight.
    ASSERT_EQ(view->GetChildren().size(), 2u);
    EXPECT_EQ(view->GetLength(), 0.5f);
    EXPECT_FALSE(view->GetHighlight());  // nothing to light

    auto scroll = Child<CSprite>(view, 0);
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->GetTexture(), Textures::Ui_ISpyScreen_Scroll);
    // Drawn lower than its 46-pixel picture.
    EXPECT_EQ(PoseOf(*scroll), (std::vector<float>{0, 0, 254, 41.5277786f, 0, 1}));
    THolder<CLabel> caption = view->GetCaptionLabel();
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption, view->GetChildren()[1]);
    EXPECT_EQ(caption->GetText(), L"Text Label");
    EXPECT_EQ(caption->GetFont(), Core::GetFont(".\\Fonts\\Boris_15.bin"));
    EXPECT_EQ(PoseOf(*caption), (std::vector<float>{0, 0, 1, 1, 0, 1}));

    // The base's fold and unfold do nothing on this view: it stays stopped and its range is
    // untouched.
    view->PlayFold();
    view->PlayUnfold();
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_EQ(view->GetRangeEnd(), 0.5f);

    // Roll-up selects the whole 0 to 0.5 s timeline.
    card->PlayRollUp();
    EXPECT_EQ(view->GetRangeStart(), 0);
    EXPECT_EQ(view->GetRangeEnd(), 0.5f);
    EXPECT_TRUE(view->IsPlaying());
    Play(0.25f);
    // Halfway, at 0.25 of 0.5 s, the scroll is at half its drawn height of 41.53, within 0.01.
    EXPECT_NEAR(scroll->GetScale().y, 41.5277786f / 2, 1e-2f);
    // 0.55 s in total passes the end. Scroll and caption finish with a y scale of 0, while x scale
    // and alpha are unchanged.
    Play(0.3f);
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_EQ(PoseOf(*scroll), (std::vector<float>{0, 0, 254, 0, 0, 1}));
    EXPECT_EQ(PoseOf(*caption), (std::vector<float>{0, 0, 1, 0, 0, 1}));
    view->Destroy();
}

}  // namespace
