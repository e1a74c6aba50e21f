// The main menu's layout: its children and the lists and parts it hands to
// the hand-written menu, the leaves that sway about their stems, and the
// greeting that grows while hovered.

#include <cmath>
#include <string>
#include <vector>

#include "anims/hud/Places.h"
#include "anims/menus/MainMenu.h"
#include "core/fonts/Label.h"
#include "core/text/TextStore.h"
#include "tests/anims/menus/MenuSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::THolder;

// The fixture creates the main menu before each test and centres it at (512, 384). TearDown
// destroys it before the base fixture tears down.
class MainMenuSceneTest : public AnimsTest::MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        menu = CMainMenuScreen::Create();
        menu->SetPosition(512, 384);
    }
    void TearDown() override {
        menu->Destroy();
        MenuSceneTest::TearDown();
    }
    // This feeds one frame, with the mouse at the given point, to the menu itself rather than to
    // the host.
    void MouseOnMenu(Core::Vector2 at, float dt) { Frame(menu, Platform::FrameInput().Mouse(at.x, at.y), dt); }

    THolder<CMainMenuScreen> menu;
};

TEST_F(MainMenuSceneTest, TheLayoutHandsOutItsListsAndParts) {
    const auto& children = menu->GetChildren();
    ASSERT_EQ(children.size(), 18u);
    EXPECT_EQ(menu->GetAnimators().size(), 18u);
    EXPECT_EQ(menu->GetLength(), 1);
    EXPECT_FALSE(menu->IsPlaying());
    std::vector<int> layers;
    for (const auto& child : children) layers.push_back(child->GetLayer());
    // Layers are listed in child order. Child 0, the change button, has the highest, 3500.
    EXPECT_EQ(layers, (std::vector<int>{3500, 0, 550, 20, 50, 5, 2, 540, 60, 60, 70, 50, 10, 40, 15, 25, 1, 19}));

    const PartList& leaves = menu->GetLeaves();
    // The getter hands out one stored list, so repeated calls return the same address.
    EXPECT_EQ(&menu->GetLeaves(), &leaves);
    // The seven leaves are children 8 to 13 and then 16, skipping 14 and 15.
    const std::size_t leafChildren[] = {8, 9, 10, 11, 12, 13, 16};
    ASSERT_EQ(leaves.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(leaves[i], children[leafChildren[i]]) << i;
    // Each leaf has its own class, checked by its position in the list.
    EXPECT_TRUE(Core::HolderDynamicCast<CLeavesBigAnim>(leaves[0]));
    EXPECT_TRUE(Core::HolderDynamicCast<CLeaves5Anim>(leaves[1]));
    EXPECT_TRUE(Core::HolderDynamicCast<CLeaves4Anim>(leaves[2]));
    EXPECT_TRUE(Core::HolderDynamicCast<CLeaves6Anim>(leaves[3]));
    EXPECT_TRUE(Core::HolderDynamicCast<CLeaves3Anim>(leaves[4]));
    EXPECT_TRUE(Core::HolderDynamicCast<CLeaves2Anim>(leaves[5]));
    EXPECT_TRUE(Core::HolderDynamicCast<CLeaves7Anim>(leaves[6]));

    // Only the second wave picture is tied to a child index, child 6.
    const PartList& waves = menu->GetWaveSprites();
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(ImageOf(waves[0].Get()), ".\\Images\\MainMenu\\underwaterBack.dds");
    EXPECT_EQ(ImageOf(waves[1].Get()), ".\\Images\\MainMenu\\Coral1.png");
    EXPECT_EQ(waves[1], children[6]);

    const PartList& bubbles = menu->GetBubblePlaces();
    ASSERT_EQ(bubbles.size(), 2u);
    // Only the first bubble place is checked for its class; both are checked for their poses.
    EXPECT_TRUE(Core::HolderDynamicCast<CPlace>(bubbles[0]));
    EXPECT_EQ(PoseOf(*bubbles[0]), (std::vector<float>{249, 264, 1, 1, 0, 1}));
    EXPECT_EQ(PoseOf(*bubbles[1]), (std::vector<float>{-443, 312, 1, 1, 0, 1}));

    // The controls are the screen's child controls.
    THolder<CChangeButton> change = menu->GetChangeButton();
    EXPECT_EQ(change, children[0]);
    EXPECT_EQ(PoseOf(*change), (std::vector<float>{-4, 356, 1, 1, 0, 1}));
    EXPECT_EQ(change->GetParentControl(), THolder<Core::UI::CControlBase>(menu));
    THolder<CTelegraphAnim> telegraph = menu->GetTelegraph();
    EXPECT_EQ(telegraph, children[3]);
    EXPECT_EQ(menu->GetTelegraph(), telegraph);
    EXPECT_EQ(PoseOf(*telegraph), (std::vector<float>{-192, 80, 1, 1, 0, 1}));
    EXPECT_EQ(telegraph->GetParentControl(), THolder<Core::UI::CControlBase>(menu));

    EXPECT_EQ(ImageOf(children[4].Get()), ".\\Images\\MainMenu\\Leaves1.png");
    EXPECT_EQ(ImageOf(children[7].Get()), ".\\Images\\MainMenu\\Board.png");
    EXPECT_EQ(ImageOf(children[17].Get()), ".\\Images\\MainMenu\\Logo.png");
}

TEST_F(MainMenuSceneTest, ALeafTurnsAboutItsStemAndKeepsTheAngleItIsGiven) {
    for (const THolder<Core::CComponent>& leaf : menu->GetLeaves()) {
        auto plant = Core::HolderDynamicCast<Core::CContainer>(leaf);
        ASSERT_EQ(plant->GetChildren().size(), 1u);
        THolder<Core::CComponent> picture = plant->GetChildren()[0];
        EXPECT_TRUE(ImageOf(picture.Get()).starts_with(".\\Images\\MainMenu\\Leaves"));
        const Core::Vector2 position = plant->GetPosition();
        // Local points (0, 0.5) and (0, -0.5) are the bottom middle and top middle of the picture.
        const Core::Vector2 bottom = picture->LocalToWorld({0, 0.5f}), top = picture->LocalToWorld({0, -0.5f});
        plant->SetAngle(0.25f);
        // The stem (the picture's bottom middle) barely moves; the top swings.
        const Core::Vector2 bottomMoved = picture->LocalToWorld({0, 0.5f}) - bottom;
        const Core::Vector2 topMoved = picture->LocalToWorld({0, -0.5f}) - top;
        // Turned by 0.25, the bottom moves less than 10 pixels and the top more than 35, while the
        // plant's position is unchanged. The plant's origin therefore sits near the stem.
        EXPECT_LT(std::hypot(bottomMoved.x, bottomMoved.y), 10);
        EXPECT_GT(std::hypot(topMoved.x, topMoved.y), 35);
        EXPECT_EQ(plant->GetPosition().x, position.x);
        EXPECT_EQ(plant->GetPosition().y, position.y);
    }
    // The layout's timeline is never applied: the angles stay.
    menu->SetEnabled(false);
    menu->SetEnabled(true);
    Frame(menu, {}, 0.5f);
    for (const THolder<Core::CComponent>& leaf : menu->GetLeaves()) EXPECT_EQ(leaf->GetAngle(), 0.25f);
}

TEST_F(MainMenuSceneTest, TheGreetingGrowsWhileHovered) {
    THolder<CLabel> greeting = menu->GetChangeButton()->GetLabel();
    EXPECT_EQ(greeting->GetText(), Core::ResolveText(L"UI.GreatingsText"));
    EXPECT_EQ(greeting->GetHorizontalAlignment(), 2);
    EXPECT_EQ(greeting->GetFont(), Core::GetFont(".\\Fonts\\Boris_15.bin"));
    const Core::Rect bounds = greeting->GetBounds();
    // The centre of the label's bounds gives a point on the greeting in the menu's coordinates.
    const Core::Vector2 on((bounds.minX + bounds.maxX) / 2, (bounds.minY + bounds.maxY) / 2);

    MouseOnMenu(on, 0.05f);
    EXPECT_TRUE(menu->GetChangeButton()->IsMouseOver());
    Play(0.1f);
    // 0.1 s after the hover starts, the scale has reached 1.05 on both axes.
    EXPECT_NEAR(greeting->GetScale().x, 1.05f, 1e-6f);
    EXPECT_NEAR(greeting->GetScale().y, 1.05f, 1e-6f);
    // 200 pixels above the greeting is off the button. After 0.1 s the scale is exactly 1 again.
    MouseOnMenu({on.x, on.y - 200}, 0.05f);
    EXPECT_FALSE(menu->GetChangeButton()->IsMouseOver());
    Play(0.1f);
    EXPECT_EQ(greeting->GetScale().x, 1);
    EXPECT_EQ(greeting->GetScale().y, 1);
}

}  // namespace
