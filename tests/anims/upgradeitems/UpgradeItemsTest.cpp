// The upgrade items' scenes: the icons and the buttons through their folders,
// the tile's looks under the mouse and when disabled, its drawing order, and
// the arrow that bobs for as long as it lives. Built from the sample content.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "anims/hud/Places.h"
#include "anims/upgradeitems/UpgradeButtons.h"
#include "anims/upgradeitems/UpgradeIcons.h"
#include "anims/upgradeitems/UpgradeTile.h"
#include "anims/upgradestages/GardenBathToBushes.h"
#include "core/sound/GameSound.h"
#include "core/tree/Scene.h"
#include "registry/ResourceFolders.h"
#include "support/FakeSoundLibrary.h"
#include "tests/anims/SceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CSprite;
using Core::THolder;
using Core::Vector2;

// The 31 item names in order; the icon folder and the button folder are both checked against this
// list.
const std::vector<std::string> kItems = {
    "BuildingBalcony", "BuildingChimney", "BuildingColumns", "BuildingDoor",   "BuildingPaint", "BuildingRoof",
    "BuildingSteps",   "BuildingWindows", "GardenBath",      "GardenBed",      "GardenBench",   "GardenBridge",
    "GardenBushes",    "GardenDoghouse",  "GardenFence",     "GardenFish",     "GardenFountain", "GardenGardens",
    "GardenGate",      "GardenGazebo",    "GardenHammock",   "GardenLamps",    "GardenMailbox", "GardenPathway",
    "GardenPlants",    "GardenSandbox",   "GardenSeeSaw",    "GardenShed",     "GardenShip",    "GardenSlide",
    "GardenStatue"};

// The registered names of a folder in registration order.
template <class Folder>
std::vector<std::string> FolderNames() {
    // EnsureFilled runs first so the folder's statics are populated before they are read.
    Folder::EnsureFilled();
    // The map is keyed by factory pointer so each entry of s_containers can be given its name.
    // Empty factories in s_containerMap are skipped.
    std::map<const Core::IContainerR*, std::string> names;
    for (const auto& [name, factory] : Folder::s_containerMap)
        if (factory) names[factory.Get()] = name;
    std::vector<std::string> ordered;
    // Walking s_containers gives registration order. A factory missing from the map would come out
    // as an empty name through operator[].
    for (const auto& factory : Folder::s_containers) ordered.push_back(names[factory.Get()]);
    return ordered;
}

// The catalogue's holder of an image.
THolder<Core::CTextureResource> CatalogueHolder(const std::string& path) {
    // Searches the catalogue for an exact path match. Returns that entry's holder, or an empty
    // holder when no entry matches.
    for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries())
        if (path == entry.path) return *entry.holder;
    return nullptr;
}

class UpgradeItemsTest : public AnimsTest::SceneTest {
protected:
    UpgradeItemsTest() : SceneTest(TestSupport::ContentDir()) {}

    void SetUp() override {
        SceneTest::SetUp();
        // Both folders are reset before and after each test, so lookups and registrations in one
        // test are not seen by the next.
        UpdateIcons::ResetForTests();
        UpdateButtons::ResetForTests();
    }
    void TearDown() override {
        UpdateIcons::ResetForTests();
        UpdateButtons::ResetForTests();
        SceneTest::TearDown();
    }

    // A holder of the control, and the control moved to the window's centre
    // inside a container that the caller destroys.
    static THolder<Core::CContainer> AtCentre(const THolder<Core::CComponent>& control) {
        // The container sits at 512,384, so a control at 0,0 inside it lands on the window point
        // the mouse tests aim at.
        auto centre = Core::CContainer::Create();
        centre->SetPosition(512, 384);
        centre->AddChild(control);
        return centre;
    }

    // The fake sound library lasts as long as the fixture. The hover test reads its "btnOver"
    // channels through CGameSound.
    TestSupport::FakeSoundScope sound;
};

// The tile's children in build order.
enum TileChild { Fill, Glow, Frame, Tools, Arrow, Shade, FillVeil, FrameVeil };

// Alphas of the tile's children in child order, indexable by TileChild.
std::vector<float> Alphas(const THolder<CUpgradeButtonTemplate>& tile) {
    std::vector<float> alphas;
    for (const auto& child : tile->GetChildren()) alphas.push_back(child->GetAlpha());
    return alphas;
}

TEST_F(UpgradeItemsTest, IconsAreRegisteredInItemOrderAndShowTheirPicture) {
    std::vector<std::string> expected;
    for (const std::string& item : kItems)
        for (int n = 1; n <= 3; ++n) expected.push_back(item + "_icon_" + std::to_string(n));
    ASSERT_EQ(FolderNames<UpdateIcons>(), expected);

    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        // Get returns the folder's factory, and Create builds a fresh icon from it. Icons are
        // plain containers without a timeline.
        THolder<Core::CContainer> icon = UpdateIcons::Get(name)->Create();
        EXPECT_FALSE(Core::HolderDynamicCast<Core::CAnimation>(icon));
        EXPECT_EQ(PoseOf(*icon), (std::vector<float>{0, 0, 1, 1, 0, 1}));
        ASSERT_EQ(icon->GetChildren().size(), 1u);
        auto sprite = Child<CSprite>(icon, 0);
        ASSERT_TRUE(sprite);
        std::string file = name;
        // The gate's image files put the number before "_icon", so "GardenGate_icon_2" looks up
        // "GardenGate_2_icon". substr(16) skips the 16-character prefix "GardenGate_icon_".
        if (name.rfind("GardenGate_icon_", 0) == 0) file = "GardenGate_" + name.substr(16) + "_icon";
        const auto texture = CatalogueHolder(".\\Images\\MainScreen\\UpdateIcons\\" + file + ".png");
        ASSERT_TRUE(texture);
        EXPECT_EQ(sprite->GetTexture(), texture);
        // The sprite's pose scale is its drawn size, 82 x 82; it is drawn in white on layer 0.
        EXPECT_EQ(PoseOf(*sprite), (std::vector<float>{0, 0, 82, 82, 0, 1}));
        EXPECT_EQ(sprite->GetLayer(), 0);
        EXPECT_EQ(sprite->GetColor(), 0xFFFFFFFFu);
        EXPECT_EQ(sprite->GetSrcBlend(), 1);  // blend kind 2
        EXPECT_EQ(sprite->GetDstBlend(), 6);
        icon->Destroy();
    }

    THolder<Core::CContainer> gate = UpdateIcons::Get("GardenGate_icon_2")->Create();
    EXPECT_TRUE(Core::HolderDynamicCast<CGardenGate_icon_2>(gate));
    EXPECT_EQ(Child<CSprite>(gate, 0)->GetTexture(), Textures::MainScreen_UpdateIcons_GardenGate_2_icon);
    // An 82-wide sprite centred on 0 gives bounds of -41 to 41 in each direction.
    const Core::Rect bounds = gate->GetBounds();
    EXPECT_EQ((std::vector<float>{bounds.minX, bounds.maxX, bounds.minY, bounds.maxY}),
              (std::vector<float>{-41, 41, -41, 41}));
    // Setting the icon's layer carries over to its sprite.
    gate->SetLayer(2);
    EXPECT_EQ(gate->GetChildren()[0]->GetLayer(), 2);
    gate->Destroy();
}

TEST_F(UpgradeItemsTest, NamesThatAreNoIconGiveEmptyHoldersAndRegisterNothing) {
    // Misses: a number past 3, the same name asked twice, a lower-case variant, the gate's
    // file-style name and number 0. Each gives an empty holder.
    for (const char* name : {"BuildingBalcony_icon_4", "BuildingBalcony_icon_4", "buildingbalcony_icon_1",
                             "GardenGate_1_icon", "BuildingBalcony_icon_0"})
        EXPECT_FALSE(UpdateIcons::Get(name)) << name;
    // The count stays at 93 after the misses and after a hit, so Get only looks names up and
    // registers nothing.
    EXPECT_EQ(UpdateIcons::s_containers.size(), 93u);
    EXPECT_TRUE(UpdateIcons::Get("BuildingBalcony_icon_1"));
    EXPECT_EQ(UpdateIcons::s_containers.size(), 93u);
}

TEST_F(UpgradeItemsTest, ANewTileShowsItsRestingPoseAndDrawsInLayerOrder) {
    THolder<CUpgradeButtonTemplate> tile = CUpgradeButtonTemplate::Create();
    ASSERT_EQ(tile->GetChildren().size(), 8u);
    // Resting alphas by TileChild: fill, frame, tools and arrow show, while glow, shade and both
    // veils are hidden.
    EXPECT_EQ(Alphas(tile), (std::vector<float>{1, 0, 1, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(Core::HolderDynamicCast<CUpgradeArrowAnim>(tile->GetChildren()[Arrow]));
    EXPECT_EQ(tile->GetChildren()[Tools]->GetPosition(), Vector2(-1, -1));
    EXPECT_EQ(tile->GetChildren()[Tools]->GetScale(), Vector2(40, 42));  // the 46 x 46 image drawn smaller
    EXPECT_EQ(tile->GetChildren()[Arrow]->GetPosition(), Vector2(1, 33));
    EXPECT_EQ(tile->GetLength(), 1);
    EXPECT_FALSE(tile->IsPlaying());
    // The tile is its own hit target.
    EXPECT_EQ(tile->GetHitTarget(), THolder<Core::CComponent>(tile));

    // Drawn with every child visible: which quad is which by its colour and size.
    for (const auto& child : tile->GetChildren()) child->SetAlpha(1);
    auto scene = Core::CScene::Create();
    THolder<Core::CContainer> screen = AtCentre(tile);
    screen->SetScene(scene);
    scene->Render();
    std::vector<std::string> drawn;
    // Quads are told apart by RGB, with the alpha byte masked off, and by width rounded from the
    // first two vertices' x. An unmatched quad is listed as "?", so a mismatch shows in the
    // failure output.
    const std::map<std::pair<std::uint32_t, int>, std::string> names = {
        {{0x0050FF, 60}, "fill"},   {{0x00C0C0, 60}, "glow"},     {{0xFFFFFF, 76}, "frame"},
        {{0xFFFFFF, 40}, "tools"},  {{0xFFFFFF, 42}, "arrow"},    {{0x000000, 40}, "shade"},
        {{0xC0C0C0, 60}, "fill veil"}, {{0xE0E0E0, 76}, "frame veil"}};
    for (const Platform::Quad& quad : engine.Quads()) {
        const int width = static_cast<int>(quad.v[1].x - quad.v[0].x + 0.5f);
        const auto found = names.find({quad.v[0].colour & 0xFFFFFFu, width});
        drawn.push_back(found == names.end() ? "?" : found->second);
    }
    // Draw order differs from build order. The arrow, child 4, draws first, and the frame, child
    // 2, draws after the fill veil, so drawing follows the layers rather than the child index.
    EXPECT_EQ(drawn, (std::vector<std::string>{"arrow", "fill", "glow", "tools", "shade", "fill veil", "frame",
                                               "frame veil"}));
    screen->Destroy();
}

TEST_F(UpgradeItemsTest, TileGlowsWhileHoveredAndGreysOutWhenDisabled) {
    THolder<CUpgradeButtonTemplate> tile = CUpgradeButtonTemplate::Create();
    THolder<Core::UI::CControlBase> control = tile;
    THolder<Core::CContainer> screen = AtCentre(tile);
    // Mouse over the tile's centre, and a point 216 lower that is off the tile.
    const auto over = Platform::FrameInput().Mouse(512, 384);
    const auto away = Platform::FrameInput().Mouse(512, 600);

    // Glow fades in: 0.5 after one 0.08 s frame and 1 after the second, so the fade-in takes 0.16
    // s. The hover also starts one "btnOver" sound channel.
    Frame(control, over, 0.08f);
    EXPECT_NEAR(Alphas(tile)[Glow], 0.5f, 1e-4f);
    Frame(control, {}, 0.08f);
    EXPECT_FLOAT_EQ(Alphas(tile)[Glow], 1);
    EXPECT_EQ(Core::CGameSound::Instance().GetChannels("btnOver").size(), 1u);

    // Pressing and releasing changes nothing that shows.
    const std::vector<float> hovered = Alphas(tile);
    // Press, idle, release and idle frames of 0.1 s each, with the mouse still over the tile.
    for (const auto& input : {Platform::FrameInput().Press(1), Platform::FrameInput(),
                              Platform::FrameInput().Release(1), Platform::FrameInput()}) {
        Frame(control, input, 0.1f);
        for (std::size_t i = 0; i < hovered.size(); ++i) EXPECT_NEAR(Alphas(tile)[i], hovered[i], 1e-5f) << i;
    }

    // Fading out is slower: 0.5 after 0.11 s and 0 after 0.22 s.
    Frame(control, away, 0.11f);
    EXPECT_NEAR(Alphas(tile)[Glow], 0.5f, 1e-4f);
    Frame(control, {}, 0.11f);
    EXPECT_NEAR(Alphas(tile)[Glow], 0, 1e-5f);

    // Disabling is stepped with UpdatePlayingAnimations alone, with no input. After 0.22 s the
    // arrow is hidden, the shade is at 0.5 and the veils at 0.4 and 0.3, and the tile has stopped
    // playing.
    tile->SetEnabled(false);
    for (int i = 0; i < 2; ++i) Core::UpdatePlayingAnimations(0.11f);
    const std::vector<float> disabled = Alphas(tile);
    const std::vector<float> expected = {1, 0, 1, 1, 0, 0.5f, 0.4f, 0.3f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(disabled[i], expected[i], 1e-5f) << i;
    EXPECT_FALSE(tile->IsPlaying());

    // Re-enabling restores the resting alphas at once, with no step in between.
    tile->SetEnabled(true);
    EXPECT_EQ(Alphas(tile), (std::vector<float>{1, 0, 1, 1, 1, 0, 0, 0}));
    screen->Destroy();
}

TEST_F(UpgradeItemsTest, ArrowBobsTwelvePixelsForAsLongAsItLives) {
    THolder<CUpgradeArrowAnim> arrow = CUpgradeArrowAnim::Create();
    ASSERT_TRUE(arrow->IsPlaying());
    // Length 2 with an endless loop. Worked trace: y climbs 6 every 0.48 s to reach 12 at 0.96 s,
    // and after 2 s in all it is back at 0.
    EXPECT_EQ(arrow->GetLength(), 2);
    EXPECT_EQ(arrow->GetLoopCount(), -1);
    auto sprite = Child<CSprite>(THolder<Core::CContainer>(arrow), 0);
    EXPECT_EQ(sprite->GetTexture(), Textures::MainScreen_UpgradeArrow);
    EXPECT_EQ(PoseOf(*sprite), (std::vector<float>{0, 0, 42, 50, 0, 1}));
    Core::UpdatePlayingAnimations(0.48f);
    EXPECT_NEAR(sprite->GetPosition().y, 6, 1e-4f);
    Core::UpdatePlayingAnimations(0.48f);
    EXPECT_NEAR(sprite->GetPosition().y, 12, 1e-4f);
    Core::UpdatePlayingAnimations(1.04f);
    EXPECT_NEAR(sprite->GetPosition().y, 0, 1e-4f);
    arrow->Destroy();

    // Ten passes in frames that end each pass exactly, so no overshoot is dropped.
    arrow = CUpgradeArrowAnim::Create();
    sprite = Child<CSprite>(THolder<Core::CContainer>(arrow), 0);
    // 80 frames of 0.25 s make 20 s, or ten passes of 2 s, each ending on a frame boundary.
    // Afterwards y is exactly 0, and the next 0.96 s brings it to 12 again with x still 0.
    for (int frame = 0; frame < 10 * 8; ++frame) Core::UpdatePlayingAnimations(0.25f);
    EXPECT_TRUE(arrow->IsPlaying());
    EXPECT_EQ(sprite->GetPosition().y, 0);
    Core::UpdatePlayingAnimations(0.96f);
    EXPECT_NEAR(sprite->GetPosition().y, 12, 1e-4f);
    EXPECT_EQ(sprite->GetPosition().x, 0);
    arrow->Destroy();
}

TEST_F(UpgradeItemsTest, ButtonsFolderHoldsTheItemsThenArrowAndTileAndNoNameBeginsAnother) {
    // The button folder lists the 31 items, then the arrow, then the tile template.
    std::vector<std::string> expected = kItems;
    expected.push_back("UpgradeArrowAnim");
    expected.push_back("UpgradeButtonTemplate");
    const std::vector<std::string> names = FolderNames<UpdateButtons>();
    ASSERT_EQ(names, expected);
    // rfind(a, 0) == 0 means b starts with a, so no registered name may be the beginning of
    // another.
    for (const std::string& a : names)
        for (const std::string& b : names)
            if (a != b) { EXPECT_NE(b.rfind(a, 0), 0u) << a << " begins " << b; }
    // The template is registered among the buttons, yet unlike the items it is not a
    // CBaseUpgradeButton.
    THolder<Core::CContainer> tile = UpdateButtons::Get("UpgradeButtonTemplate")->Create();
    EXPECT_TRUE(Core::HolderDynamicCast<CUpgradeButtonTemplate>(tile));
    EXPECT_FALSE(Core::HolderDynamicCast<CBaseUpgradeButton>(tile));
    tile->Destroy();
}

TEST_F(UpgradeItemsTest, EveryButtonPlacesItsTileAndAnchorsOnTheMap) {
    // Expected values per item: tile position, panel anchor and, where the item has one, a focus
    // anchor.
    struct Row {
        Vector2 tile, panel;
        bool focus;
        Vector2 focusAt;
    };
    auto row = [](Vector2 tile, Vector2 panel) { return Row{tile, panel, false, {}}; };
    auto withFocus = [](Vector2 tile, Vector2 panel, Vector2 focus) { return Row{tile, panel, true, focus}; };
    const std::map<std::string, Row> table = {
        {"BuildingBalcony", withFocus({358, -216}, {-256, -342}, {-17, -227})},
        {"BuildingChimney", row({281, -629}, {280, -711})},
        {"BuildingColumns", row({102, 10}, {46, -104})},
        {"BuildingDoor", row({23, -36}, {22, -125})},
        {"BuildingPaint", row({140, -246}, {138, -332})},
        {"BuildingRoof", row({-156, -416}, {-188, -496})},
        {"BuildingSteps", row({42, 90}, {40, -69})},
        {"BuildingWindows", row({-17, -265}, {-133, -321})},
        {"GardenBath", row({479, -630}, {478, -646})},
        {"GardenBed", withFocus({371, 24}, {115, 273}, {165, 93})},
        {"GardenBench", withFocus({671, -161}, {670, -286}, {682, -306})},
        {"GardenBridge", row({911, 29}, {909, -60})},
        {"GardenBushes", withFocus({-875, 388}, {-883, 125}, {-868, 288})},
        {"GardenDoghouse", row({-121, 76}, {-120, -4})},
        {"GardenFence", row({788, 332}, {785, 234})},
        {"GardenFish", row({653, 251}, {739, 140})},
        {"GardenFountain", row({207, 224}, {208, 114})},
        {"GardenGardens", row({109, 375}, {220, 100})},
        {"GardenGate", row({499, 365}, {496, 271})},
        {"GardenGazebo", row({908, -735}, {578, -623})},
        {"GardenHammock", row({-317, -670}, {-550, -673})},
        {"GardenLamps", row({492, 183}, {491, 102})},
        {"GardenMailbox", row({830, 463}, {830, 382})},
        {"GardenPathway", row({474, 510}, {471, 378})},
        {"GardenPlants", row({895, -355}, {586, -305})},
        {"GardenSandbox", row({-457, 13}, {-460, -52})},
        {"GardenSeeSaw", row({-627, -112}, {-626, -154})},
        {"GardenShed", withFocus({99, -750}, {77, -515}, {98, -689})},
        {"GardenShip", withFocus({-493, -371}, {-494, -436}, {-492, -286})},
        {"GardenSlide", withFocus({-816, -76}, {-819, -213}, {-815, -41})},
        {"GardenStatue", row({597, -483}, {597, -565})}};
    // One row per item.
    ASSERT_EQ(table.size(), kItems.size());

    for (const std::string& name : kItems) {
        SCOPED_TRACE(name);
        const Row& r = table.at(name);
        THolder<Core::CContainer> made = UpdateButtons::Get(name)->Create();
        auto button = Core::HolderDynamicCast<CBaseUpgradeButton>(made);
        ASSERT_TRUE(button);
        EXPECT_EQ(PoseOf(*button), (std::vector<float>{0, 0, 1, 1, 0, 1}));
        const auto& children = made->GetChildren();
        // Children are the tile and the panel, then a focus anchor as third when the item has one.
        // GardenBushes has a fourth child, its first stage.
        ASSERT_EQ(children.size(), name == "GardenBushes" ? 4u : r.focus ? 3u : 2u);

        // The tile is child 0 and the button's hit target, on layer 200, and repeated GetHitTarget
        // calls return it.
        const THolder<Core::CComponent> tile = button->GetHitTarget();
        EXPECT_TRUE(Core::HolderDynamicCast<CUpgradeButtonTemplate>(tile));
        EXPECT_EQ(tile, children[0]);
        EXPECT_EQ(button->GetHitTarget(), tile);
        EXPECT_EQ(tile->GetPosition(), r.tile);
        EXPECT_EQ(tile->GetLayer(), 200);

        // The panel anchor is child 1, a CControlPlace on layer 0.
        const THolder<CControlPlace> panel = button->GetPanelPlace();
        EXPECT_EQ(THolder<Core::CComponent>(panel), children[1]);
        EXPECT_EQ(panel->GetPosition(), r.panel);
        EXPECT_EQ(panel->GetLayer(), 0);

        // An empty focus holder means the item has no focus anchor, so bool(focus) must match the
        // row.
        const THolder<Core::CComponent> focus = button->GetFocusPlace();
        EXPECT_EQ(bool(focus), r.focus);
        if (focus) {
            EXPECT_EQ(focus, children[2]);
            EXPECT_EQ(focus->GetPosition(), r.focusAt);
            EXPECT_EQ(focus->GetLayer(), 0);
        }

        // The tile and the control anchors take the mouse through the button.
        std::vector<Core::CComponent*> controls;
        for (const auto& control : button->GetChildControls()) controls.push_back(control.Get());
        std::vector<Core::CComponent*> expectedControls = {tile.Get(), panel.Get()};
        // Child controls are the tile, the panel and the focus. GardenBench's focus is left out
        // because it is a plain CPlace and not a control.
        if (focus && name != "GardenBench") expectedControls.push_back(focus.Get());
        EXPECT_EQ(controls, expectedControls);
        if (name == "GardenBench") {
            EXPECT_TRUE(Core::HolderDynamicCast<CPlace>(focus));
            EXPECT_FALSE(Core::HolderDynamicCast<Core::UI::CControlBase>(focus));
        }

        // The button's own timeline holds every child still.
        EXPECT_EQ(button->GetLength(), 1);
        EXPECT_EQ(button->GetLoopCount(), 0);
        EXPECT_FALSE(button->IsPlaying());
        // One animator per child.
        EXPECT_EQ(button->GetAnimators().size(), children.size());
        std::vector<std::vector<float>> built;
        for (const auto& child : children) built.push_back(PoseOf(*child));
        // After Play(1.2f, 0.1f) and a jump to progress 0.5, every child must still hold its build
        // pose.
        button->Play();
        Play(1.2f, 0.1f);
        button->SetProgress(0.5f);
        for (std::size_t i = 0; i < children.size(); ++i) EXPECT_EQ(PoseOf(*children[i]), built[i]) << i;
        made->Destroy();
    }
}

TEST_F(UpgradeItemsTest, BushesButtonCarriesTheFirstStageBelowItsTile) {
    THolder<CGardenBushes> button = CGardenBushes::Create();
    THolder<Core::CContainer> root = button;
    // The first bushes stage is the button's child 3, at the identity pose on layer 0.
    auto bushes = Child<CGardenBushes1>(root, 3);
    ASSERT_TRUE(bushes);
    EXPECT_EQ(PoseOf(*bushes), (std::vector<float>{0, 0, 1, 1, 0, 1}));
    EXPECT_EQ(bushes->GetLayer(), 0);
    // The stage's first child is on a lower layer than the tile.
    EXPECT_LT(bushes->GetChildren()[0]->GetLayer(), button->GetHitTarget()->GetLayer());
    EXPECT_FALSE(bushes->IsPlaying());
    button->Destroy();
}

TEST_F(UpgradeItemsTest, OnlyTheTileHoversTheButton) {
    THolder<CBuildingDoor> button = CBuildingDoor::Create();
    THolder<Core::UI::CControlBase> control = button;
    THolder<Core::CContainer> map = AtCentre(button);
    // Over the panel anchor (22, -125), well off the tile at (23, -36).
    Frame(control, Platform::FrameInput().Mouse(512 + 22, 384 - 125), 0.05f);
    // Over the panel anchor, neither the button nor its tile reports the mouse, although the panel
    // is a child control. Only over the tile do both turn true.
    EXPECT_FALSE(button->IsMouseOver());
    EXPECT_FALSE(Core::HolderStaticCast<CUpgradeButtonTemplate>(button->GetHitTarget())->IsMouseOver());
    Frame(control, Platform::FrameInput().Mouse(512 + 23, 384 - 36), 0.05f);
    EXPECT_TRUE(button->IsMouseOver());
    EXPECT_TRUE(Core::HolderStaticCast<CUpgradeButtonTemplate>(button->GetHitTarget())->IsMouseOver());
    map->Destroy();
}

}  // namespace
