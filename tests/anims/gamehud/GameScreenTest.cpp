// The hidden-object screen's look: the screen's anchor and HUD layer, and
// the HUD's twenty children with its card places and part getters.

#include <vector>

#include "anims/gamehud/GameScreen.h"
#include "tests/anims/menus/MenuSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::ExpectRows;
using Core::THolder;

using GameScreenSceneTest = AnimsTest::MenuSceneTest;

// Each row pairs a child's pose (x, y, scale x, scale y, angle, alpha) with its layer, in build
// order; the screen's layer goes in as the third argument.
TEST_F(GameScreenSceneTest, TheScreenHoldsAFullScreenAnchorAndTheHud) {
    THolder<CGameScreen> screen = CGameScreen::Create();
    // The anchor at child 0 is scaled 16 by 12 at layer 1000; the HUD at child 1 has a unit pose
    // at layer 0.
    ExpectRows(*screen, {{{0, 1, 16, 12, 0, 1}, 1000}, {{0, 0, 1, 1, 0, 1}, 0}}, screen->GetLayer());
    EXPECT_TRUE(Core::HolderDynamicCast<CPlace>(screen->GetChildren()[0]));
    // Converted to a component holder so it compares with the child entry.
    EXPECT_EQ(THolder<Core::CComponent>(screen->GetHud()), screen->GetChildren()[1]);
    EXPECT_EQ(screen->GetLength(), 1);
    EXPECT_FALSE(screen->IsPlaying());
    screen->Destroy();
}

TEST_F(GameScreenSceneTest, TheHudPlacesItsPartsAndListsFiveCardPlaces) {
    THolder<CGameScreenAnim> hud = CGameScreenAnim::Create();
    // Twenty rows, one per HUD child in build order; the card places are rows 1 to 5.
    ExpectRows(*hud,
               {{{438, 312, 1, 1, 0, 1}, 1223},
                {{-101, 316, 1, 1, 0, 1}, 1203},
                {{106, 316, 1, 1, 0, 1}, 1203},
                {{-210, 353, 1, 1, 0, 1}, 1204},
                {{0, 353, 1, 1, 0, 1}, 1204},
                {{208, 353, 1, 1, 0, 1}, 1204},
                {{1, 277, 1, 1, 0, 1}, 1210},
                {{-4, 333, 1, 1, 0, 1}, 1203},
                {{435, -312, 1, 1, 0, 1}, 1250},
                {{0, 0, 1024, 768, 0, 1}, 2300},
                {{413, 321, 198, 128, 0, 1}, 1900},
                {{455, 331, 1, 1, 0, 1}, 1960},
                {{404, 299, 34, 32, 0, 1}, 1990},
                {{400, -311, 222, 146, 0, 1}, 0},
                {{-9, 329, 692, 110, 0, 1}, 1200},
                {{-3, 256, 734, 120, 0, 1}, 1199},
                {{-414, 221, 1, 1, 0, 1}, 2300},
                {{-400, 297, 1, 1, 0, 1}, 1000},
                {{372, 318, 1, 1, 0, 1}, 1950},
                {{-8, 332, 1, 1, 0, 1}, 1201}},
               hud->GetLayer());
    const auto& children = hud->GetChildren();
    // ImageOf gives the image file a sprite child was built from.
    EXPECT_EQ(ImageOf(children[9].Get()), ".\\Images\\Ui\\ISpyScreen\\MainFrame.png");
    EXPECT_EQ(ImageOf(children[12].Get()), ".\\Images\\MainScreen\\SeaStar.png");
    EXPECT_EQ(ImageOf(children[13].Get()), ".\\Images\\Ui\\ISpyScreen\\ClockTop.png");
    // The money counter shares the frame's layer.
    EXPECT_EQ(children[16]->GetLayer(), children[9]->GetLayer());

    // The five card places are children 1 to 5.
    const PartList& places = hud->GetCardPlaces();
    ASSERT_EQ(places.size(), 5u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Card place i is child i + 1, since child 0 is the item target place.
        EXPECT_EQ(places[i], children[i + 1]) << i;
        EXPECT_TRUE(Core::HolderDynamicCast<CPlace>(places[i])) << i;
    }
    EXPECT_EQ(&hud->GetCardPlaces(), &places);  // the list itself, not a copy

    const std::vector<THolder<Core::CComponent>> parts{
        hud->GetItemTargetPlace(), hud->GetItemsCount(),  hud->GetCentrePlace(),  hud->GetClock(),
        hud->GetMenuButton(),      hud->GetMoney(),       hud->GetMarketWindow(), hud->GetHintButton(),
        hud->GetChooseItemLight()};
    // Child index of each getter above, in the same order: the money counter is child 16, on layer
    // 2300 like the frame at child 9.
    const std::size_t partChildren[] = {0, 6, 7, 8, 11, 16, 17, 18, 19};
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i], children[partChildren[i]]) << i;

    // Built alone, the clock stands still in its pose at progress 0 and the
    // buttons show their built-in captions.
    EXPECT_FALSE(hud->GetClock()->IsPlaying());
    EXPECT_EQ(hud->GetMenuButton()->GetCaptionLabel()->GetText(), L"MENU");
    EXPECT_EQ(hud->GetHintButton()->GetCaptionLabel()->GetText(), L"Hint");
    EXPECT_FALSE(hud->IsPlaying());
    // Destroy tears down the whole HUD tree built by Create.
    hud->Destroy();
}

}  // namespace
