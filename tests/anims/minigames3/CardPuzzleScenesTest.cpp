// The card puzzle's scenes: the table's places and card backs as the cards
// core reads them, the score line's flourish, and the fifty-two cards made
// by number through their folder.

#include <string>

#include "anims/minigames3/CardPuzzle.h"
#include "core/fonts/Label.h"
#include "registry/ResourceFolders.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::MakesA;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;

using CardPuzzleScenesTest = AnimsTest::FolderSceneTest<PlayingCards>;

// Searches the texture catalogue for an exact path and gives nullptr if none matches. This lets a
// card's face be checked by its file path.
THolder<Core::CTextureResource> CatalogueTexture(const std::string& path) {
    for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries())
        if (path == entry.path) return *entry.holder;
    return nullptr;
}

TEST_F(CardPuzzleScenesTest, TableHasItsPlacesInRowsAndItsBacksOverThePlaces) {
    THolder<CCardPuzzleMainAnim> table = CCardPuzzleMainAnim::Create();
    // The table has 15 children: upper places at 0 to 3, lower places at 4 to 8, then the other
    // parts.
    ASSERT_EQ(table->GetChildren().size(), 15u);

    PartList& upper = table->GetUpperPlaces();
    PartList& lower = table->GetLowerPlaces();
    // Getting the place lists twice gives the same object, not a copy.
    EXPECT_EQ(&table->GetUpperPlaces(), &upper);
    ASSERT_EQ(upper.size(), 4u);
    ASSERT_EQ(lower.size(), 5u);
    // The upper row sits at y -150 in four columns about 120 apart. The lower row sits at y 150 in
    // five columns exactly 120 apart.
    const float upperXs[] = {-200, -80, 41, 160};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(upper[i], table->GetChildren()[i]);
        EXPECT_EQ(upper[i]->GetPosition(), Core::Vector2(upperXs[i], -150));
    }
    const float lowerXs[] = {-300, -180, -60, 60, 180};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(lower[i], table->GetChildren()[i + 4]);
        EXPECT_EQ(lower[i]->GetPosition(), Core::Vector2(lowerXs[i], 150));
    }

    // A place has a card's size but is never seen; a back shows a card.
    auto place = Core::HolderDynamicCast<CCardPuzzleEmpty>(upper[0]);
    ASSERT_TRUE(place);
    EXPECT_EQ(PoseOf(*Child<CSprite>(place, 0)), (std::vector<float>{0, 0, 112, 156, 0, 0}));
    EXPECT_EQ(table->GetScorePlace()->GetAlpha(), 0);
    EXPECT_EQ(table->GetScorePlace()->GetPosition(), Core::Vector2(241, -120));
    // The reserve back sits at (370, 150), on the lower row right of the last place.
    THolder<CCardPuzzleSuit2> reserve = table->GetReserveCardBack();
    EXPECT_EQ(reserve->GetPosition(), Core::Vector2(370, 150));
    EXPECT_EQ(PoseOf(*Child<CSprite>(reserve, 0)), (std::vector<float>{0, 0, 112, 156, 0, 1}));
    EXPECT_EQ(table->GetExitCardBack()->GetPosition(), Core::Vector2(0, -500));
    EXPECT_EQ(table->GetDeckBack()->GetTexture(), Textures::Minigames_CardPuzzle_rubashka);
    EXPECT_EQ(table->GetDeckBack()->GetPosition(), table->GetDeckCounter()->GetPosition());

    // After SetLayer(5), the places, record label and score place are on 5. The deck back and
    // reserve are on 203, and the counter and exit back on 204, above them.
    table->SetLayer(5);
    for (const auto& p : upper) EXPECT_EQ(p->GetLayer(), 5);
    for (const auto& p : lower) EXPECT_EQ(p->GetLayer(), 5);
    EXPECT_EQ(table->GetRecordLabel()->GetLayer(), 5);
    EXPECT_EQ(table->GetScorePlace()->GetLayer(), 5);
    EXPECT_EQ(table->GetDeckBack()->GetLayer(), 203);
    EXPECT_EQ(reserve->GetLayer(), 203);
    EXPECT_EQ(table->GetDeckCounter()->GetLayer(), 204);
    EXPECT_EQ(table->GetExitCardBack()->GetLayer(), 204);

    // Every child's pose is recorded before progress is set to 0.5. Each pose must be unchanged
    // afterwards, so progress moves none of the table's children.
    std::vector<std::vector<float>> built;
    for (const auto& child : table->GetChildren()) built.push_back(PoseOf(*child));
    table->SetProgress(0.5f);
    for (std::size_t i = 0; i < built.size(); ++i) EXPECT_EQ(PoseOf(*table->GetChildren()[i]), built[i]);
    table->Destroy();
}

TEST_F(CardPuzzleScenesTest, ScoreLineSwellsItsNumberAndSlidesItsCaption) {
    // The caption is child 0, and the score label is child 1, showing "20".
    THolder<CCardLabelScore> line = CCardLabelScore::Create();
    ASSERT_EQ(line->GetChildren().size(), 2u);
    auto caption = Child<Core::CLabel>(line, 0);
    THolder<Core::CLabel> score = line->GetScoreLabel();
    EXPECT_EQ(score, line->GetChildren()[1]);
    EXPECT_EQ(score->GetText(), L"20");

    // The caption slides from x 115 to 0 as progress goes from 0 to 1. The score stays at x 120,
    // swells to scale 2 at the midpoint and is back to 1 at the end.
    line->SetProgress(0);
    EXPECT_EQ(PoseOf(*caption), (std::vector<float>{115, 0, 1, 1, 0, 1}));
    EXPECT_EQ(PoseOf(*score), (std::vector<float>{120, 0, 1, 1, 0, 1}));
    line->SetProgress(0.5f);
    EXPECT_EQ(score->GetScale(), Core::Vector2(2, 2));
    line->SetProgress(1);
    EXPECT_EQ(PoseOf(*caption), (std::vector<float>{0, 0, 1, 1, 0, 1}));
    EXPECT_EQ(PoseOf(*score), (std::vector<float>{120, 0, 1, 1, 0, 1}));
    line->Destroy();
}

// Index k is the card of suit k / 13 + 1 and rank k % 13 + 2, in numeric
// order within a suit; each face is its own card's picture.
TEST_F(CardPuzzleScenesTest, FolderIndexGivesTheSuitAndRankOfTheCard) {
    // For example, index 8 gives suit 8 / 13 + 1 = 1 and rank 8 % 13 + 2 = 10, which is
    // CCard_1_10. Index 51 gives suit 4 and rank 14.
    ASSERT_EQ(PlayingCards::Count(), 52u);
    EXPECT_TRUE(MakesA<CCard_1_2>(PlayingCards::At(0)));
    EXPECT_TRUE(MakesA<CCard_1_10>(PlayingCards::At(8)));
    EXPECT_TRUE(MakesA<CCard_1_14>(PlayingCards::At(12)));
    EXPECT_TRUE(MakesA<CCard_2_2>(PlayingCards::At(13)));
    EXPECT_TRUE(MakesA<CCard_4_14>(PlayingCards::At(51)));
    EXPECT_TRUE(MakesA<CCard_3_11>(PlayingCards::Get("Card_3_11")));
    for (std::size_t k = 0; k < 52; ++k) {
        // The expected face path is built from the suit and rank. The ASSERT stops with that path
        // if the catalogue lacks it, and otherwise the sprite's texture must be the catalogue's
        // entry.
        const std::string face = ".\\Images\\Minigames\\CardPuzzle\\Cards\\Card_" + std::to_string(k / 13 + 1) + "_" +
                                 std::to_string(k % 13 + 2) + ".png";
        THolder<Core::CContainer> card = PlayingCards::At(k)->Create();
        ASSERT_EQ(card->GetChildren().size(), 1u);
        auto sprite = Child<CSprite>(card, 0);
        ASSERT_TRUE(CatalogueTexture(face)) << face;
        EXPECT_EQ(sprite->GetTexture(), CatalogueTexture(face)) << k;
        card->Destroy();
    }
}

TEST_F(CardPuzzleScenesTest, CardIsADraggablePictureHitOnlyWithinIt) {
    THolder<CCard_2_10> card = CCard_2_10::Create();
    THolder<CCard_2_10> other = CCard_2_10::Create();
    // Two cards of the same class must each get their own sprite.
    EXPECT_NE(card->GetChildren()[0], other->GetChildren()[0]);
    EXPECT_TRUE(card->IsDragEnabled());
    auto face = Child<CSprite>(card, 0);
    EXPECT_EQ(PoseOf(*face), (std::vector<float>{0, 0, 112, 156, 0, 1}));
    card->SetLayer(41);
    EXPECT_EQ(face->GetLayer(), 41);

    card->SetPosition(Core::Vector2(370, 150));
    // The hit area is the 112 by 156 face centred on the card, with half sizes of 56 and 78. A
    // point at (-55, +77) from the centre hits, while a step of 57 across or 79 down or up misses.
    EXPECT_TRUE(card->HitTest(Core::Vector2(370 - 55, 150 + 77)));
    for (Core::Vector2 outside : {Core::Vector2(370 - 57, 150), Core::Vector2(370 + 57, 150),
                                  Core::Vector2(370, 150 - 79), Core::Vector2(370, 150 + 79)})
        EXPECT_FALSE(card->HitTest(outside)) << outside.x << " " << outside.y;
    card->Destroy();
    other->Destroy();
}

}  // namespace
