// The jigsaw levels, pieces and shadows on the sample content (whose
// pictures hit by alpha are opaque with clear rounded corners).

#include <string>
#include <vector>

#include "anims/jigsaw/Levels.h"
#include "anims/jigsaw/Pieces.h"
#include "game/objects/Dragable.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::FromFactory;
using AnimsTest::PoseOf;
using Core::CComponent;
using Core::CContainer;
using Core::CSprite;
using Core::THolder;

class JigsawScenesTest : public AnimsTest::SceneTest {
protected:
    // Scenes load from the content directory.
    JigsawScenesTest() : SceneTest(TestSupport::ContentDir()) {}

    // The factories as the jigsaw game keeps them, by level number.
    static std::vector<THolder<Core::IContainerR>> LevelFactories() {
        // Index k holds level k's factory. Each call makes a new set.
        return {Core::ContainerRImplement<CJigsawLevel0>::Make(), Core::ContainerRImplement<CJigsawLevel1>::Make(),
                Core::ContainerRImplement<CJigsawLevel2>::Make(), Core::ContainerRImplement<CJigsawLevel3>::Make(),
                Core::ContainerRImplement<CJigsawLevel4>::Make(), Core::ContainerRImplement<CJigsawLevel5>::Make(),
                Core::ContainerRImplement<CJigsawLevel6>::Make(), Core::ContainerRImplement<CJigsawLevel7>::Make()};
    }
    static THolder<CLelevAnim> MakeLevel(int k) {
        // at() throws for k outside 0 to 7, and the cast yields an empty holder if the object is
        // not a CLelevAnim.
        return Core::HolderDynamicCast<CLelevAnim>(LevelFactories().at(k)->Create());
    }
    static bool Contains(const std::vector<THolder<CComponent>>& list, const CComponent* object) {
        // Compares pointers, so it finds that very object, not an equal one.
        for (const auto& entry : list)
            if (entry.Get() == object) return true;
        return false;
    }
};

TEST_F(JigsawScenesTest, EachLevelListsItsPiecesOnlyAndKeepsThemAfterItsTreeIsDestroyed) {
    struct Case {
        std::size_t children, parts;
    };
    // Children and parts per level. Each level has one more child than parts, except level 3,
    // which has two more (shadow and backdrop).
    const Case cases[] = {{36, 35}, {28, 27}, {31, 30}, {24, 22}, {33, 32}, {31, 30}, {33, 32}, {29, 28}};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        THolder<CLelevAnim> level = MakeLevel(k);
        ASSERT_TRUE(level);
        EXPECT_EQ(PoseOf(*level), (std::vector<float>{0, 0, 1, 1, 0, 1}));
        EXPECT_EQ(level->GetLayer(), 0);
        const auto& children = level->GetChildren();
        Anims::PartList& parts = level->GetParts();
        // GetParts returns the same list each time, not a copy.
        EXPECT_EQ(&level->GetParts(), &parts);
        ASSERT_EQ(children.size(), cases[k].children);
        ASSERT_EQ(parts.size(), cases[k].parts);

        // The parts are the level's drag pieces, in child order; what is left
        // is the shadow (and level 3's backdrop).
        std::size_t next = 0;
        for (const auto& child : children) {
            // A child is in the parts exactly when it is a CDragable. Parts appear in the order of
            // the children, and next reaching the size shows no part lies outside the children.
            const bool piece = Core::HolderDynamicCast<CDragable>(child) != nullptr;
            EXPECT_EQ(Contains(parts, child.Get()), piece);
            if (piece) { EXPECT_EQ(parts.at(next++).Get(), child.Get()); }
        }
        EXPECT_EQ(next, parts.size());

        // Every piece lies on the shadow's drawn picture (a few pixels of the
        // torn edges may stand out).
        THolder<CComponent> shadow;
        for (const auto& child : children)
            if (!Contains(parts, child.Get()) && Picture(child)) shadow = child;
        ASSERT_TRUE(shadow);
        const Core::Rect area = Picture(shadow)->GetBounds();
        // Allows 3 pixels of slack on every side of the shadow's picture.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Core::Rect box = Picture(parts[i])->GetBounds();
            EXPECT_GE(box.minX, area.minX - 3) << i;
            EXPECT_LE(box.maxX, area.maxX + 3) << i;
            EXPECT_GE(box.minY, area.minY - 3) << i;
            EXPECT_LE(box.maxY, area.maxY + 3) << i;
        }

        // The part pointers are recorded before Destroy. Afterwards the children are gone but the
        // list keeps the same objects in the same order.
        std::vector<CComponent*> listed;
        for (const auto& part : parts) listed.push_back(part.Get());
        level->Destroy();
        EXPECT_TRUE(level->GetChildren().empty());
        ASSERT_EQ(parts.size(), cases[k].parts);
        for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i].Get(), listed[i]);
    }
}

TEST_F(JigsawScenesTest, LevelsKeepTheirOwnOrderLayersAndPlaces) {
    THolder<CLelevAnim> level1 = MakeLevel(1);
    // In level 1 the part at index 25 is this piece, on layer -1 at a fractional x.
    auto handkerchief20 = Core::HolderDynamicCast<CHandkerchief20>(level1->GetParts().at(25));
    ASSERT_TRUE(handkerchief20);
    EXPECT_EQ(handkerchief20->GetLayer(), -1);
    EXPECT_EQ(PoseOf(*handkerchief20), (std::vector<float>{200.25f, 24, 1, 1, 0, 1}));
    auto shadow1 = Core::HolderDynamicCast<CHandkerchiefShadow>(level1->GetChildren().at(25));
    ASSERT_TRUE(shadow1);
    EXPECT_EQ(PoseOf(*shadow1), (std::vector<float>{1.5f, 1.75f, 0.99f, 0.99f, 0, 1}));
    EXPECT_EQ(shadow1->GetLayer(), -1);
    // The neighbouring part stays on layer 0, so the -1 layer belongs to that piece alone.
    EXPECT_EQ(level1->GetParts().at(24)->GetLayer(), 0);
    level1->Destroy();

    THolder<CLelevAnim> level6 = MakeLevel(6);
    // Level 6's parts start with Photo32, then Photo1, not in number order.
    EXPECT_TRUE(Core::HolderDynamicCast<CPhoto32>(level6->GetParts().front()));
    EXPECT_TRUE(Core::HolderDynamicCast<CPhoto1>(level6->GetParts().at(1)));
    level6->Destroy();

    THolder<CLelevAnim> level7 = MakeLevel(7);
    EXPECT_TRUE(Core::HolderDynamicCast<CPlate28>(level7->GetParts().front()));
    EXPECT_TRUE(Core::HolderDynamicCast<CPlate16>(level7->GetParts().at(27)));
    EXPECT_TRUE(Core::HolderDynamicCast<CPlateShadow>(level7->GetChildren().at(25)));
    level7->Destroy();

    THolder<CLelevAnim> level0 = MakeLevel(0);
    auto map29 = Core::HolderDynamicCast<CMap29>(level0->GetParts().at(28));
    ASSERT_TRUE(map29);
    // The fractional y is kept as built.
    EXPECT_FLOAT_EQ(map29->GetPosition().y, -66.8f);
    // Level 0's first child is drawn at 0.985 size.
    EXPECT_EQ(PoseOf(*level0->GetChildren().front()), (std::vector<float>{0, 0, 0.985f, 0.985f, 0, 1}));
    level0->Destroy();

    THolder<CLelevAnim> level3 = MakeLevel(3);
    auto backdrop = Core::HolderDynamicCast<CSprite>(level3->GetChildren().back());
    ASSERT_TRUE(backdrop);
    // Level 3's last child is a full-screen backdrop on layer -1.
    EXPECT_EQ(backdrop->GetTexture(), Textures::Minigames_CornerBlocks_CornerBack);
    EXPECT_EQ(PoseOf(*backdrop), (std::vector<float>{0, 0, 1024, 768, 0, 1}));
    EXPECT_EQ(backdrop->GetLayer(), -1);
    level3->Destroy();

    THolder<CLelevAnim> level5 = MakeLevel(5);
    // Level 5's last child sits 4 left with a 0.99 width factor.
    EXPECT_EQ(PoseOf(*level5->GetChildren().back()), (std::vector<float>{-4, 0, 0.99f, 1, 0, 1}));
    EXPECT_TRUE(Core::HolderDynamicCast<CEnvelope28>(level5->GetParts().at(16)));
    level5->Destroy();
}

TEST_F(JigsawScenesTest, APieceIsItsPictureAndSoIsEachCopy) {
    THolder<CShell1> piece = CShell1::Create();
    EXPECT_EQ(PoseOf(*piece), (std::vector<float>{0, 0, 1, 1, 0, 1}));
    ASSERT_EQ(piece->GetChildren().size(), 1u);
    THolder<CSprite> picture = Picture(piece);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetTexture(), Textures::Minigames_JigsawPuzzle_Puzzle7_Shell1);
    // The piece's picture is 118 by 146, centred on the piece.
    EXPECT_EQ(PoseOf(*picture), (std::vector<float>{0, 0, 118, 146, 0, 1}));
    EXPECT_EQ(picture->GetLayer(), 0);

    // A clone builds its own sprite with the same texture and pose rather than sharing the
    // original's.
    THolder<CComponent> copy = piece->Clone();
    THolder<CSprite> copied = Picture(copy);
    ASSERT_TRUE(copied);
    EXPECT_NE(copied.Get(), picture.Get());
    EXPECT_EQ(copied->GetTexture(), picture->GetTexture());
    EXPECT_EQ(PoseOf(*copied), PoseOf(*picture));

    THolder<CShell1> other = CShell1::Create();
    // Each Create likewise makes a fresh sprite.
    EXPECT_NE(Picture(other).Get(), picture.Get());
    EXPECT_EQ(Picture(other)->GetTexture(), picture->GetTexture());
    piece->Destroy();
    copy->Destroy();
    other->Destroy();
}

// Pieces are grabbed on their picture only; of the shadows the shell's is
// hit anywhere in its rectangle.
TEST_F(JigsawScenesTest, PiecesAndShadowsAreHitWhereTheirPictureIs) {
    struct Case {
        const char* name;
        THolder<CContainer> node;
        bool cornerHits;
    };
    // cornerHits is true only for the shell shadow, which is hit anywhere in its rectangle.
    const Case cases[] = {
        {"Map3", CMap3::Create(), false},
        {"Notes32", CNotes32::Create(), false},
        {"MapShadow", CMapShadow::Create(), false},
        {"HandkerchiefShadow", CHandkerchiefShadow::Create(), false},
        {"PictureShadow", CPictureShadow::Create(), false},
        {"ShellShadow", CShellShadow::Create(), true},
        {"NotesShadow", CNotesShadow::Create(), false},
        {"EnvelopeShadow", CEnvelopeShadow::Create(), false},
        {"PhotoShadow", CPhotoShadow::Create(), false},
        {"PlateShadow", CPlateShadow::Create(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moving each node off the origin makes the hit points scene positions.
        c.node->SetPosition(100, 50);
        const Core::Rect box = Picture(c.node)->GetBounds();
        // The node's centre always hits.
        EXPECT_TRUE(c.node->HitTest({100, 50}));
        // Half a pixel inside the box corners falls on the clear rounded corner and misses, except
        // on the shell shadow.
        EXPECT_EQ(c.node->HitTest({box.minX + 0.5f, box.minY + 0.5f}), c.cornerHits);
        EXPECT_EQ(c.node->HitTest({box.maxX - 0.5f, box.maxY - 0.5f}), c.cornerHits);
        // One pixel right of the box, at centre height, always misses.
        EXPECT_FALSE(c.node->HitTest({box.maxX + 1, 50}));
        c.node->Destroy();
    }
}

}  // namespace
