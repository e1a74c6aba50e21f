// The main screen's three layers: the screen holding its map layer, the
// map picture with its small trophy button, and the interface layer with
// its controls, its control list and the parts behind its getters.

#include <vector>

#include "anims/map/MapSource.h"
#include "anims/panels/MainScreen.h"
#include "anims/panels/MainScreenPictures.h"
#include "tests/anims/menus/MenuSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::ExpectRows;
using Core::THolder;

using MainScreenTest = AnimsTest::MenuSceneTest;

// The screen has one child, its map layer. That layer holds the map source picture and, at child
// 1, a trophy button scaled to about 0.342.
TEST_F(MainScreenTest, TheScreenHoldsOnlyItsMapLayerWhichHoldsThePictureAndATrophyButton) {
    THolder<CMainScreen> screen = CMainScreen::Create();
    // ExpectRows checks one row per child, here only the map layer placed at (-3, 183).
    ExpectRows(*screen, {{{-3, 183, 1, 1, 0, 1}, 0}}, screen->GetLayer());
    THolder<CMainScreenMapLayer> map = screen->GetMapLayer();
    EXPECT_EQ(THolder<Core::CComponent>(map), screen->GetChildren()[0]);
    EXPECT_EQ(screen->GetLength(), 1);
    EXPECT_FALSE(screen->IsPlaying());

    ExpectRows(*map, {{{-1152, -860, 1, 1, 0, 1}, 0}, {{-873, -196, 0.342105f, 0.342105f, 0, 1}, 100}},
               map->GetLayer());
    EXPECT_TRUE(Core::HolderDynamicCast<CMapSourceAnim>(map->GetChildren()[0]));
    EXPECT_EQ(THolder<Core::CComponent>(map->GetTrophyButton()), map->GetChildren()[1]);
    // Two animators, one for each of the map layer's two children.
    EXPECT_EQ(map->GetAnimators().size(), 2u);
    EXPECT_FALSE(map->IsPlaying());
    screen->Destroy();
}

// The layer has thirteen children, but its control list leaves out child 10, the quest panel
// place, and child 11, the full-screen water picture.
TEST_F(MainScreenTest, TheInterfaceLayerListsElevenControlsWithoutTheQuestAnchorAndTheWater) {
    THolder<CMainScreenUILayer> ui = CMainScreenUILayer::Create();
    ExpectRows(*ui,
               {{{-403, 296, 1, 1, 0, 1}, 0},
                {{-1, -355, 1, 1, 0, 1}, 1311},
                {{-452, -339, 1, 1, 0, 1}, 805},
                {{455, 329, 1, 1, 0, 1}, 806},
                {{375, 321, 1, 1, 0, 1}, 806},
                {{413, 320, 1, 1, 0, 1}, 805},
                {{407, 297, 1, 1, 0, 1}, 810},
                {{-441, -321, 1, 1, 0, 1}, 801},
                {{-419, 221, 1, 1, 0, 1}, 1250},
                {{431, 237, 1, 1, 0, 1}, 801},
                {{-6, 360, 1, 1, 0, 1}, 801},
                {{0, 0, 1024, 768, 0, 1}, 700},
                {{0, 0, 1, 1, 0, 1}, 1300}},
               ui->GetLayer());
    const auto& children = ui->GetChildren();
    EXPECT_EQ(ImageOf(children[11].Get()), ".\\Images\\MainScreen\\Water.png");

    const std::vector<THolder<Core::CComponent>> parts{
        ui->GetMarketWindow(), ui->GetEyeButton(),  ui->GetMainMenuButton(),   ui->GetPlayButton(),
        ui->GetTrophyButton(), ui->GetMoneyAnim(), ui->GetQuestPanelPlace()};
    // Maps each getter to its child index. Children 5, 6, 7 and 9 have no getter here, yet they
    // still appear in the control list.
    const std::size_t partChildren[] = {0, 1, 2, 3, 4, 8, 10};
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i], children[partChildren[i]]) << i;

    const PartList& controls = ui->GetControls();
    // Children 0 to 9 and then 12, so the list skips exactly 10 and 11.
    const std::size_t listed[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12};
    ASSERT_EQ(controls.size(), std::size(listed));
    for (std::size_t i = 0; i < controls.size(); ++i) EXPECT_EQ(controls[i], children[listed[i]]) << i;
    // The last control, child 12, is the main frame.
    EXPECT_TRUE(Core::HolderDynamicCast<CMainFrameControl>(controls.back()));

    // The water and the frame never take the mouse: the middle of the
    // screen is free for the map; the star takes it.
    EXPECT_FALSE(ui->HitTest({0, 0}));
    // (407, 297) is child 6's position, so a hit there lands on that control.
    EXPECT_TRUE(ui->HitTest({407, 297}));
    EXPECT_FALSE(ui->IsPlaying());
    ui->Destroy();
}

}  // namespace
