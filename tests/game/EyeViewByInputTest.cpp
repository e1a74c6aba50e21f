// The mansion's eye view played by input with an item's catalog open: the
// eye closes the catalog and fades the HUD while the map glides out, a
// press ends the view, and the HUD's buttons answer again once it is back.
// At the normal frame time and at 0.3 s, where a few frames span the fades.
#include <gtest/gtest.h>

#include "MansionByInput.h"
#include "SampleGameTest.h"
#include "anims/panels/UpgradePanel.h"
#include "hub/InventoryScreen.h"
#include "hub/MainScreen.h"
#include "hub/MapScreen.h"

namespace {

class EyeViewByInputTest : public SampleGameTest, public ::testing::WithParamInterface<float> {
protected:
    // A new player with money and one item bought; the mansion at rest.
    void SetUp() override {
        SampleGameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartNewPlayer());
        Player().Money = 5000;
        play.Seconds(2);
        CloseTips();
        mansion = PlayDriver::Top<CMainScreen>();
        hud = mansion->GetUIController();
        ASSERT_FALSE(mansion->GetUpgradeButtons().empty());
        Core::THolder<CBaseUpgradeButton> button = mansion->GetUpgradeButtons().front();
        item = button->Tag;
        ASSERT_TRUE(MansionByInput::BringIntoView(play, button)) << PlayDriver::Describe();
        ASSERT_TRUE(play.ClickOn(button));
        play.Seconds(1);
        const auto stages = PlayDriver::ControlsOf<Anims::CUpgradeListButton>(mansion);
        ASSERT_FALSE(stages.empty()) << PlayDriver::Describe();
        ASSERT_TRUE(play.ClickOn(stages.front()));
        play.Seconds(2);
        ReadStoryDialog();
        CloseTips();
        play.SetFrameTime(GetParam());
        ASSERT_NO_FATAL_FAILURE(MansionByInput::OpenCatalog(play, item));
        eye = *PlayDriver::PointOn(Core::THolder<Core::UI::CControlBase>(hud->GetEyeButton()));
        playAt = *PlayDriver::PointOn(Core::THolder<Core::UI::CControlBase>(hud->GetPlayButton()));
    }

    bool ViewOut() const { return mansion->GetMapLayer()->GetScale().x < 1; }
    bool HudHidden() const { return hud->GetHudState() == CMainScreenUIController::HudHidden; }

    // The eye view ends with a press once its glide is over; the HUD is back after.
    void EndTheView() {
        ASSERT_TRUE(play.Until([&] { return !mansion->IsEyeToggleBusy() && hud->GetEyeButton()->IsEnabled(); }, 3));
        play.Click({500, 300});
        ASSERT_TRUE(play.Until([&] { return !HudHidden() && !mansion->IsEyeToggleBusy(); }, 3));
    }

    Core::THolder<CMainScreen> mansion;
    Core::THolder<CMainScreenUIController> hud;
    Core::Vector2 eye, playAt;
    int item = -1;
};

TEST_P(EyeViewByInputTest, FromTheEyeClickUntilTheHudIsBackPlayTakesNoPressAndNeverOpensTheInventory) {
    // The HUD half faded out: what is half drawn takes no press, so Play
    // neither opens the map in the middle of the view nor keeps a press the
    // fade's end would drop.
    play.Click(eye);
    play.Until([&] { return hud->GetPlayButton()->GetWorldAlpha() < 0.6f; }, 1);
    play.Click(playAt);
    play.Seconds(0.2f);
    EXPECT_TRUE(mansion->IsEnabled()) << "Play took a press while half drawn";
    // 0.6 s after the eye (the glide still runs) and in the view.
    play.Seconds(0.6f);
    play.Click(playAt);
    ASSERT_NO_FATAL_FAILURE(EndTheView());
    EXPECT_FALSE(PlayDriver::Top<CMapScreen>());
    EXPECT_FALSE(PlayDriver::Top<CInventoryScreen>());
    EXPECT_FALSE(ViewOut());
    // Back in whole, Play plays.
    play.Click(playAt);
    EXPECT_TRUE(play.Until([] { return bool(PlayDriver::Top<CMapScreen>()); }, 3)) << PlayDriver::Describe();
    EXPECT_FALSE(PlayDriver::Top<CInventoryScreen>());
}

TEST_P(EyeViewByInputTest, APressOnTheEyeWhileTheMapGlidesLeavesTheHudAndTheViewInStep) {
    play.Click(eye);
    // The HUD has faded out while the map still glides out.
    ASSERT_TRUE(play.Until([&] { return HudHidden(); }, 2));
    play.Click(eye);
    play.Until([&] { return !mansion->IsEyeToggleBusy(); }, 3);
    play.Seconds(1);
    EXPECT_EQ(HudHidden(), ViewOut()) << "HUD state " << hud->GetHudState() << ", map scale "
                                      << mansion->GetMapLayer()->GetScale().x;
    if (HudHidden()) { ASSERT_NO_FATAL_FAILURE(EndTheView()); }
    play.MoveTo({500, 300});  // off the HUD, where the map is dragged
    play.Seconds(1);
    EXPECT_FALSE(ViewOut());
    EXPECT_TRUE(mansion->GetMapLayer()->IsEnabled());
    play.Click(playAt);
    EXPECT_TRUE(play.Until([] { return bool(PlayDriver::Top<CMapScreen>()); }, 3)) << PlayDriver::Describe();
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, EyeViewByInputTest, ::testing::Values(PlayDriver::NormalFrameTime, 0.3f),
                         [](const auto& info) { return info.index == 0 ? "Normal" : "Slow"; });

}  // namespace
