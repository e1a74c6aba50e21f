// The main screen's map picture: its 97 children in build order, the ground
// tiles, the fish group, the six key poses off the build poses and the
// drawing order of equal layers.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "anims/map/MapSource.h"
#include "tests/anims/map/MapSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::THolder;

using MapSourceTest = AnimsTest::MapSceneTest;

// This prefix is shared by every image of the map picture. The tables below give only the part
// after it.
const std::string kFolder = ".\\Images\\MainScreen\\Map\\";

// Still timeline: length 1, range 0 to 1, played once, not playing.
void ExpectStillTimeline(const Core::CAnimation& animation) {
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(animation.GetLength(), 1);
    EXPECT_EQ(animation.GetRangeStart(), 0);
    EXPECT_EQ(animation.GetRangeEnd(), 1);
    EXPECT_EQ(animation.GetLoopCount(), 0);
    // Speed 1 and no ping-pong complete the still timeline that the picture and the fish group
    // share.
    EXPECT_EQ(animation.GetSpeed(), 1);
    EXPECT_FALSE(animation.IsPingPong());
}

TEST_F(MapSourceTest, PictureBuildsNinetySevenStillChildrenInOrder) {
    THolder<CMapSourceAnim> picture = CMapSourceAnim::Create();
    // The same picture, held as a container, because Child<> takes a container holder and answers
    // null when the child is not of the asked type.
    THolder<Core::CContainer> root = picture;
    const auto& children = picture->GetChildren();
    ASSERT_EQ(children.size(), 97u);
    ASSERT_EQ(picture->GetAnimators().size(), 97u);
    for (std::size_t i = 0; i < children.size(); ++i) EXPECT_EQ(AnimatorTarget(*picture, i), children[i].Get());
    ExpectStillTimeline(*picture);

    // Pieces around the tiles, by build index: image, centre, layer.
    struct Piece {
        std::size_t index;
        std::string image;
        float x, y;
        int layer;
    };
    // The layers here run from 0 up to 101 for "Layer 157". That is why it is expected last in the
    // drawing order further down.
    const Piece pieces[] = {
        {0, "Building\\Layer 4.png", 1166, 593, 30},   {4, "mapItem03.png", 1981, 328, 50},
        {5, "Layer 157.png", 1092, 1118, 101},         {10, "mapc01.png", 1534, 382, 3},
        {73, "stonepathtoentrance.png", 1713, 1519, 5}, {77, "nishtyak4.png", 643, 1042, 0},
        {82, "mapa04_2.png", 965, 1549, 100},          {90, "stonepaths1.png", 693, 1430, 6},
        {96, "Building\\Shadow.png", 1056, 665, 30}};
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.image);
        EXPECT_EQ(ImageOf(children[piece.index].Get()), kFolder + piece.image);
        EXPECT_EQ(children[piece.index]->GetPosition(), Core::Vector2(piece.x, piece.y));
        EXPECT_EQ(children[piece.index]->GetLayer(), piece.layer);
    }
    // Every sprite at its image's size, untinted, in blend kind 2.
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Child 7 is a group of three sprites, not a sprite, so it is skipped here and checked in
        // its own test.
        if (i == 7) continue;  // the fish group
        auto sprite = Child<Core::CSprite>(root, i);
        ASSERT_TRUE(sprite && sprite->GetTexture()) << "child " << i;
        // A sprite's scale is its drawn size in pixels, so a scale equal to the texture's width
        // and height means the image is drawn unstretched.
        EXPECT_EQ(sprite->GetScale(), Core::Vector2(sprite->GetTexture()->GetWidth(), sprite->GetTexture()->GetHeight()))
            << "child " << i;
        EXPECT_EQ(sprite->GetAngle(), 0);
        EXPECT_EQ(sprite->GetAlpha(), 1);
        EXPECT_EQ(sprite->GetColor(), 0xFFFFFFFFu);
        // Source factor 1 with destination factor 6 is what the comment calls blend kind 2. The
        // buy button's glow uses 5 with 6 for kind 0.
        EXPECT_EQ(sprite->GetSrcBlend(), 1);
        EXPECT_EQ(sprite->GetDstBlend(), 6);
    }
    picture->Destroy();
}

// Build order 12 to 73: the ground, band by band, with no tile at (7, 1).
TEST_F(MapSourceTest, GroundTilesFollowTheBandOrderAndLeaveOutColumnSevenRowOne) {
    // First band, rows 0 and 1. The columns mostly go in order, but (5, 0) comes before (4, 0),
    // and column 7 has only row 0. That gives 17 tiles.
    std::vector<std::pair<int, int>> order = {{0, 1}, {0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}, {3, 0}, {3, 1}, {5, 0},
                                              {4, 0}, {4, 1}, {5, 1}, {6, 0}, {6, 1}, {7, 0}, {8, 0}, {8, 1}};
    for (int band : {2, 4})
        for (int column = 0; column < 9; ++column) order.insert(order.end(), {{column, band}, {column, band + 1}});
    for (int column = 0; column < 9; ++column) order.push_back({column, 6});
    ASSERT_EQ(order.size(), 62u);

    THolder<CMapSourceAnim> picture = CMapSourceAnim::Create();
    const auto& children = picture->GetChildren();
    for (std::size_t n = 0; n < order.size(); ++n) {
        const auto [column, row] = order[n];
        // Tiles start at child 11, so the 62 tiles take children 11 to 72.
        const auto& tile = children[11 + n];
        SCOPED_TRACE(ImageOf(tile.Get()));
        const std::string name = "pole_" + std::to_string(column) + "_" + std::to_string(row);
        EXPECT_EQ(ImageOf(tile.Get()), kFolder + name + (row == 6 ? ".png" : ".jpg"));
        // Tile centres lie 256 apart, starting at 128, for example (3, 2) at (896, 640). Row 6 is
        // only 184 high, and its centre 1628 = 6 × 256 + 92 puts it right under row 5, which ends
        // at 1536.
        EXPECT_EQ(tile->GetPosition(), Core::Vector2(128 + 256 * column, row == 6 ? 1628 : 128 + 256 * row));
        EXPECT_EQ(tile->GetScale(), Core::Vector2(256, row == 6 ? 184 : 256));
        EXPECT_EQ(tile->GetLayer(), 0);
    }
    // No child is centred where tile (7, 1) would be: (1920, 384).
    for (const auto& child : children) EXPECT_NE(child->GetPosition(), Core::Vector2(128 + 256 * 7, 128 + 256));
    picture->Destroy();
}

TEST_F(MapSourceTest, FishGroupStandsInTheLakeAtLayersEightyOneToEightyThree) {
    THolder<CMapSourceAnim> picture = CMapSourceAnim::Create();
    auto fish = Child<CfishInLakeAnim>(THolder<Core::CContainer>(picture), 7);
    ASSERT_TRUE(fish);
    // The group is offset by (-149, -3) and is otherwise at rest.
    EXPECT_EQ(PoseOf(*fish), (std::vector<float>{-149, -3, 1, 1, 0, 1}));
    ExpectStillTimeline(*fish);
    ASSERT_EQ(fish->GetChildren().size(), 3u);
    ASSERT_EQ(fish->GetAnimators().size(), 3u);

    struct Sprite {
        std::string image;
        int layer;
        Core::Vector2 world;
    };
    // The shadow at layer 81 lies under the two fish at 82 and 83. The world positions include the
    // group's offset.
    const Sprite sprites[] = {{"FISH_1b.png", 82, {1898, 1209}},
                              {"FISH_1a.png", 83, {1884, 1225}},
                              {"FISH_1sh.png", 81, {1876, 1223}}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& sprite = fish->GetChildren()[i];
        EXPECT_EQ(ImageOf(sprite.Get()), kFolder + sprites[i].image);
        EXPECT_EQ(sprite->GetLayer(), sprites[i].layer);
        EXPECT_EQ(sprite->LocalToWorld({0, 0}), sprites[i].world);
    }
    picture->Destroy();
}

TEST_F(MapSourceTest, ProgressMovesExactlySixChildrenToTheirKeyPositions) {
    THolder<CMapSourceAnim> picture = CMapSourceAnim::Create();
    const auto& children = picture->GetChildren();
    std::vector<std::vector<float>> built;
    for (const auto& child : children) built.push_back(PoseOf(*child));

    // Progress 0.3 is any point inside the timeline. Every child whose pose differs from its built
    // pose is collected by image name.
    picture->SetProgress(0.3f);
    std::set<std::string> moved;
    for (std::size_t i = 0; i < children.size(); ++i)
        if (PoseOf(*children[i]) != built[i]) moved.insert(ImageOf(children[i].Get()));
    const std::set<std::string> expected = {kFolder + "mapa04_2.png",    kFolder + "mapa04_1.png",
                                            kFolder + "stonepaths1.png", kFolder + "stonepaths7.png",
                                            kFolder + "stonepaths2.png", kFolder + "stonepaths4.png"};
    EXPECT_EQ(moved, expected);
    // Child 82 ("mapa04_2", built at (965, 1549)) has moved by (-2, -2) at this progress.
    EXPECT_EQ(PoseOf(*children[82]), (std::vector<float>{963, 1547, 404, 342, 0, 1}));
    EXPECT_EQ(children[95]->GetPosition(), Core::Vector2(2103, 671));
    picture->Destroy();
}

TEST_F(MapSourceTest, EqualLayersDrawInBuildOrder) {
    THolder<CMapSourceAnim> picture = CMapSourceAnim::Create();
    screen->AddChild(picture);
    const auto& children = picture->GetChildren();
    const auto& drawables = scene->GetDrawables();
    // Answers the child's index in the drawing order, or the drawables' size when it is not drawn,
    // so a missing child fails the checks below.
    auto drawn = [&](std::size_t child) {
        for (std::size_t i = 0; i < drawables.size(); ++i)
            if (drawables[i].Get() == children[child].Get()) return i;
        return drawables.size();
    };
    ASSERT_EQ(drawables.size(), 99u);
    // Children 0 and 96 are both at layer 30, and children 11, 72 and 77 at layer 0. Their order
    // therefore comes from the build order alone.
    EXPECT_LT(drawn(0), drawn(96));    // the shadow over "Layer 4"
    EXPECT_LT(drawn(11), drawn(77));   // "nishtyak4" over the first tile
    EXPECT_LT(drawn(72), drawn(77));   // and over the last
    EXPECT_EQ(drawn(11), 0u);          // a tile lies at the bottom
    // "Layer 157" has layer 101, the highest of the picture, so it is drawn last.
    EXPECT_EQ(drawn(5), drawables.size() - 1);  // "Layer 157" on top
}

}  // namespace
