// The main screen's HUD: the quest panel in its place, the eye button's
// fades, the money counter and the market's roof.
#include <gtest/gtest.h>

#include "core/fonts/FontRegistry.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "core/UI/ButtonFixture.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/Trophies.h"
#include "hub/MainScreenUIController.h"
#include "platform/Random.h"
#include "registry/TextureCatalogue.h"
#include "support/TestSupport.h"

namespace {

using namespace Core;
using CoreTest::Log;

// Fixture that builds a fresh HUD controller for each test on a plain host control. Game data,
// profiles, trophies and the random seed are reset first, so each test starts from the same state
// with 12.9 money.
class MainScreenUIControllerTest : public CoreTest::ButtonTest {
protected:
    // content is declared first, so it is constructed before host and hud and destroyed after
    // them. Test content therefore stays reachable while the HUD exists.
    MainScreenUIControllerTest() : content(TestSupport::ContentDir()) {}

    void SetUp() override {
        ButtonTest::SetUp();
        // The texture catalogue is loaded before Create, so the HUD's parts are built with the
        // catalogue already filled.
        Textures::LoadCatalogue();
        CGameData::Instance() = CGameData();
        CProfileManager::ResetForTests();
        CTrophies::ResetForTests();
        // A fixed seed keeps any random choice made while the HUD is created or updated the same
        // on every run.
        Platform::SeedRandom(1);
        // Money is set before Create, and the first test expects the label built at creation to
        // show it as 12.
        player().Money = 12.9f;
        hud = CMainScreenUIController::Create();
        hud->SetPosition(512, 384);
        // The HUD is registered twice on the host: as a child in its tree and as one of its
        // controls.
        host->AddChild(hud);
        host->AddControl(hud);
    }
    void TearDown() override {
        // The HUD is destroyed and released before the host. Then the singletons are reset in the
        // reverse of SetUp's order.
        hud->Destroy();
        hud = nullptr;
        host->Destroy();
        CTrophies::ResetForTests();
        CProfileManager::ResetForTests();
        CGameData::Instance() = CGameData();
        Core::ClearFonts();
        // Each catalogue entry points at the holder of its texture. Nulling every holder drops the
        // textures this test loaded, so the next SetUp loads them again.
        for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) *entry.holder = nullptr;
        ButtonTest::TearDown();
    }

    static CPlayerProfile& player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    // Reads the label of the money animation, which can lag player().Money while it counts up.
    std::wstring Money() { return hud->GetMoneyAnim()->GetMoneyLabel()->GetText(); }
    // The expected label for a whole amount: the UI text "UIMoney" formatted with an int.
    // Shown(12) is what 12.9 money must display.
    static std::wstring Shown(int money) { return Format(GetText(L"UIMoney", L"UI"), money); }
    // The eleven parts and the quest panel.
    std::vector<THolder<UI::CControlBase>> Entries() {
        std::vector<THolder<UI::CControlBase>> entries;
        // The HUD's controls cast down to CControlBase. The quest panel is not among them, so it
        // is appended after the loop.
        for (const auto& part : hud->GetControls()) entries.push_back(HolderDynamicCast<UI::CControlBase>(part));
        entries.push_back(hud->GetQuestPanel());
        return entries;
    }
    void ClickEye() {
        THolder<UI::CControlBase> eye = hud->GetEyeButton();
        // Raises the click event directly with a zero point and 1, so no mouse position or hit
        // test is involved.
        eye->GetClickEvent().Invoke(eye, Vector2(0, 0), 1);
    }
    // Frames of dt with the mouse at (x, y), the HUD's own update only.
    void Step(float seconds, float x, float y, float dt = 0.05f) {
        // The 1e-4 slack keeps float drift from adding a frame. Five additions of 0.05 can land
        // just under 0.25, and without the slack a sixth frame would run.
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            // The mouse is placed for the frame before the HUD's update reads it.
            BeginFrame(At(x, y));
            hud->Update(dt);
        }
    }
    // Frames of 0.05 s with the mouse at the point until the condition holds
    // (at most 10 s); the time taken.
    template <class Condition>
    float Until(Condition condition, const Vector2& mouse) {
        int frames = 0;
        // At most 200 frames of 0.05 s, that is 10 s. If the condition never holds, the EXPECT_LT
        // below fails and the returned time is 10.
        for (; !condition() && frames < 200; ++frames) Step(0.05f, mouse.x, mouse.y);
        EXPECT_LT(frames, 200);
        // The frames counted before the condition held, as seconds. For example, 50 frames gives
        // 2.5.
        return static_cast<float>(frames) * 0.05f;
    }
    float EyeAlpha() { return hud->GetEyeButton()->GetAlpha(); }

    TestSupport::ContentRootScope content;
    THolder<UI::CControlBase> host{new UI::CControlBase};
    THolder<CMainScreenUIController> hud;
};

TEST_F(MainScreenUIControllerTest, InitPutsTheQuestPanelInItsPlaceAndShowsTheMoneyTruncated) {
    THolder<CQuestPanelParent> panel = hud->GetQuestPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetParent(), THolder<CContainer>(hud->GetQuestPanelPlace()));
    EXPECT_EQ(panel->GetParentControl(), THolder<UI::CControlBase>(hud));
    EXPECT_EQ(panel->GetQuestsButton()->GetParentControl(), THolder<UI::CControlBase>(panel));
    EXPECT_EQ(Money(), Shown(12));
    EXPECT_EQ(hud->GetHudState(), CMainScreenUIController::HudShown);
    // The 12 entries are the eleven HUD controls plus the quest panel that Entries appends.
    EXPECT_EQ(Entries().size(), 12u);
}

TEST_F(MainScreenUIControllerTest, TheEyeFadesTheWholeHudOutAndBackInHalfASecond) {
    ClickEye();
    EXPECT_FALSE(hud->GetEyeButton()->IsEnabled());
    // After 0.25 s, five frames of 0.05, every entry is at alpha 0.5, halfway through a
    // half-second fade. The state has not yet switched to HudHidden.
    Step(0.25f, 0, 0);
    // Half drawn either way, the HUD takes no presses.
    for (const auto& entry : Entries()) {
        EXPECT_NEAR(entry->GetAlpha(), 0.5f, 0.01f);
        EXPECT_FALSE(entry->IsEnabled());
    }
    EXPECT_EQ(hud->GetHudState(), CMainScreenUIController::HudShown);
    // At 0.25 + 0.4 = 0.65 s the half-second fade is over, so the state is HudHidden and each
    // alpha is exactly 0.
    Step(0.4f, 0, 0);
    EXPECT_EQ(hud->GetHudState(), CMainScreenUIController::HudHidden);
    for (const auto& entry : Entries()) {
        EXPECT_EQ(entry->GetAlpha(), 0.0f);
        // Once the HUD is hidden, only the eye stays enabled, so a second click can bring the HUD
        // back.
        EXPECT_EQ(entry->IsEnabled(), entry == THolder<UI::CControlBase>(hud->GetEyeButton()));
    }

    ClickEye();
    EXPECT_FALSE(hud->GetEyeButton()->IsEnabled());
    Step(0.25f, 0, 0);
    for (const auto& entry : Entries()) EXPECT_FALSE(entry->IsEnabled());
    Step(0.4f, 0, 0);
    EXPECT_EQ(hud->GetHudState(), CMainScreenUIController::HudShown);
    for (const auto& entry : Entries()) {
        EXPECT_FLOAT_EQ(entry->GetAlpha(), 1.0f);
        EXPECT_TRUE(entry->IsEnabled());
    }
}

TEST_F(MainScreenUIControllerTest, WhileHiddenTheEyeComesBackOnAMoveAndFadesAfterThreeStillSeconds) {
    // empty lies outside the HUD and overLayer inside it. The two asserts pin this on the current
    // layout, so the later steps test the cases they mean to.
    const Vector2 empty(512, 420), overLayer(60, 45);
    ASSERT_FALSE(hud->HitTest(empty));
    ASSERT_TRUE(hud->HitTest(overLayer));
    ClickEye();
    // Moving while the HUD fades out brings nothing back.
    Step(0.3f, 100, 100);
    Step(0.35f, 200, 100);
    ASSERT_EQ(hud->GetHudState(), CMainScreenUIController::HudHidden);
    EXPECT_EQ(EyeAlpha(), 0.0f);

    // One frame with the mouse moved to empty enables the eye again, and half a second later it is
    // fully drawn.
    Step(0.05f, empty.x, empty.y);
    EXPECT_TRUE(hud->GetEyeButton()->IsEnabled());
    Step(0.5f, empty.x, empty.y);
    EXPECT_FLOAT_EQ(EyeAlpha(), 1.0f);
    // From full alpha, with the mouse still, the eye stays enabled about 2.5 s more. With the 0.05
    // s frame and the 0.5 s fade-in, that is about three seconds since the move. The tolerance
    // covers one frame.
    EXPECT_NEAR(Until([&] { return !hud->GetEyeButton()->IsEnabled(); }, empty), 2.5f, 0.06f);
    // When the eye is disabled its alpha is still 1; the fade-out then takes half a second.
    EXPECT_FLOAT_EQ(EyeAlpha(), 1.0f);
    Step(0.5f, empty.x, empty.y);
    EXPECT_EQ(EyeAlpha(), 0.0f);

    // Resting over the layer keeps the eye.
    Step(0.05f, overLayer.x, overLayer.y);
    // Four seconds at rest over the layer, longer than the three-second limit, still leave the eye
    // drawn and enabled.
    Step(4.0f, overLayer.x, overLayer.y);
    EXPECT_FLOAT_EQ(EyeAlpha(), 1.0f);
    EXPECT_TRUE(hud->GetEyeButton()->IsEnabled());
}

TEST_F(MainScreenUIControllerTest, SalesAreCreditedAtOnceAndCountedUpOnTheLabel) {
    ClickEye();  // hidden or not, the counter counts
    THolder<Anims::CMarketWindow> market = hud->GetMarketWindow();
    // The sale is added to Money at once: 12.9 + 20 = 32.9.
    market->GetSoldEvent().Invoke(20);
    EXPECT_FLOAT_EQ(player().Money, 32.9f);
    // The label counts up rather than jumping. After 0.25 s it reads 22, between the old 12 and
    // the new 32.
    Step(0.25f, 0, 0);
    EXPECT_EQ(Money(), Shown(22));
    market->GetSoldEvent().Invoke(100);  // counts from 32
    EXPECT_FLOAT_EQ(player().Money, 132.9f);
    // After 0.6 s the label reaches 132, the truncation of 132.9.
    Step(0.6f, 0, 0);
    EXPECT_EQ(Money(), Shown(132));
    player().Money = 7.5f;
    // RefreshMoney sets the label straight to the new amount without counting, and 7.5 shows as 7.
    hud->RefreshMoney();
    EXPECT_EQ(Money(), Shown(7));
}

TEST_F(MainScreenUIControllerTest, TheRoofShowsItsHintWhileTheMouseIsOverTheMarket) {
    THolder<Anims::CMarketWindow> market = hud->GetMarketWindow();
    THolder<Anims::CmarketTopControl> roof = market->GetTopControl();
    // On mouse enter the roof plays its animation up to 0.25. On leave it plays the range from
    // 0.25 to 0.5.
    market->GetMouseEnterEvent().Invoke(market);
    EXPECT_TRUE(roof->IsPlaying());
    EXPECT_FLOAT_EQ(roof->GetRangeEnd(), 0.25f);
    market->GetMouseLeaveEvent().Invoke(market);
    EXPECT_FLOAT_EQ(roof->GetRangeStart(), 0.25f);
    EXPECT_FLOAT_EQ(roof->GetRangeEnd(), 0.5f);
}

}  // namespace
