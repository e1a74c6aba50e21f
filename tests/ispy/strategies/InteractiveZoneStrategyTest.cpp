/*
 * Checks the interactive-zone rule, which swaps a lamp between its off and on objects when clicked
 * or told by board events, shows a hand cursor over zones and takes it away over the HUD, over
 * items and at the end of the level. The fixture writes a four-object scene and points the
 * profile's cursor factory at its own container. It then starts a level with a recorder, the
 * item-collecting rule and the zone rule, and sets a HUD click filter. The recorder logs only
 * mouse moves and codes 37 and 38, so the 28 entries are the mouse moves and 37 and 38 come from
 * the zone rule.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BoardTestSupport.h"
#include "anims/hud/Cursors.h"
#include "core/input/InputManager.h"
#include "core/render/Sprite.h"
#include "core/tree/Container.h"
#include "ispy/strategies/CollectItemStrategy.h"
#include "ispy/strategies/InteractiveZoneStrategy.h"

using namespace ISpy;
using IspyTest::BoardTest;
using IspyTest::Log;
using IspyTest::Recorder;

namespace {

class InteractiveZoneStrategyTest : public BoardTest {
protected:
    // Kept by the fixture so tests can still ask the rule whether the hand is shown after the
    // board has taken it as a strategy.
    Core::THolder<CInteractiveZoneStrategy> zones{new CInteractiveZoneStrategy};
    // Handed out by the MakeCursor hook, so tests can compare the current cursor with it by
    // pointer.
    Core::THolder<Core::CComponent> ownCursor{Core::CContainer::Create()};

    // The lamp's two states share a place; a zone object that is an item
    // too, and one reaching under the HUD.
    void SetUp() override {
        BoardTest::SetUp();
        // Both lamp states sit at (0, 0), so a click at (4, 4) hits whichever one is visible; the
        // 16-wide shade at x 496 straddles the HUD's edge.
        files.WriteScene({{"lamp", 5, 0, 0},
                          {"lamp_lit", 5, 0, 0},
                          {"i_vase_a1_p1", 5, 20, 0},
                          {"shade", 5, 496, 0, 16, 8}});
        files.WriteData({{"lamp", {"ClickableObject", "InteractiveOFF"}},
                         {"lamp_lit", {"ClickableObject", "InteractiveON"}},
                         {"i_vase_a1_p1", {"ClickableObject", "GameObject", "InteractiveOFF"}},
                         {"shade", {"ClickableObject", "InteractiveOFF"}}});
        // Set before StartLevel so the level's cursor is ownCursor rather than whatever the
        // default hook would make.
        CProfileManager::Instance().GetHooks().MakeCursor = [this] { return ownCursor; };
        auto recorder = Recorder("R", {BE_MouseMove, BE_Code37, BE_Code38}, log);
        // Per-frame updates stay out of the log, so each expected log lists only events.
        recorder->logUpdates = false;
        StartLevel({recorder,
                    Core::THolder<CCollectItemStrategy>(new CCollectItemStrategy), zones});
        // The HUD area filters mouse moves as well as clicks: the move to x 508 counts as over the
        // HUD.
        board->SetClickFilter(Core::THolder<Core::CComponent>(new IspyTest::HudArea));
        // Starting the level sends events of its own, and no test checks those.
        log.clear();
    }
    bool Visible(const std::string& name) const { return Object(name)->IsVisible(); }
    Core::THolder<Core::CComponent> Cursor() const { return Core::CInputManager::Instance().GetCursor(); }
    // The hand is shown exactly when the current cursor's dynamic type is the hand cursor.
    bool HandShown() const { return Core::HolderDynamicCast<Anims::CHandCursor>(Cursor()).IsValid(); }
    bool CursorHidden() const { return engine.GetState(Platform::BoolState::HideCursor); }
};

TEST_F(InteractiveZoneStrategyTest, ClicksOnTheVisibleSetSwitchTheZone) {
    EXPECT_TRUE(Visible("lamp"));
    EXPECT_FALSE(Visible("lamp_lit"));
    auto picture = Core::HolderDynamicCast<Core::CSprite>(Object("lamp_lit")->GetView()->GetChildren().front());
    EXPECT_EQ(picture->GetTexture()->GetHitMode(), Core::CTextureResource::HitAlpha);

    board->OnClick({4, 4});
    EXPECT_EQ(log, (Log{"R 28", "R 37"}));
    EXPECT_FALSE(Visible("lamp"));
    EXPECT_TRUE(Visible("lamp_lit"));

    log.clear();
    board->OnClick({4, 4});
    EXPECT_EQ(log, (Log{"R 28", "R 38 lamp_lit"}));
    EXPECT_TRUE(Visible("lamp"));
    EXPECT_FALSE(Visible("lamp_lit"));

    // Other rules switch it without telling.
    log.clear();
    // These board events swap the lamp but log no 37 or 38, only the mouse-move entries.
    board->SendEvent(BE_InteractiveOn, CBoardValueData());
    EXPECT_TRUE(Visible("lamp_lit"));
    board->SendEvent(BE_InteractiveOff, CBoardValueData());
    EXPECT_TRUE(Visible("lamp"));
    EXPECT_EQ(log, (Log{"R 28", "R 28"}));
}

TEST_F(InteractiveZoneStrategyTest, TheHandShowsOverAZoneAndGoesOverTheHud) {
    struct Case {
        bool ownCursor;
        Core::THolder<Core::CComponent> cursorAfter;  // the cursor once the hand is gone
        bool hiddenAfter;
    } cases[] = {{true, ownCursor, true}, {false, nullptr, false}};
    for (const auto& c : cases) {
        Player().CustomCursor = c.ownCursor;
        CProfileManager::Instance().SetCustomCursor(c.ownCursor);
        board->SendMouseMove({4, 4});
        EXPECT_TRUE(HandShown());
        EXPECT_TRUE(CursorHidden());
        board->SendMouseMove({498, 4});  // the shade, under the HUD's edge: still the room
        EXPECT_TRUE(HandShown());
        board->SendMouseMove({508, 4});  // the shade again, but over the HUD
        // Checked through the rule itself because in the custom case the cursor is already
        // ownCursor.
        EXPECT_FALSE(zones->IsHandCursorShown());
        EXPECT_EQ(Cursor().Get(), c.cursorAfter.Get()) << c.ownCursor;
        EXPECT_EQ(CursorHidden(), c.hiddenAfter) << c.ownCursor;
        board->SendMouseMove({24, 4});  // an item that is a zone too
        EXPECT_FALSE(HandShown());
    }
}

// Both a completed level and a timeout remove the hand and restore the custom cursor.
TEST_F(InteractiveZoneStrategyTest, TheHandGoesAtTheEndOfTheLevelButNeverTakesAnotherCursor) {
    Player().CustomCursor = true;
    for (int code : {BE_LevelComplete, BE_TimeOut}) {
        board->SendMouseMove({4, 4});
        ASSERT_TRUE(HandShown());
        board->SendEvent(code, CBoardValueData());
        EXPECT_EQ(Cursor().Get(), ownCursor.Get()) << code;
    }

    // Another rule took the cursor away meanwhile: it stays as that rule left it.
    board->SendMouseMove({4, 4});
    // Clearing the cursor while the hand is up means detaching must not restore ownCursor over
    // another rule's choice.
    Core::CInputManager::Instance().SetCursor(nullptr);
    board->DetachStrategies();
    EXPECT_FALSE(Cursor());
    EXPECT_FALSE(zones->IsHandCursorShown());
}

}  // namespace
