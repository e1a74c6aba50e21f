// The stage pictures of the mansion and the garden: their folder, their
// three forms, the values that stand out, and how their layers stack.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "anims/upgradestages/GardenBathToBushes.h"
#include "anims/upgradestages/GardenGateToLamps.h"
#include "anims/upgradestages/GardenMailboxToPlants.h"
#include "anims/upgradestages/GardenSandboxToStatue.h"
#include "anims/upgradestages/Mansion.h"
#include "core/tree/Scene.h"
#include "registry/ResourceFolders.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;

// Calls UpdateAnims::ResetForTests around every test, so whatever the folder built during one test
// (for instance through EnsureFilled) is not seen by the next.
class UpgradeStagesTest : public AnimsTest::SceneTest {
protected:
    // The reset runs after the base set-up here and before the base tear-down below, so it always
    // happens while the SceneTest environment is up.
    void SetUp() override {
        SceneTest::SetUp();
        UpdateAnims::ResetForTests();
    }
    void TearDown() override {
        UpdateAnims::ResetForTests();
        SceneTest::TearDown();
    }

    // The registered names in registration order.
    static std::vector<std::string> FolderNames() {
        // Both registry containers are read directly below, so the folder must be filled before
        // anything is read from them.
        UpdateAnims::EnsureFilled();
        // s_containerMap is keyed by name, while s_containers holds the factories in registration
        // order. Mapping each factory pointer back to its name and then walking s_containers gives
        // the names in registration order. For example, if the first factory registered is the one
        // named "BuildingBalcony1", ordered[0] is that name. A factory missing from the map would
        // come out as an empty string through operator[].
        std::map<const Core::IContainerR*, std::string> names;
        for (const auto& [name, factory] : UpdateAnims::s_containerMap) names[factory.Get()] = name;
        std::vector<std::string> ordered;
        for (const auto& factory : UpdateAnims::s_containers) ordered.push_back(names[factory.Get()]);
        return ordered;
    }
    // Each call creates a fresh picture from the named factory, and the caller destroys it when
    // done.
    static THolder<Core::CContainer> Make(const std::string& name) { return UpdateAnims::Get(name)->Create(); }
};

TEST_F(UpgradeStagesTest, FolderRegistersEveryStageInTheItemsOrder) {
    // Item and its first stage with a picture; every item ends at stage 4.
    const std::vector<std::pair<std::string, int>> items = {
        {"BuildingBalcony", 1}, {"BuildingChimney", 1}, {"BuildingColumns", 2}, {"BuildingDoor", 1},
        {"BuildingPaint", 1},   {"BuildingRoof", 1},    {"BuildingSteps", 1},   {"BuildingWindows", 1},
        {"GardenBath", 2},      {"GardenBed", 1},       {"GardenBench", 2},     {"GardenBridge", 1},
        {"GardenBushes", 1},    {"GardenDoghouse", 1},  {"GardenFence", 1},     {"GardenFish", 2},
        {"GardenFountain", 2},  {"GardenGardens", 1},   {"GardenGate", 1},      {"GardenGazebo", 1},
        {"GardenHammock", 2},   {"GardenLamps", 2},     {"GardenMailbox", 1},   {"GardenPathway", 1},
        {"GardenPlants", 1},    {"GardenSandbox", 1},   {"GardenSeeSaw", 2},    {"GardenShed", 1},
        {"GardenShip", 1},      {"GardenSlide", 2},     {"GardenStatue", 1}};
    // Each item expands to every stage from its first picture up to 4. For example,
    // {"BuildingColumns", 2} gives BuildingColumns2, BuildingColumns3 and BuildingColumns4, in
    // that order.
    std::vector<std::string> expected;
    for (const auto& [item, first] : items)
        for (int stage = first; stage <= 4; ++stage) expected.push_back(item + std::to_string(stage));
    const std::vector<std::string> names = FolderNames();
    // 115 comes from 22 items with four stages (88) plus 9 items starting at stage 2 with three
    // stages (27).
    ASSERT_EQ(names.size(), 115u);
    EXPECT_EQ(names, expected);
    // Three of the items that start at stage 2 are checked to have no stage-1 name registered. The
    // prefix loop that follows requires that no registered name begins with another one. A match
    // would let the main screen pick the wrong picture. With single-digit stages this holds, but a
    // stage 10 would begin with stage 1.
    for (const char* absent : {"BuildingColumns1", "GardenBath1", "GardenSlide1"})
        EXPECT_FALSE(UpdateAnims::Contains(absent)) << absent;
    // The main screen takes every name that begins with the one it built.
    for (const std::string& a : names)
        for (const std::string& b : names)
            if (a != b) { EXPECT_NE(b.rfind(a, 0), 0u) << a << " begins " << b; }
}

// Every picture from its factory: its form, sprites at their image's size in
// the family's style, and a progress that moves exactly the children whose
// keys differ from their build pose.
TEST_F(UpgradeStagesTest, EveryPictureHasItsFormAndShowsItsBuildPose) {
    // These twelve pictures are plain containers rather than animations. They skip the timeline
    // and progress checks and are left out of the final count.
    const std::set<std::string> containers = {
        "BuildingChimney2", "BuildingChimney3", "BuildingChimney4", "BuildingColumns3",
        "BuildingColumns4", "BuildingRoof3",    "BuildingWindows2", "BuildingWindows3",
        "BuildingWindows4", "GardenFountain2",  "GardenShed4",      "GardenShip2"};
    // These are animations with a zero length and no animators. Setting their progress must
    // therefore move nothing.
    const std::set<std::string> stills = {"GardenPathway3", "GardenPathway4"};
    // Lists the child indices whose keys differ from their build pose, so that SetProgress moves
    // them. For example, GardenBed3 moves children 0 and 1 but not child 2. Every child of every
    // picture not listed here must keep its build pose at each progress tried.
    const std::map<std::string, std::vector<std::size_t>> keyedElsewhere = {
        {"BuildingBalcony1", {0}}, {"BuildingRoof1", {0}}, {"BuildingRoof2", {0}},   {"BuildingRoof4", {0}},
        {"GardenBath3", {0}},      {"GardenBath4", {0}},   {"GardenBed3", {0, 1}},   {"GardenBed4", {0, 1}},
        {"GardenLamps3", {3}},     {"GardenPathway1", {4, 5, 7, 9}}};
    int pictures = 0;
    for (const std::string& name : FolderNames()) {
        SCOPED_TRACE(name);
        THolder<Core::CContainer> picture = Make(name);
        const auto& children = picture->GetChildren();
        ASSERT_FALSE(children.empty());  // a placeholder would hold nothing
        // Records each child's pose as constructed, before any SetProgress call. Later poses are
        // compared against this.
        std::vector<std::vector<float>> built;
        for (std::size_t i = 0; i < children.size(); ++i) {
            built.push_back(PoseOf(*children[i]));
            auto sprite = Core::HolderDynamicCast<CSprite>(children[i]);
            // The only child allowed to be something other than a sprite is a nested CGardenBed1.
            // It has no texture of its own, so the sprite checks are skipped for it.
            if (!sprite) {
                EXPECT_TRUE(Core::HolderDynamicCast<CGardenBed1>(children[i])) << "child " << i;
                continue;
            }
            ASSERT_TRUE(sprite->GetTexture()) << "child " << i;
            // The scale is expected to equal the texture's pixel size rather than to be a factor
            // of 1. As a result, each sprite draws at exactly its image's size.
            EXPECT_EQ(sprite->GetScale().x, sprite->GetTexture()->GetWidth()) << "child " << i;
            EXPECT_EQ(sprite->GetScale().y, sprite->GetTexture()->GetHeight()) << "child " << i;
            EXPECT_EQ(sprite->GetAngle(), 0);
            // Exactly one sprite in the whole folder is half transparent: the first child of
            // GardenPlants4.
            EXPECT_EQ(sprite->GetAlpha(), name == "GardenPlants4" && i == 0 ? 0.5f : 1.0f) << "child " << i;
            // Colour and both blend factors are the same for every sprite, so the whole family
            // shares one drawing style.
            EXPECT_EQ(sprite->GetColor(), 0xFFFFFFFFu);
            EXPECT_EQ(sprite->GetSrcBlend(), 1);
            EXPECT_EQ(sprite->GetDstBlend(), 6);
        }
        // A container must not also be an animation. It is destroyed and skipped before the
        // progress loop, which needs an animation.
        auto animation = Core::HolderDynamicCast<Core::CAnimation>(picture);
        if (containers.count(name)) {
            EXPECT_FALSE(animation);
            picture->Destroy();
            continue;
        }
        ASSERT_TRUE(animation);
        EXPECT_FALSE(animation->IsPlaying());
        if (stills.count(name)) {
            EXPECT_EQ(animation->GetLength(), 0);
            EXPECT_TRUE(animation->GetAnimators().empty());
        } else {
            // Each animated picture runs over a one-unit range from 0 to 1 with loop count 0. It
            // has exactly one animator per child, and animator i targets child i.
            EXPECT_EQ(animation->GetLength(), 1);
            EXPECT_EQ(animation->GetRangeStart(), 0);
            EXPECT_EQ(animation->GetRangeEnd(), 1);
            EXPECT_EQ(animation->GetLoopCount(), 0);
            ASSERT_EQ(animation->GetAnimators().size(), children.size());
            for (std::size_t i = 0; i < children.size(); ++i)
                EXPECT_EQ(AnimatorTarget(*animation, i), children[i].Get());
        }
        const auto found = keyedElsewhere.find(name);
        // A picture not listed gets an empty list, which means none of its children may move.
        const std::vector<std::size_t> keyed = found == keyedElsewhere.end() ? std::vector<std::size_t>() : found->second;
        // The check applies at every progress value, including 0. So a keyed child's pose must
        // already differ from its build pose at progress 0, not only partway through.
        for (float progress : {0.0f, 0.5f, 1.0f}) {
            animation->SetProgress(progress);
            for (std::size_t i = 0; i < children.size(); ++i) {
                const bool moves = std::find(keyed.begin(), keyed.end(), i) != keyed.end();
                EXPECT_EQ(PoseOf(*children[i]) != built[i], moves) << "child " << i << " at " << progress;
            }
        }
        picture->Destroy();
        ++pictures;
    }
    // 103 animated pictures, which is all 115 names minus the 12 containers.
    EXPECT_EQ(pictures, 115 - 12);
}

TEST_F(UpgradeStagesTest, FormsAndChildCountsOfTheItems) {
    THolder<Core::CContainer> balcony = Make("BuildingBalcony1");
    // The balcony is built as its own animation class, and its single sprite is the one child that
    // its single animator drives.
    auto animation = Core::HolderDynamicCast<CBuildingBalcony1>(balcony);
    ASSERT_TRUE(animation);
    ASSERT_EQ(balcony->GetChildren().size(), 1u);
    auto sprite = Child<CSprite>(balcony, 0);
    EXPECT_EQ(sprite->GetTexture(), Textures::MainScreen_UpdateAnims_balcony1);
    EXPECT_EQ(PoseOf(*sprite), (std::vector<float>{0, -204, 800, 298, 0, 1}));
    EXPECT_EQ(sprite->GetLayer(), 35);
    EXPECT_EQ(animation->GetAnimators().size(), 1u);
    animation->SetProgress(0.5f);
    // At half progress only the first two pose values shift, by +1 and -2. Size, angle and alpha
    // stay as built.
    EXPECT_EQ(PoseOf(*sprite), (std::vector<float>{1, -206, 800, 298, 0, 1}));
    balcony->Destroy();

    THolder<Core::CContainer> chimney = Make("BuildingChimney2");
    // BuildingChimney2 has a class of its own even though the earlier test shows it is not an
    // animation.
    EXPECT_TRUE(Core::HolderDynamicCast<CBuildingChimney2>(chimney));
    EXPECT_EQ(chimney->GetChildren().size(), 1u);
    chimney->Destroy();

    // Child counts differ between the stages of one item. GardenPathway goes 10, 9, 8, 10 and
    // GardenPlants goes 3 then 5, while GardenMailbox keeps one child at every stage.
    const std::map<std::string, std::size_t> counts = {
        {"GardenPathway1", 10}, {"GardenPathway2", 9}, {"GardenPathway3", 8}, {"GardenPathway4", 10},
        {"GardenPlants1", 3},   {"GardenPlants2", 5},  {"GardenPlants3", 5},  {"GardenPlants4", 5},
        {"GardenMailbox1", 1},  {"GardenMailbox2", 1}, {"GardenMailbox3", 1}, {"GardenMailbox4", 1}};
    for (const auto& [name, count] : counts) {
        THolder<Core::CContainer> picture = Make(name);
        EXPECT_EQ(picture->GetChildren().size(), count) << name;
        picture->Destroy();
    }
}

TEST_F(UpgradeStagesTest, ValuesTheImagesAndTablesSetApart) {
    THolder<CGardenLamps3> lamps = CGardenLamps3::Create();
    THolder<Core::CContainer> lampsRoot = lamps;
    // Child 3 is the lamp listed as keyed elsewhere for GardenLamps3. It is built at (380, -375),
    // but progress 0 puts it at (344, -382).
    auto fourth = Child<CSprite>(lampsRoot, 3);
    EXPECT_EQ(fourth->GetTexture(), Textures::MainScreen_UpdateAnims_GardenLamps43);
    EXPECT_EQ(fourth->GetPosition(), Core::Vector2(380, -375));
    lamps->SetProgress(0);
    EXPECT_EQ(fourth->GetPosition(), Core::Vector2(344, -382));
    lamps->Destroy();

    THolder<CGardenBath3> bath = CGardenBath3::Create();
    // The tub is child 0 of GardenBath3, which is keyed elsewhere. At progress 1 the third and
    // fourth pose values go from 84 to 78 and from 71 to 70, while the first two stay.
    auto tub = Child<CSprite>(THolder<Core::CContainer>(bath), 0);
    EXPECT_EQ(PoseOf(*tub), (std::vector<float>{463, -522, 84, 71, 0, 1}));
    bath->SetProgress(1);
    EXPECT_EQ(PoseOf(*tub), (std::vector<float>{463, -522, 78, 70, 0, 1}));
    EXPECT_EQ(tub->GetTexture()->GetHitMode(), 1);
    bath->Destroy();

    // Pairs a freshly created picture with the texture and build pose expected of its first child.
    struct Case {
        THolder<Core::CContainer> picture;
        THolder<Core::CTextureResource> texture;
        std::vector<float> pose;
    };
    // The shed stages pair crosswise: GardenShed1 takes the texture named with _4 and GardenShed4
    // the one named with _1. GardenStatue2 sits on half-pixel coordinates.
    const Case cases[] = {
        {CGardenPlants4::Create(), Textures::MainScreen_UpdateAnims_GardenPlants4_5, {539, 660, 382, 208, 0, 0.5f}},
        {CGardenShed1::Create(), Textures::MainScreen_UpdateAnims_GardenShed_4, {61, -721, 384, 184, 0, 1}},
        {CGardenShed4::Create(), Textures::MainScreen_UpdateAnims_GardenShed_1, {76, -711, 354, 172, 0, 1}},
        {CGardenStatue2::Create(), Textures::MainScreen_UpdateAnims_GardenStatue2, {548.5f, -322.5f, 211, 273, 0, 1}},
        {CGardenSandbox1::Create(), Textures::MainScreen_UpdateAnims_GardenSandbox1___, {-460, 147, 206, 142, 0, 1}},
    };
    // Each case's picture is destroyed once its first child has been checked.
    for (const Case& c : cases) {
        auto first = Child<CSprite>(c.picture, 0);
        EXPECT_EQ(first->GetTexture(), c.texture);
        EXPECT_EQ(PoseOf(*first), c.pose);
        c.picture->Destroy();
    }
}

TEST_F(UpgradeStagesTest, BedStagesNestANewFirstBedUnderTheirPieces) {
    // Two instances are built so that the last check can show that their children are not shared.
    THolder<CGardenBed3> a = CGardenBed3::Create();
    THolder<CGardenBed3> b = CGardenBed3::Create();
    THolder<Core::CContainer> root = a;
    // Child order is not layer order here. The sprite at layer 60 comes first, then the one at 40,
    // then the nested first-stage bed at layer 0, whose own child sits at layer 1.
    ASSERT_EQ(root->GetChildren().size(), 3u);
    EXPECT_EQ(Child<CSprite>(root, 0)->GetTexture(), Textures::MainScreen_UpdateAnims_GardenBed3_a);
    EXPECT_EQ(Child<CSprite>(root, 0)->GetLayer(), 60);
    EXPECT_EQ(Child<CSprite>(root, 1)->GetTexture(), Textures::MainScreen_UpdateAnims_GardenBed3_b);
    EXPECT_EQ(Child<CSprite>(root, 1)->GetLayer(), 40);
    auto nested = Child<CGardenBed1>(root, 2);
    ASSERT_TRUE(nested);
    // The nested bed is placed with an identity pose, so its own child is drawn as stage 1 would
    // draw it.
    EXPECT_EQ(PoseOf(*nested), (std::vector<float>{0, 0, 1, 1, 0, 1}));
    EXPECT_EQ(nested->GetLayer(), 0);
    ASSERT_EQ(nested->GetChildren().size(), 1u);
    EXPECT_EQ(nested->GetChildren()[0]->GetLayer(), 1);
    // Animator 2 targets the nested bed itself, so the outer animation's progress drives the whole
    // one-unit stage-1 animation.
    EXPECT_EQ(AnimatorTarget(*a, 2), nested.Get());
    EXPECT_EQ(nested->GetLength(), 1);  // a whole stage-1 picture
    // Each instance builds its own children, so no child of a is also a child of b.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(root->GetChildren()[i].Get(), b->GetChildren()[i].Get());
    a->Destroy();
    b->Destroy();
}

// The mansion's items inside one container, as the main screen's map layer
// holds them: equal layers draw in the order added, higher layers later.
TEST_F(UpgradeStagesTest, DrawnTogetherTheLayersDecideWhatCovers) {
    THolder<Core::CContainer> map = Core::CContainer::Create();
    // The order in which items are added only decides draw order between equal layers. Steps are
    // added first but drawn last because of their layer.
    for (const char* name : {"BuildingSteps1", "BuildingPaint1", "BuildingDoor1", "BuildingWindows1", "BuildingRoof1"})
        map->AddChild(Make(name));
    THolder<Core::CScene> scene = Core::CScene::Create();
    map->SetScene(scene);
    // Clears earlier engine calls so that Quads holds only the quads drawn by this render.
    engine.ClearCalls();
    scene->Render();

    // Quads by their drawn size (each image's own).
    std::vector<std::pair<float, float>> drawn;
    // With the angle at 0 and the scale equal to the image size, each quad's bounding box gives
    // the drawn image's width and height. This lets each quad be identified by its size.
    for (const Platform::Quad& quad : engine.Quads()) {
        const auto [minX, maxX] = std::minmax({quad.v[0].x, quad.v[1].x, quad.v[2].x, quad.v[3].x});
        const auto [minY, maxY] = std::minmax({quad.v[0].y, quad.v[1].y, quad.v[2].y, quad.v[3].y});
        drawn.emplace_back(maxX - minX, maxY - minY);
    }
    // Returns the index of the first quad with that size. A size that was never drawn gives
    // drawn.size(), so its expectation fails.
    auto order = [&](float w, float h) {
        return std::find(drawn.begin(), drawn.end(), std::make_pair(w, h)) - drawn.begin();
    };
    // Five items draw seven quads, so some items draw more than one sprite.
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_EQ(order(760, 484), 0);  // the roof, then its green, both at layer 5
    EXPECT_EQ(order(688, 530), 1);
    EXPECT_EQ(order(836, 470), 2);  // paint 10
    EXPECT_EQ(order(738, 404), 3);  // windows 15
    EXPECT_EQ(order(60, 108), 4);   // door 29
    EXPECT_EQ(order(822, 400), 5);  // green 35
    EXPECT_EQ(order(154, 126), 6);  // steps 47
    map->Destroy();
}

// On the sample content an item is solid where it stands and clear around
// it, so that the pixel hit test picks the item under the mouse.
class UpgradeStagesSampleTest : public AnimsTest::SceneTest {
protected:
    // Loads the sample content, so the textures hold real pixels for the pixel hit test.
    UpgradeStagesSampleTest() : SceneTest(TestSupport::ContentDir()) {}
};

TEST_F(UpgradeStagesSampleTest, SpritesAreHitWhereTheirItemIs) {
    THolder<CBuildingBalcony1> balcony = CBuildingBalcony1::Create();
    auto sprite = Child<CSprite>(THolder<Core::CContainer>(balcony), 0);
    // (0, -204) is the balcony sprite's build position from the pose checked earlier, and the
    // sprite is solid there.
    EXPECT_TRUE(sprite->HitTest({0, -204}));
    // The existing note places -396 on the quad. The false result there therefore comes from clear
    // pixels rather than from the quad's bounds.
    EXPECT_FALSE(sprite->HitTest({-396, -204}));  // on the quad, beside the item
    EXPECT_FALSE(sprite->HitTest({-404, -204}));
    balcony->Destroy();
}

}  // namespace
