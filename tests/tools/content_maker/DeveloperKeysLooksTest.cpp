// What the developer keys change, judged on the drawn pixels: the money key
// and the unlock key change what the open upgrade panel and the puzzles
// gallery accept at once, and their looks only when they are opened again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "DrawnFrame.h"
#include "DrawnScene.h"
#include "game/data/GameDataFile.h"
#include "game/debug/CheatClass.h"
#include "hub/MainScreen.h"
#include "minigames/PuzzlesScreen.h"
#include "tests/screens/ScreenTest.h"

namespace {

using ContentMaker::DrawnFrame;
using ContentMaker::PixelBox;
using Core::THolder;

constexpr PixelBox Window{0, 0, DrawnFrame::Width, DrawnFrame::Height};

class DeveloperKeysLooksTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        CCheatClass::ResetForTests();
        CGameData sample;
        ASSERT_TRUE(ReadGameDataFile(sample, L"gamedata.bin"));
        CGameData::Instance() = sample;
        MakePlayer();
        Player().ShowTutorial = false;
    }
    void TearDown() override {
        CCheatClass::ResetForTests();
        ScreenTest::TearDown();
    }
    static CPlayerProfile& Player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    static void SwitchTheModeOn() {
        for (wchar_t c : CCheatClass::Instance().GetCode()) CCheatClass::Instance().OnChar(c);
        ASSERT_TRUE(CCheatClass::Instance().IsCheatMode());
    }
    // The most opaque pixel the node alone paints over clear ground: 255
    // for a look drawn whole, lower for a dimmed one (its overlapping
    // pictures add up, yet stay short of opaque).
    int Opacity(Core::CComponent& node) {
        DrawnFrame frame;
        ContentMaker::PaintNode(engine, node, frame, Window);
        int most = 0;
        for (int y = 0; y < DrawnFrame::Height; ++y)
            for (int x = 0; x < DrawnFrame::Width; ++x) most = std::max(most, static_cast<int>(frame.At(x, y) >> 24));
        return most;
    }
};

// The money key makes stages payable at once; their icons keep the dimming
// of the panel's opening, and the next opening draws them whole.
TEST_F(DeveloperKeysLooksTest, TheMoneyKeyLeavesTheIconsDimmedUntilThePanelOpensAgain) {
    const CUpgradeItemInfo item = CProfileManager::Instance().FindUpgradeItemByIndex(0);
    ASSERT_GT(item.Price, 0.0f);
    Player().ExtendIndexedLists();
    *Player().UpgradeState(0) = -1;
    Player().Money = 0;
    const THolder<CMainScreen> mansion = Core::UI::CreateScreen<CMainScreen>();
    RunSeconds(0.5f);
    THolder<CBaseUpgradeButton> opener;
    for (const auto& button : mansion->GetUpgradeButtons())
        if (button->Tag == 0) opener = button;
    ASSERT_TRUE(opener);
    const auto openPanel = [&] {
        mansion->OnUpgradeButtonClick(Core::HolderDynamicCast<Core::UI::CControlBase>(opener->GetHitTarget()),
                                      Core::Vector2(-1000, -1000), 0);
        RunSeconds(1.0f);
        return mansion->GetUpgradePanel();
    };
    // Each stage's icon, a child of its button drawn with it.
    const auto iconsOf = [](const THolder<CUpgradePanel>& panel) {
        std::vector<THolder<Core::CComponent>> icons;
        for (const auto& button : panel->GetStageButtons())
            for (const auto& child : button->GetChildren())
                if (ContentMaker::NodeName(*child).find("_icon_") != std::string::npos) icons.push_back(child);
        return icons;
    };
    const THolder<CUpgradePanel> panel = openPanel();
    ASSERT_TRUE(panel);
    const auto icons = iconsOf(panel);
    ASSERT_EQ(icons.size(), 3u);
    for (const auto& icon : icons) EXPECT_LT(Opacity(*icon), 230) << "a stage the money cannot pay for is dimmed";

    SwitchTheModeOn();
    for (int presses = static_cast<int>(std::ceil(item.Price / CMainScreen::CheatMoney)); presses > 0; --presses)
        mansion->OnChar(L'+');
    RunSeconds(0.1f);
    ASSERT_EQ(mansion->GetUpgradePanel(), panel);
    for (const auto& button : panel->GetStageButtons()) EXPECT_TRUE(button->IsPurchasable());
    for (const auto& icon : icons) EXPECT_LT(Opacity(*icon), 230) << "dimmed until the panel opens again";

    mansion->CloseUpgradePanel(panel, Core::Vector2(0, 0), 0);
    RunSeconds(1.0f);
    const THolder<CUpgradePanel> again = openPanel();
    ASSERT_TRUE(again);
    ASSERT_NE(again, panel);
    const auto lit = iconsOf(again);
    ASSERT_EQ(lit.size(), 3u);
    for (const auto& icon : lit) EXPECT_EQ(Opacity(*icon), 255) << "paid for, yet dimmed when opened again";
}

// The unlock key opens every game at once; the buttons keep their locked
// look, and the next gallery draws them open.
TEST_F(DeveloperKeysLooksTest, TheUnlockKeyLeavesTheGalleryDimmedUntilItOpensAgain) {
    const THolder<CPuzzlesScreen> gallery = Core::UI::CreateScreen<CPuzzlesScreen>();
    RunSeconds(0.5f);
    const auto& buttons = gallery->GetButtonMap();
    ASSERT_FALSE(buttons.empty());
    std::map<std::string, int> before;
    for (const auto& [name, button] : buttons) {
        before[name] = Opacity(*button);
        EXPECT_LT(before[name], 230) << name << " of a new player is dimmed";
    }

    SwitchTheModeOn();
    gallery->OnChar(L'u');
    RunSeconds(0.1f);
    for (const auto& [name, button] : buttons) {
        const auto control = Core::HolderDynamicCast<Core::UI::CControlBase>(button);
        EXPECT_TRUE(control->IsEnabled()) << name;
        EXPECT_FLOAT_EQ(control->GetAlpha(), CPuzzlesScreen::LockedAlpha) << name;
        EXPECT_EQ(Opacity(*button), before[name]) << name << " changed its look before the gallery opened again";
    }

    Core::UI::CScreenManager::Instance().CloseAll();
    const THolder<CPuzzlesScreen> again = Core::UI::CreateScreen<CPuzzlesScreen>();
    RunSeconds(0.5f);
    for (const auto& [name, button] : again->GetButtonMap()) EXPECT_EQ(Opacity(*button), 255) << name << " drawn locked";
}

}  // namespace
