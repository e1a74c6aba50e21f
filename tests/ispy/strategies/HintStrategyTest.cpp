/*
 * Checks the hint rule: its charge and how it refills, the choosing state a hint request starts,
 * how a chosen item or any other click ends that state, the cursor swaps during a choice, and the
 * no-hint bonus and trophy at the end of a level. The fixture makes the hint button, the choosing
 * light and the money counter, then hands them to a new rule in Start together with a recorder for
 * the codes the rule sends. Start begins the level, so the scene and the profile must be prepared
 * before it. The profile's cursor hook keeps each game cursor it makes, so tests can see it put
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BoardTestSupport.h"
#include "anims/hud/BonusPopups.h"
#include "anims/menus/Cursors.h"
#include "core/actions/WaitActions.h"
#include "core/fonts/Label.h"
#include "core/input/InputManager.h"
#include "core/particles/Particle2.h"
#include "core/render/Sprite.h"
#include "ispy/BoardState.h"
#include "ispy/strategies/HintStrategy.h"
#include "ispy/strategies/InteractiveZoneStrategy.h"
#include "game/save/SaveFileStreams.h"
#include "game/trophies/TrophyNumbers.h"
#include "support/TestSupport.h"
#include "registry/TextureCatalogue.h"

using namespace ISpy;
using IspyTest::BoardTest;
using IspyTest::Log;
using IspyTest::Recorder;
using Core::THolder;

namespace {

class HintStrategyTest : public BoardTest {
protected:
    // Shared with the rule through its constructor. Tests read its filler progress and caption
    // alpha to see the charge: full shows progress 0 and alpha 1.
    THolder<Anims::CHintButtonClass> button = Anims::CHintButtonClass::Create();
    THolder<Anims::CChooseItemLightAnim> light = Anims::CChooseItemLightAnim::Create();
    // The money counter; the end-of-level bonus pop-up is added to it as a child.
    THolder<Anims::CMoneyAnim> money = Anims::CMoneyAnim::Create();
    THolder<CHintStrategy> hint;
    THolder<IspyTest::RecordingStrategy> heard;  // what the rule sends
    THolder<Core::CComponent> gameCursor;        // the last one the profile store made

    void SetUp() override {
        BoardTest::SetUp();
        // A wanted vase, and a cup that shows while its zone is switched on.
        files.WriteScene({{"i_vase_a1_p1", 5, 0, 0}, {"i_cup_a1_p1", 5, 20, 0}});
        files.WriteData({{"i_vase_a1_p1", {"ClickableObject", "GameObject"}},
                         {"i_cup_a1_p1", {"ClickableObject", "GameObject", "InteractiveON"}}});
        files.Write(".\\Texts\\UI.xml",
                    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextDocument><texts>"
                    "<text ID=\"NoHintsBonus\" Text=\"No hints {0}\"/></texts></TextDocument>\n");
        // Each call makes a new container, so comparing with gameCursor checks the cursor made
        // most recently.
        CProfileManager::Instance().GetHooks().MakeCursor = [this] {
            gameCursor = Core::CContainer::Create();
            return gameCursor;
        };
        // The player uses the game's cursor; the rule turns this option off during a choice and
        // back on afterwards.
        Player().CustomCursor = true;
        // The no-hint bonus: the pop-up text and the amount paid at level end both show 30.
        CGameData::Instance().Gameplay.NoHintsBonus = 30;
        button->SetPosition(372, 318);
        money->SetPosition(-400, -300);
    }
    // The shared animations are destroyed only after the base teardown has finished with the
    // board.
    void TearDown() override {
        BoardTest::TearDown();
        button->Destroy();
        light->Destroy();
        money->Destroy();
    }
    // Builds a new rule on the shared animations, with the recorder after it and an optional extra
    // rule last. The log is cleared and the sounds drained, so only the test's own events count.
    void Start(THolder<CBoardStrategyBase> other = nullptr) {
        hint = THolder<CHintStrategy>(new CHintStrategy(button, light, money));
        heard = Recorder("R", {BE_Code31, BE_Code32, BE_Code24, BE_InteractiveOn, BE_InteractiveOff, BE_AddMoney}, log);
        heard->logUpdates = false;
        std::vector<THolder<CBoardStrategyBase>> rules = {hint, heard};
        if (other) rules.push_back(other);
        StartLevel(rules);
        log.clear();
        TakeSounds();
    }
    // An empty name sends the event with no object; otherwise the event carries the named scene
    // object.
    void Send(int code, const std::string& object = "") {
        board->SendEvent(code, object.empty() ? CBoardValueData() : CBoardValueData(Object(object)));
    }
    // A hint asked for and given on the vase.
    void UseHint() {
        Send(BE_HintRequested);
        Send(BE_Code15, "i_vase_a1_p1");
    }
    // True while the input manager's cursor is of the hint cursor type.
    bool HintCursorShown() const {
        return Core::HolderDynamicCast<Anims::CHintCursor>(Core::CInputManager::Instance().GetCursor()).IsValid();
    }
    bool SystemCursorHidden() { return engine.GetState(Platform::BoolState::HideCursor); }
    template <class T>
    std::vector<THolder<T>> ChildrenOf(const THolder<Core::CContainer>& parent) const {
        std::vector<THolder<T>> found;
        for (const auto& child : parent->GetChildren())
            if (auto t = Core::HolderDynamicCast<T>(child)) found.push_back(t);
        return found;
    }
    // The red channel of an ARGB colour, bits 16 to 23.
    static std::uint32_t Red(std::uint32_t argb) { return (argb >> 16) & 0xFF; }
};

// A full charge of 100 shows filler progress 0. Choosing an item spends it all: charge 0, recharge
// time 50, filler 1 and a dimmed caption.
TEST_F(HintStrategyTest, TheButtonStartsAChoiceAndAChosenItemSpendsTheHint) {
    Start();
    EXPECT_EQ(hint->GetCharge(), 100);
    EXPECT_EQ(button->GetFiller()->GetProgress(), 0);

    Send(BE_HintRequested);
    EXPECT_EQ(hint->GetState(), CHintStrategy::Choosing);
    // While choosing, the board's buttons are locked, so the choice ends only through an event the
    // rule hears.
    EXPECT_TRUE(board->IsLocked(BL_Buttons));
    EXPECT_EQ(log, Log{"R 31"});
    EXPECT_TRUE(light->IsPlaying());
    EXPECT_EQ(light->GetAlpha(), 1);
    EXPECT_TRUE(HintCursorShown());
    EXPECT_TRUE(SystemCursorHidden());
    EXPECT_FALSE(Player().CustomCursor);  // off while the choice runs

    auto vase = Object("i_vase_a1_p1");
    auto picture = Core::HolderDynamicCast<Core::CSprite>(vase->GetView()->GetChildren().front());
    ASSERT_TRUE(picture);
    Send(BE_Code15, "i_vase_a1_p1");
    EXPECT_EQ(hint->GetCharge(), 0);
    EXPECT_EQ(hint->GetState(), CHintStrategy::Idle);
    EXPECT_FALSE(board->IsLocked(BL_Buttons));
    EXPECT_EQ(log, (Log{"R 31", "R 32"}));
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"hint_used"});
    EXPECT_TRUE(hint->IsHintUsed());
    EXPECT_EQ(hint->GetRechargeTime(), 50);
    EXPECT_EQ(button->GetFiller()->GetProgress(), 1);
    EXPECT_EQ(button->GetCaptionLabel()->GetAlpha(), 0.5f);
    EXPECT_FALSE(light->IsPlaying());
    // The game's cursor is back.
    EXPECT_FALSE(HintCursorShown());
    EXPECT_EQ(Core::CInputManager::Instance().GetCursor(), gameCursor);

    // The ring closes in on the item in 1.5 s while the picture glows up and down.
    auto rings = ChildrenOf<Anims::ChintStarsAnim>(vase->GetView());
    // One ring of stars is added to the chosen item's view.
    ASSERT_EQ(rings.size(), 1u);
    // Its layer is the view's layer plus the rule's StarsLayer offset, so it draws above the
    // picture.
    EXPECT_EQ(rings[0]->GetLayer(), vase->GetView()->GetLayer() + CHintStrategy::StarsLayer);
    EXPECT_EQ(picture->GetColor(), 0u);
    // Half a second after the choice, the light has faded out.
    RunFrames(0.5f);
    EXPECT_EQ(light->GetAlpha(), 0);  // faded out
    RunFrames(0.5f);
    // At 1 s the glow's red channel is 100, and the ring has shrunk to about a third of its size.
    EXPECT_EQ(Red(picture->GetColor()), 100u);
    EXPECT_NEAR(rings[0]->GetScale().x, 1.0f / 3, 0.05f);
    EXPECT_NEAR(rings[0]->GetAlpha(), 1, 1e-3f);
    RunFrames(0.5f);
    // At 1.5 s the ring has shrunk to nothing and its angle is 1.5.
    EXPECT_NEAR(rings[0]->GetScale().x, 0, 1e-3f);
    EXPECT_NEAR(rings[0]->GetAngle(), 1.5f, 1e-3f);
    EXPECT_EQ(log, (Log{"R 31", "R 32"}));
    // Another event follows within 0.2 s of the ring closing, and by 2.2 s the glow is black
    // again.
    RunFrames(0.2f);
    EXPECT_EQ(log, (Log{"R 31", "R 32", "R 24"}));
    RunFrames(0.5f);
    EXPECT_EQ(picture->GetColor(), 0u);
}

// After the first hint the charge refills in 50 s, and after the second in 100 s. Each round is
// checked at half, 0.2 s before full and just past full.
TEST_F(HintStrategyTest, TheChargeRefillsSlowerAfterEachHint) {
    Start();
    for (float refill : {50.0f, 100.0f}) {
        SCOPED_TRACE(refill);
        UseHint();
        TakeSounds();
        RunFrames(refill / 2);
        // Halfway through the refill, the charge is 50 and the filler shows 0.5.
        EXPECT_NEAR(hint->GetCharge(), 50, 0.01f);
        EXPECT_NEAR(button->GetFiller()->GetProgress(), 0.5f, 1e-4f);
        EXPECT_EQ(button->GetCaptionLabel()->GetAlpha(), 0.5f);
        RunFrames(refill / 2 - 0.2f);
        // Not full: the button does nothing.
        log.clear();
        // At 0.2 s short of full, a request is ignored: the state stays Idle, with no log and no
        // sound.
        Send(BE_HintRequested);
        EXPECT_EQ(hint->GetState(), CHintStrategy::Idle);
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(TakeSounds().empty());
        RunFrames(0.3f);
        // Just past full, the charge is capped at 100, the renewed sound plays, and a sparkle
        // named hintFull is added to the button.
        EXPECT_EQ(hint->GetCharge(), 100);
        EXPECT_EQ(TakeSounds(), std::vector<std::string>{"hint_renewed"});
        EXPECT_EQ(button->GetCaptionLabel()->GetAlpha(), 1);
        EXPECT_EQ(button->GetFiller()->GetProgress(), 0);
        auto sparks = ChildrenOf<Core::CParticle2>(button);
        ASSERT_FALSE(sparks.empty());
        EXPECT_EQ(sparks.back()->GetName(), "hintFull");
    }
    // No refill while the board's rules stand still.
    UseHint();
    // While the rules' lock is set, ten seconds pass with the charge still at 0.
    board->AddLock(BL_Strategies);
    RunFrames(10);
    EXPECT_EQ(hint->GetCharge(), 0);
}

// Each of these five events, sent during a choice, ends it: the charge is kept, the buttons are
// unlocked and the game cursor is back. Sent again outside a choice, the same event logs nothing
// more.
TEST_F(HintStrategyTest, AnyOtherClickEndsTheChoiceKeepingTheCharge) {
    Start();
    const std::pair<int, const char*> clicks[] = {{BE_WrongClick, ""},
                                                  {BE_ItemClicked, "i_vase_a1_p1"},
                                                  {BE_HintFound, "i_cup_a1_p1"},
                                                  {BE_FoundItemClicked, "i_cup_a1_p1"},
                                                  {BE_Code21, ""}};
    for (const auto& [code, object] : clicks) {
        SCOPED_TRACE(code);
        log.clear();
        Send(BE_HintRequested);
        ASSERT_TRUE(HintCursorShown());
        Send(code, object);
        EXPECT_EQ(hint->GetState(), CHintStrategy::Idle);
        EXPECT_EQ(hint->GetCharge(), 100);
        EXPECT_FALSE(board->IsLocked(BL_Buttons));
        EXPECT_EQ(log, (Log{"R 31", "R 32"}));
        EXPECT_EQ(Core::CInputManager::Instance().GetCursor(), gameCursor);
        EXPECT_TRUE(gameCursor.IsValid());
        EXPECT_TRUE(TakeSounds().empty());
        // Outside a choice the same click does nothing here.
        Send(code, object);
        EXPECT_EQ(log, (Log{"R 31", "R 32"}));
    }
    // No hint was spent, so the recharge time never rose from 0.
    EXPECT_FALSE(hint->IsHintUsed());
    EXPECT_EQ(hint->GetRechargeTime(), 0);
}

TEST_F(HintStrategyTest, TheHintCursorStaysOverAZoneAndASaveKeepsThePlayersOption) {
    // The data home is pointed at a temporary folder, where the save below is written and read
    // back.
    TestSupport::TempDir saves;
    TestSupport::EnvScope dataHome("XDG_DATA_HOME", saves.Path().string());
    files.WriteScene({{"i_vase_a1_p1", 5, 0, 0}, {"lamp", 5, 100, 0}});
    files.WriteData({{"i_vase_a1_p1", {"ClickableObject", "GameObject"}}, {"lamp", {"ClickableObject", "InteractiveOFF"}}});
    THolder<CInteractiveZoneStrategy> zones(new CInteractiveZoneStrategy);
    Start(zones);
    // Before any choice, the zone rule shows its hand over the lamp and the game cursor elsewhere.
    board->SendMouseMove({104, 4});
    ASSERT_TRUE(zones->IsHandCursorShown());  // the zone does show its hand outside a choice
    board->SendMouseMove({300, 300});
    ASSERT_EQ(Core::CInputManager::Instance().GetCursor(), gameCursor);

    Send(BE_HintRequested);
    // During a choice, moving onto the zone, away from it and back never replaces the hint cursor
    // or shows the system one.
    for (Core::Vector2 mouse : {Core::Vector2(104, 4), Core::Vector2(300, 300), Core::Vector2(104, 4)}) {
        board->SendMouseMove(mouse);
        EXPECT_TRUE(HintCursorShown()) << mouse.x;
        EXPECT_FALSE(zones->IsHandCursorShown()) << mouse.x;
        EXPECT_TRUE(SystemCursorHidden()) << mouse.x;
    }
    // A save meanwhile stores the player's own option.
    ASSERT_TRUE(CProfileManager::Instance().Save());
    EXPECT_FALSE(Player().CustomCursor);
    // Reads the save back after skipping two leading integers. The stored player's option is on,
    // though the live option is off during the choice.
    auto in = CSaveFileInputStream::Create();
    ASSERT_TRUE(in->OpenPath(CProfileManager::Instance().GetSaveFolder() + CProfileManager::SaveFileName));
    in->ReadInt32();
    in->ReadInt32();
    CSaveData stored;
    stored.Read(InStream(in));
    EXPECT_TRUE(stored.Players.at(stored.CurrentPlayerName).CustomCursor);

    // Ending the choice restores the option and the cursor, and the zone's hand shows again.
    Send(BE_WrongClick);
    EXPECT_TRUE(Player().CustomCursor);
    EXPECT_EQ(Core::CInputManager::Instance().GetCursor(), gameCursor);
    board->SendMouseMove({104, 4});
    EXPECT_TRUE(zones->IsHandCursorShown());
}

// The cursor is swapped only when the player's option is on. If another cursor replaced the hint
// cursor during the choice, that cursor stays at the end.
TEST_F(HintStrategyTest, TheCursorIsTouchedOnlyForAPlayerOfTheGamesCursor) {
    // The option off: no hint cursor, and nothing put back.
    Player().CustomCursor = false;
    auto own = Core::CContainer::Create();
    Core::CInputManager::Instance().SetCursor(own);
    Start();
    Send(BE_HintRequested);
    EXPECT_EQ(Core::CInputManager::Instance().GetCursor(), own);
    Send(BE_WrongClick);
    EXPECT_EQ(Core::CInputManager::Instance().GetCursor(), own);
    EXPECT_FALSE(Player().CustomCursor);

    // The option on, and another cursor put up during the choice: that one stays.
    Player().CustomCursor = true;
    Send(BE_HintRequested);
    ASSERT_TRUE(HintCursorShown());
    auto hand = Core::CContainer::Create();
    Core::CInputManager::Instance().SetCursor(hand);
    Send(BE_WrongClick);
    EXPECT_EQ(Core::CInputManager::Instance().GetCursor(), hand);
    EXPECT_TRUE(Player().CustomCursor);

    // A choice running when the board drops its rules ends too.
    Send(BE_HintRequested);
    ASSERT_TRUE(HintCursorShown());
    // Dropping the rules during a choice brings back the game cursor and stops the light.
    board->DetachStrategies();
    EXPECT_FALSE(HintCursorShown());
    EXPECT_EQ(Core::CInputManager::Instance().GetCursor(), gameCursor);
    EXPECT_FALSE(light->IsPlaying());
}

// Each item is hidden and then chosen, and each logs its own extra entry between the request and
// the end of the choice. 200 s of frames refills the charge before each try.
TEST_F(HintStrategyTest, AnItemInASwitchedOffZoneSwitchesItBeforeTheStars) {
    Start();
    const std::pair<const char*, const char*> items[] = {{"i_cup_a1_p1", "R 29"}, {"i_vase_a1_p1", "R 30"}};
    for (const auto& [name, zone] : items) {
        SCOPED_TRACE(name);
        Object(name)->SetVisible(false);
        RunFrames(200);  // full again
        log.clear();
        Send(BE_HintRequested);
        Send(BE_Code15, name);
        EXPECT_EQ(log, (Log{"R 31", zone, "R 32"}));
    }
    // A card click that names no object still ends the choice and spends the hint.
    RunFrames(200);
    log.clear();
    Send(BE_HintRequested);
    Send(BE_Code15);
    EXPECT_EQ(log, (Log{"R 31", "R 32"}));
    EXPECT_EQ(hint->GetCharge(), 0);
    EXPECT_EQ(hint->GetRechargeTime(), 100);  // grown by the two shown hints only
}

TEST_F(HintStrategyTest, InTestModeAHintKeepsTheCharge) {
    // Test_1 puts the rule in test mode: a hint raises the recharge time but leaves the charge
    // full, so another choice can start at once.
    CProfileManager::Instance().GetCommandLine() = "Test_1";
    Start();
    EXPECT_TRUE(hint->IsTestMode());
    UseHint();
    EXPECT_EQ(hint->GetCharge(), 100);
    EXPECT_EQ(hint->GetRechargeTime(), 50);
    Send(BE_HintRequested);
    EXPECT_EQ(hint->GetState(), CHintStrategy::Choosing);
}

TEST_F(HintStrategyTest, ALevelWonWithoutHintsFliesTheBonusToTheMoneyCounter) {
    // A fly path under this name is put in the game data before the level starts.
    CGameData::Instance().FlyPaths["MoneyRewardClock"] =
        CFlyPathInfo{{{0, 0}, {0.5f, 0.2f}, {1, 0}}, "MoneyRewardClock"};
    Start();
    // With two seconds of actions already queued, the coin appears about 3 s after completion,
    // near the button, and the gauge starts at the same moment. The money is paid 1 s after the
    // coin appears, and the coin leaves 1.5 s after it, when the pop-up shows on the money
    // counter.
    board->QueueAction(Core::CWaitAction::Create(2));  // actions queued before
    Send(BE_LevelComplete);

    // Frame by frame: when the coin appears and lands, and when the money comes.
    float coinShown = -1, coinGone = -1, paid = -1, fillerPlayed = -1;
    // Steps of 5 ms are fine enough to place each moment within the 0.03 s tolerances below.
    const float dt = 0.005f;
    for (float t = dt; t < 5; t += dt) {
        RunFrames(dt, dt);
        auto coins = ChildrenOf<Core::CSprite>(board->GetOverlay());
        if (!coins.empty() && coinShown < 0) {
            coinShown = t;
            EXPECT_EQ(coins[0]->GetTexture(), Textures::TrophyScreen_Coin);
            EXPECT_EQ(coins[0]->GetScale(), Core::Vector2(20, 24));
            EXPECT_EQ(coins[0]->GetLayer(), board->GetOverlay()->GetLayer() + CHintStrategy::BonusLayer);
            EXPECT_LT((coins[0]->GetPosition() - button->GetPosition()).Length(), 5);
            EXPECT_EQ(board->GetOverlay()->GetChildren().size(), 3u);  // and two sparkle trails
        }
        // The gauge plays there and back.
        if (button->GetFiller()->IsPlaying() && fillerPlayed < 0) {
            fillerPlayed = t;
            EXPECT_TRUE(button->GetFiller()->IsPingPong());
        }
        if (coinShown >= 0 && coins.empty() && coinGone < 0) {
            coinGone = t;
            auto popups = ChildrenOf<Anims::CEndLevelBonusAnim>(money);
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_TRUE(popups[0]->IsPlaying());
            EXPECT_EQ(popups[0]->GetLabel()->GetText(), L"No hints 30");
            // The pop-up's place is relative to the money counter it belongs to: 20 above its
            // origin.
            EXPECT_EQ(popups[0]->GetPosition(), Core::Vector2(0, -20));
        }
        if (log == Log{"R 18"} && paid < 0) {
            paid = t;
            EXPECT_EQ(heard->values.back().number, 30);
        }
    }
    EXPECT_NEAR(coinShown, 3, 0.03f);
    EXPECT_NEAR(fillerPlayed, coinShown, 0.03f);
    EXPECT_NEAR(paid, coinShown + 1, 0.03f);
    EXPECT_NEAR(coinGone, coinShown + 1.5f, 0.03f);
    // The pop-up has played and gone.
    RunFrames(3);
    // Three seconds more and the pop-up has finished and been removed from the counter.
    EXPECT_TRUE(ChildrenOf<Anims::CEndLevelBonusAnim>(money).empty());
}

// Two counts can each give one trophy: the row of levels without a hint, counting this one, and
// the levels since the last hinted level (levels minus lastHint, or levels when none is stored).
// In these cases each pays once it reaches three, so {4, 10, 5} meets both and gives two.
TEST_F(HintStrategyTest, LevelsWonWithoutHintsFeedTheTrophy) {
    struct Case {
        int withoutHint;  // levels in a row before this one
        int levels;       // the completed-level counter
        float lastHint;   // "LastLevelHintUsed"; below 0: none
        int trophies;
    };
    const Case cases[] = {
        {0, 1, -1, 0}, {1, 2, -1, 0},  {2, 2, -1, 1},  // the third level in a row
        {0, 3, -1, 1},                                 // 3 levels since none
        {0, 10, 8, 0}, {0, 10, 7, 1}, {4, 10, 5, 2},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.withoutHint << " " << c.levels << " " << c.lastHint);
        Player().LevelsWithoutHint = c.withoutHint;
        Player().LevelsPlayed = c.levels;
        // Statistics are cleared so that a case with no last hint really has no stored value.
        Player().Statistics.clear();
        if (c.lastHint >= 0) Player().Statistic(CHintStrategy::LastLevelHintUsed).Value = c.lastHint;
        const int before = TrophyCount(Trophy::LevelsWithoutHint);
        Send(BE_LevelComplete);
        EXPECT_EQ(TrophyCount(Trophy::LevelsWithoutHint) - before, c.trophies);
        EXPECT_EQ(Player().LevelsWithoutHint, c.withoutHint + 1);
        EXPECT_EQ(Player().Statistics.count(CHintStrategy::LastLevelHintUsed), c.lastHint >= 0 ? 1u : 0u);
    }

    // A level won with a hint stores the counter and restarts the row; no bonus.
    RunFrames(10);
    // A hint used in this level: completing it resets the row to 0, stores the level counter 12 as
    // the last hinted level, gives no trophy and sends no bonus.
    UseHint();
    RunFrames(5);
    log.clear();
    Player().LevelsPlayed = 12;
    const int before = TrophyCount(Trophy::LevelsWithoutHint);
    Send(BE_LevelComplete);
    EXPECT_EQ(Player().LevelsWithoutHint, 0);
    EXPECT_EQ(Player().Statistic(CHintStrategy::LastLevelHintUsed).Value, 12);
    EXPECT_EQ(TrophyCount(Trophy::LevelsWithoutHint), before);
    RunFrames(5);
    EXPECT_TRUE(log.empty());
}

}  // namespace
