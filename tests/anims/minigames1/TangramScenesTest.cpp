// The tangram's back, levels and pieces on the sample content (a piece's
// picture is clear outside its share of the square).

#include <algorithm>
#include <vector>

#include "anims/hud/Places.h"
#include "anims/minigames1/Tangram.h"
#include "game/objects/Dragable.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CComponent;
using Core::CContainer;
using Core::CSprite;
using Core::THolder;

class TangramScenesTest : public AnimsTest::SceneTest {
protected:
    // Runs against the sample content directory.
    TangramScenesTest() : SceneTest(TestSupport::ContentDir()) {}

    // Entry k makes CTanagramLevelk. The list is rebuilt on each call.
    static std::vector<THolder<Core::IContainerR>> LevelFactories() {
        return {Core::ContainerRImplement<CTanagramLevel0>::Make(), Core::ContainerRImplement<CTanagramLevel1>::Make(),
                Core::ContainerRImplement<CTanagramLevel2>::Make(), Core::ContainerRImplement<CTanagramLevel3>::Make(),
                Core::ContainerRImplement<CTanagramLevel4>::Make(), Core::ContainerRImplement<CTanagramLevel5>::Make(),
                Core::ContainerRImplement<CTanagramLevel6>::Make(), Core::ContainerRImplement<CTanagramLevel7>::Make()};
    }
};

TEST_F(TangramScenesTest, BackHoldsTheBoxAndTwoInvisibleSquaresOnIt) {
    THolder<CTanagramBackAnim> back = CTanagramBackAnim::Create();
    // The same object seen as a plain container.
    THolder<CContainer> root = back;
    ASSERT_EQ(root->GetChildren().size(), 4u);
    EXPECT_EQ(Child<CSprite>(root, 0)->GetTexture(), Textures::Minigames_Tanagram_tanagram_Back);
    EXPECT_EQ(Child<CSprite>(root, 1)->GetTexture(), Textures::Minigames_Tanagram_tanagram_Box);
    EXPECT_EQ(PoseOf(*Child<CSprite>(root, 1)), (std::vector<float>{0, 0, 714, 702, 0, 1}));

    THolder<CPlace> outer = back->GetOuterPlace(), inner = back->GetInnerPlace();
    EXPECT_EQ(outer.Get(), root->GetChildren()[2].Get());
    EXPECT_EQ(inner.Get(), root->GetChildren()[3].Get());
    struct Case {
        THolder<CPlace> place;
        float side;
    };
    // Both squares are invisible and centred on (-1, -5). The outer square has a side of 521.6 and
    // the inner one 469.76.
    for (const Case& c : {Case{outer, 521.6f}, Case{inner, 469.76f}}) {
        EXPECT_EQ(c.place->GetAlpha(), 0);
        const Core::Rect bounds = c.place->GetBounds();
        EXPECT_NEAR(bounds.maxX - bounds.minX, c.side, 1e-3);
        EXPECT_NEAR(bounds.maxY - bounds.minY, c.side, 1e-3);
        EXPECT_NEAR((bounds.minX + bounds.maxX) / 2, -1, 1e-3);
        EXPECT_NEAR((bounds.minY + bounds.maxY) / 2, -5, 1e-3);
    }
    // The back's timeline has a length of 1 and is not playing after creation.
    EXPECT_EQ(back->GetLength(), 1);
    EXPECT_FALSE(back->IsPlaying());
    root->Destroy();
}

TEST_F(TangramScenesTest, LevelKListsSetKPlusOneSolvedOnTheInnerSquare) {
    // Piece count per level, indexed by k.
    const std::size_t counts[] = {5, 5, 5, 7, 7, 7, 6, 7};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        // Asserted, because the rest of the loop body needs the level's parts.
        auto level = Core::HolderDynamicCast<CLelevAnim>(LevelFactories()[k]->Create());
        ASSERT_TRUE(level);
        Anims::PartList& parts = level->GetParts();
        // GetParts returns the same list object each time.
        EXPECT_EQ(&level->GetParts(), &parts);
        ASSERT_EQ(parts.size(), counts[k]);
        ASSERT_EQ(level->GetChildren().size(), counts[k]);

        // Pieces in creation order; together they cover a square of 470 to
        // 482 pixels centred within ten pixels of the origin.
        Core::Rect all = Picture(parts[0])->GetBounds();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].Get(), level->GetChildren()[i].Get()) << i;
            EXPECT_TRUE(Core::HolderDynamicCast<CDragable>(parts[i])) << i;
            // Each piece holds exactly one picture.
            ASSERT_EQ(Core::HolderDynamicCast<CContainer>(parts[i])->GetChildren().size(), 1u);
            const Core::Rect box = Picture(parts[i])->GetBounds();
            all = Core::Rect(std::min(all.minX, box.minX), std::min(all.minY, box.minY),
                             std::max(all.maxX, box.maxX), std::max(all.maxY, box.maxY));
        }
        EXPECT_GE(all.maxX - all.minX, 468);
        EXPECT_LE(all.maxX - all.minX, 482);
        EXPECT_GE(all.maxY - all.minY, 468);
        EXPECT_LE(all.maxY - all.minY, 482);
        EXPECT_NEAR((all.minX + all.maxX) / 2, 0, 10);
        EXPECT_NEAR((all.minY + all.maxY) / 2, 0, 10);
        level->Destroy();
        // The parts list keeps its entries after the level is destroyed.
        EXPECT_EQ(parts.size(), counts[k]);
    }
}

TEST_F(TangramScenesTest, PiecesInTableOrderIncludingTheDoubledName) {
    THolder<CTanagramLevel2> level = CTanagramLevel2::Create();
    // The fifth part of level 2 is element 3_4, whose texture name repeats "tanagram_element".
    auto piece = Core::HolderDynamicCast<Ctanagram_element_tanagram_element_3_4>(level->GetParts().at(4));
    ASSERT_TRUE(piece);
    EXPECT_EQ(PoseOf(*piece), (std::vector<float>{-153, -162, 1, 1, 0, 1}));
    EXPECT_EQ(Picture(piece)->GetTexture(),
              Textures::Minigames_Tanagram_tanagram3_tanagram_element_tanagram_element_3_4);
    EXPECT_EQ(PoseOf(*Picture(piece)), (std::vector<float>{0, 0, 162, 162, 0, 1}));
    // Level 2 starts with element 3_3.
    EXPECT_TRUE(Core::HolderDynamicCast<Ctanagram_element_3_3>(level->GetParts().front()));
    level->Destroy();

    THolder<CTanagramLevel6> level6 = CTanagramLevel6::Create();
    EXPECT_TRUE(Core::HolderDynamicCast<Ctanagram_element_7_3>(level6->GetParts().front()));
    // Level 6 runs from element 7_3 to element 7_6.
    EXPECT_TRUE(Core::HolderDynamicCast<Ctanagram_element_7_6>(level6->GetParts().back()));
    level6->Destroy();
}

TEST_F(TangramScenesTest, PiecesAreHitOnTheirPictureButOneOnItsWholeRectangle) {
    struct Case {
        const char* name;
        THolder<CContainer> piece;
        bool wholeRectangle;
    };
    const Case cases[] = {
        {"1_1", Ctanagram_element_1_1::Create(), false},
        {"6_6", Ctanagram_element_6_6::Create(), false},
        {"6_7", Ctanagram_element_6_7::Create(), true},
        {"8_7", Ctanagram_element_8_7::Create(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Core::Rect box = Picture(c.piece)->GetBounds();
        int hits = 0, misses = 0;
        // Samples the picture's box on a 4-pixel grid, starting half a pixel inside its corner.
        for (float x = box.minX + 0.5f; x < box.maxX; x += 4)
            for (float y = box.minY + 0.5f; y < box.maxY; y += 4) (c.piece->HitTest({x, y}) ? hits : misses) += 1;
        EXPECT_GT(hits, 0);
        // Only 6_7 is hit on every sample. Each of the others must miss somewhere, where its
        // picture is clear.
        if (c.wholeRectangle) EXPECT_EQ(misses, 0);
        else EXPECT_GT(misses, 0);
        // Each piece was created for this case and is destroyed here.
        c.piece->Destroy();
    }
}

}  // namespace
