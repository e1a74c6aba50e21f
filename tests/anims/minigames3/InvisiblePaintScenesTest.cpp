// The invisible painting's scenes: the digit folders the core reads by
// index, the growing mark of a filled cell, the back's anchor and the cells.

#include "anims/minigames3/InvisiblePaint.h"
#include "registry/ResourceFolders.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::MakesA;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;

// One fixture for the three digit folders: gray, red and plain.
class InvisiblePaintScenesTest
    : public AnimsTest::FolderSceneTest<InvisiblePaintGrayNumbers, InvisiblePaintRedNumbers, InvisiblePaintNumbers> {
protected:
    // Index N - 1 of the folder makes digit N: one picture of that size.
    template <class Folder>
    static void ExpectDigit(std::size_t n, THolder<Core::CTextureResource> texture, float width) {
        SCOPED_TRACE(n);
        // Digit n comes from index n - 1; each digit is one picture 24 high whose width depends on
        // the digit.
        THolder<Core::CContainer> digit = Folder::At(n - 1)->Create();
        ASSERT_EQ(digit->GetChildren().size(), 1u);
        auto picture = Child<CSprite>(digit, 0);
        EXPECT_EQ(picture->GetTexture(), texture);
        EXPECT_EQ(PoseOf(*picture), (std::vector<float>{0, 0, width, 24, 0, 1}));
        digit->Destroy();
    }
};

// Each folder holds ten digits, so index 9 is digit 10 and index 1 is digit 2.
TEST_F(InvisiblePaintScenesTest, IndexNineOfEachSetIsTheDigitTen) {
    EXPECT_EQ(InvisiblePaintGrayNumbers::Count(), 10u);
    EXPECT_EQ(InvisiblePaintRedNumbers::Count(), 10u);
    EXPECT_EQ(InvisiblePaintNumbers::Count(), 10u);
    EXPECT_TRUE(MakesA<CInvisiblePaintNumber1_10>(InvisiblePaintGrayNumbers::At(9)));
    EXPECT_TRUE(MakesA<CInvisiblePaintNumber2_10>(InvisiblePaintRedNumbers::At(9)));
    EXPECT_TRUE(MakesA<CInvisiblePaintNumber3_10>(InvisiblePaintNumbers::At(9)));
    EXPECT_TRUE(MakesA<CInvisiblePaintNumber1_2>(InvisiblePaintGrayNumbers::At(1)));
    EXPECT_TRUE(MakesA<CInvisiblePaintNumber2_2>(InvisiblePaintRedNumbers::At(1)));
    EXPECT_TRUE(MakesA<CInvisiblePaintNumber3_2>(InvisiblePaintNumbers::At(1)));

    // Widths grow with the digit: 1 is 12 wide, 4 is 20, 9 is 18 and 10 is 30.
    ExpectDigit<InvisiblePaintGrayNumbers>(10,
        Textures::Minigames_InvisiblePaint_InvisiblePaintGrayNumbers_InvisiblePaintNumber1_10, 30);
    ExpectDigit<InvisiblePaintRedNumbers>(10,
        Textures::Minigames_InvisiblePaint_InvisiblePaintRedNumbers_InvisiblePaintNumber2_10, 30);
    ExpectDigit<InvisiblePaintNumbers>(10,
        Textures::Minigames_InvisiblePaint_InvisiblePaintNumbers_InvisiblePaintNumber3_10, 30);
    ExpectDigit<InvisiblePaintNumbers>(1,
        Textures::Minigames_InvisiblePaint_InvisiblePaintNumbers_InvisiblePaintNumber3_1, 12);
    ExpectDigit<InvisiblePaintRedNumbers>(4,
        Textures::Minigames_InvisiblePaint_InvisiblePaintRedNumbers_InvisiblePaintNumber2_4, 20);
    ExpectDigit<InvisiblePaintGrayNumbers>(9,
        Textures::Minigames_InvisiblePaint_InvisiblePaintGrayNumbers_InvisiblePaintNumber1_9, 18);
}

TEST_F(InvisiblePaintScenesTest, CorrectCellGrowsToFullSizeInThreeTenths) {
    THolder<CInvisiblePaintEmptyCell> cell = CInvisiblePaintEmptyCell::Create();
    THolder<CInvisiblePaintCorrectCell> mark = CInvisiblePaintCorrectCell::Create();
    // The cell is placed at (30, 40) and scaled 0.8 before the mark is added, so the mark's world
    // position can be checked against the cell.
    cell->SetTransform(30, 40, 0.8f, 0.8f, 0, 1);
    cell->AddChild(mark);
    auto picture = Child<CSprite>(mark, 0);
    EXPECT_EQ(picture->GetTexture(), Textures::Minigames_InvisiblePaint_correctcell);
    EXPECT_EQ(PoseOf(*picture), (std::vector<float>{0, 0, 8, 8, 0, 1}));
    EXPECT_TRUE(mark->IsPlaying());

    // Growth is linear from 8 x 8 to 32 x 34: at half the 0.3 s, 0.15 s, the scale is (8 + 32) / 2
    // = 20 by (8 + 34) / 2 = 21.
    Play(0.15f, 0.15f);
    EXPECT_NEAR(picture->GetScale().x, 20, 1e-4);
    EXPECT_NEAR(picture->GetScale().y, 21, 1e-4);
    Play(0.15f, 0.15f);
    EXPECT_FALSE(mark->IsPlaying());
    // Further steps after the end leave the final 32 x 34 pose; the mark does not loop.
    Play(0.3f, 0.15f);
    EXPECT_EQ(PoseOf(*picture), (std::vector<float>{0, 0, 32, 34, 0, 1}));
    // The picture's origin maps to the cell's position, so the mark grows in place over its cell.
    const Core::Vector2 centre = picture->LocalToWorld(Core::Vector2(0, 0));
    EXPECT_EQ(centre, Core::Vector2(30, 40));  // on its empty cell throughout
    cell->Destroy();
}

TEST_F(InvisiblePaintScenesTest, BackAnchorsTheGridAndCellsTouchAtTheirPitch) {
    THolder<CInvisiblePaintBack> back = CInvisiblePaintBack::Create();
    THolder<CPlace> anchor = back->GetPlace();
    ASSERT_TRUE(anchor);
    // The anchor stands at (40, -17); the picture is offset to (1, -1) and stays there at any
    // progress, since the back does not play.
    EXPECT_EQ(anchor->GetPosition(), Core::Vector2(40, -17));
    auto picture = Child<CSprite>(back, 0);
    EXPECT_EQ(picture->GetTexture(), Textures::Minigames_InvisiblePaint_InvisivleBack);
    EXPECT_EQ(PoseOf(*picture), (std::vector<float>{1, -1, 1024, 768, 0, 1}));
    EXPECT_FALSE(back->IsPlaying());
    back->SetProgress(1);
    EXPECT_EQ(PoseOf(*picture), (std::vector<float>{1, -1, 1024, 768, 0, 1}));

    // Empty cells and number backs are 34 pixels square: at a ten-column
    // level's scale 0.8 the pitch is 27.2 and neighbours still touch.
    THolder<CInvisiblePaintEmptyCell> left = CInvisiblePaintEmptyCell::Create();
    THolder<CInvisiblePaintNumberBack> number = CInvisiblePaintNumberBack::Create();
    EXPECT_EQ(Child<CSprite>(left, 0)->GetTexture(), Textures::Minigames_InvisiblePaint_emptycell);
    EXPECT_EQ(Child<CSprite>(number, 0)->GetTexture(), Textures::Minigames_InvisiblePaint_NumberBack);
    EXPECT_EQ(PoseOf(*Child<CSprite>(number, 0)), (std::vector<float>{0, 0, 34, 34, 0, 1}));
    // At scale 0.8 a 34-pixel cell is 27.2 wide: the left one spans -13.6..13.6 and the number
    // back at x = 27.2 spans 13.6..40.8, so their edges meet, within float tolerance.
    left->SetTransform(0, 0, 0.8f, 0.8f, 0, 1);
    number->SetTransform(27.2f, 0, 0.8f, 0.8f, 0, 1);
    EXPECT_NEAR(left->GetBounds().maxX, number->GetBounds().minX, 1e-4);
    back->Destroy();
    left->Destroy();
    number->Destroy();
}

}  // namespace
