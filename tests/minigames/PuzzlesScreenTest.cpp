// The puzzles gallery and its level fan: which games are open, the fan's
// buttons and where they fly, choosing a level, closing the fan by a press
// outside it, and the developer key that opens every game.
#include <gtest/gtest.h>

#include <cwctype>

#include "anims/puzzlemenu/LevelButtons.h"
#include "core/UI/CreateScreen.h"
#include "core/input/InputManager.h"
#include "core/UI/ScreenManager.h"
#include "game/data/GameData.h"
#include "game/debug/CheatClass.h"
#include "game/profile/ProfileManager.h"
#include "game/transitions/TransitionQueue.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/MinigamesNumbersControl.h"
#include "minigames/PuzzlesScreen.h"
#include "support/MiniGameHost.h"
#include "support/TestSupport.h"

namespace {

using Core::THolder;
using Core::Vector2;
using Control = Core::THolder<Core::UI::CControlBase>;

// Three listed games, 0, 7 and 8, and a selected player whose level results decide which buttons
// open.
class PuzzlesScreenTest : public TestSupport::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        CProfileManager::ResetForTests();
        CCheatClass::ResetForTests();
        CGameData::Instance().Lists.MiniGameList = {{"Minigame_Memory", 0}, {"Minigame_Pipes", 7}, {"Minigame_Gears", 8}};
        CProfileManager::Instance().CreatePlayer(L"Ann", false);
        CProfileManager::Instance().SelectPlayer(L"Ann", false);
    }
    void TearDown() override {
        Core::UI::CScreenManager::Instance().CloseAll();
        CTransitionQueue::Instance().Clear();
        CProfileManager::ResetForTests();
        CCheatClass::ResetForTests();
        MiniGameHostTest::TearDown();
    }
    // The current player's results, keyed by game name and level number.
    static std::unordered_map<std::string, CLevelResult>& Results() {
        return CProfileManager::Instance().GetCurrentPlayer().LevelResults;
    }
    // Writes a result of kind 2 under its key on the current player, either won or skipped.
    static void AddResult(const std::string& name, bool won) {
        CLevelResult result;
        result.Won = won;
        result.Kind = 2;
        result.Key = name;
        Results()[name] = result;
    }
    // Buttons are named "Minigame<index>Btn"; at() throws if an index has no button.
    static THolder<Core::UI::CButton> Button(const THolder<CPuzzlesScreen>& gallery, int game) {
        return Core::HolderDynamicCast<Core::UI::CButton>(
            gallery->GetButtonMap().at("Minigame" + std::to_string(game) + "Btn"));
    }
    // The centre of the component's bounds, used as the point of a click.
    static Vector2 WindowPoint(Core::CComponent& component) {
        const Core::Rect r = component.GetBounds();
        return Vector2((r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2);
    }
    // Opens the fan of a game, as a click on its button does.
    static THolder<CMinigamesNumbersControl> OpenFan(const THolder<CPuzzlesScreen>& gallery, int game) {
        const auto button = Button(gallery, game);
        gallery->OnGameButtonClick(button, WindowPoint(*button), 1);
        return gallery->GetNumbersControl();
    }
    static std::vector<THolder<CMinigamesNumbersControl::LevelButton>> LevelButtons(
        const THolder<CMinigamesNumbersControl>& fan) {
        std::vector<THolder<CMinigamesNumbersControl::LevelButton>> buttons;
        // Every child of the fan is cast, so a child that is not a level button gives a null
        // entry.
        for (const Control& child : fan->GetChildControls())
            buttons.push_back(Core::HolderDynamicCast<CMinigamesNumbersControl::LevelButton>(child));
        return buttons;
    }

    TestSupport::TempDir saves;
    TestSupport::EnvScope dataHome{"XDG_DATA_HOME", saves.Path().string()};
};

TEST_F(PuzzlesScreenTest, AGameOpensWithItsFirstResultWonOrSkipped) {
    THolder<CPuzzlesScreen> fresh = Core::UI::CreateScreen<CPuzzlesScreen>();
    // All twenty buttons start closed at 30% alpha when the player has no results.
    ASSERT_EQ(fresh->GetButtonMap().size(), 20u);
    for (const auto& [name, part] : fresh->GetButtonMap()) {
        SCOPED_TRACE(name);
        const auto button = Core::HolderDynamicCast<Core::UI::CButton>(part);
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->IsEnabled());
        EXPECT_FLOAT_EQ(button->GetAlpha(), 0.3f);
    }
    EXPECT_EQ(fresh->GetMainMenuButton()->GetCaptionLabel()->GetText(), Core::GetText(L"BtnBack", L"UI"));
    fresh->Destroy();

    // A single result, even a skipped one, opens its game at full alpha; Pipes, with no result,
    // stays closed.
    AddResult("Minigame_Memory_5", false);
    THolder<CPuzzlesScreen> gallery = Core::UI::CreateScreen<CPuzzlesScreen>();
    EXPECT_TRUE(Button(gallery, 0)->IsEnabled());
    EXPECT_FLOAT_EQ(Button(gallery, 0)->GetAlpha(), 1.0f);
    EXPECT_FALSE(Button(gallery, 7)->IsEnabled());
}

TEST_F(PuzzlesScreenTest, TheFanShowsEachLevelsResultAndFliesOutBelowTheButton) {
    // Level keys count from 1: "Minigame_Pipes_1" is the fan's first button, won, and "_2" is its
    // second, skipped.
    AddResult("Minigame_Pipes_1", true);
    AddResult("Minigame_Pipes_2", false);
    THolder<CPuzzlesScreen> gallery = Core::UI::CreateScreen<CPuzzlesScreen>();
    const auto button = Button(gallery, 7);
    const THolder<CMinigamesNumbersControl> fan = OpenFan(gallery, 7);
    ASSERT_TRUE(fan);
    // While its fan is open, the game button is disabled at progress 0.2. The fan sits 20 units
    // off the button at layer 20000 and plays the "Minilevels " sound once.
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_FLOAT_EQ(button->GetProgress(), 0.2f);
    EXPECT_EQ(fan->GetPosition(), button->GetPosition() + Vector2(0, 20));
    EXPECT_EQ(fan->GetLayer(), 20000);
    EXPECT_EQ(fan->GetGameIndex(), 7);
    EXPECT_EQ(PlayCount("Minilevels "), 1);

    const auto buttons = LevelButtons(fan);
    ASSERT_EQ(buttons.size(), 8u);
    EXPECT_TRUE(Core::HolderDynamicCast<Anims::CMinigameWinLevel1Btn>(buttons[0]));
    EXPECT_TRUE(Core::HolderDynamicCast<Anims::CMinigameSkipLevel2Btn>(buttons[1]));
    EXPECT_TRUE(buttons[0]->IsEnabled());
    EXPECT_TRUE(buttons[1]->IsEnabled());
    // Levels without a result are disabled and wait at the fan's origin until they fly out.
    for (int m = 2; m < 8; ++m) {
        EXPECT_FALSE(buttons[static_cast<size_t>(m)]->IsEnabled()) << m;
        EXPECT_TRUE(buttons[static_cast<size_t>(m)]->GetPosition() == Vector2(0, 0));
    }
    // After 0.35 s every button, played or not, has reached its entry in LevelPositions, is tagged
    // with its zero-based level and is fully shown.
    RunSeconds(0.35f);
    for (int m = 0; m < 8; ++m) {
        SCOPED_TRACE(m);
        const auto& level = buttons[static_cast<size_t>(m)];
        EXPECT_EQ(level->Tag, m);
        EXPECT_EQ(level->GetPosition(), CMinigamesNumbersControl::LevelPositions[static_cast<size_t>(m)]);
        EXPECT_FLOAT_EQ(level->GetAlpha(), 1.0f);
    }
    EXPECT_EQ(CMinigamesNumbersControl::LevelPositions[4], Vector2(20, -88));
}

TEST_F(PuzzlesScreenTest, ChoosingALevelStartsItsReplay) {
    AddResult("Minigame_Pipes_1", true);
    THolder<CPuzzlesScreen> gallery = Core::UI::CreateScreen<CPuzzlesScreen>();
    const THolder<CMinigamesNumbersControl> fan = OpenFan(gallery, 7);
    RunSeconds(0.35f);
    // The handler is called directly with the fourth button, level 3.
    fan->OnLevelButtonClick(LevelButtons(fan)[3]);
    EXPECT_EQ(fan->GetChosenLevel(), 3);
    // Choosing a level closes the fan, gives the game button back and starts a replay of game 7 at
    // level 3 while the gallery fades.
    EXPECT_FALSE(gallery->GetNumbersControl());
    EXPECT_TRUE(Button(gallery, 7)->IsEnabled());
    THolder<CMiniGameScreen> game;
    for (const auto& screen : Core::UI::CScreenManager::Instance().GetScreens())
        if (auto found = Core::HolderDynamicCast<CMiniGameScreen>(screen)) game = found;
    ASSERT_TRUE(game && game->GetCore());
    EXPECT_EQ(game->GetCore()->GetGameIndex(), 7);
    EXPECT_EQ(game->GetCore()->GetLevel(), 3);
    EXPECT_TRUE(game->IsReplay());
    EXPECT_FALSE(gallery->IsEnabled());  // fading out
}

TEST_F(PuzzlesScreenTest, APressOutsideClosesTheFanButOneOnItsGameButtonDoesNot) {
    AddResult("Minigame_Pipes_1", true);
    AddResult("Minigame_Gears_4", true);
    THolder<CPuzzlesScreen> gallery = Core::UI::CreateScreen<CPuzzlesScreen>();
    const THolder<CMinigamesNumbersControl> fan = OpenFan(gallery, 7);
    RunSeconds(0.35f);
    const auto pipes = Button(gallery, 7);
    // A press on the fan's own game button does not count as a press outside: the fan stays and
    // nothing is chosen.
    fan->OnMouseDownOutside(WindowPoint(*pipes), 1);
    EXPECT_EQ(gallery->GetNumbersControl(), fan);
    EXPECT_EQ(fan->GetChosenLevel(), -1);

    // A second game's button: the first fan closes and gives its button back.
    const THolder<CMinigamesNumbersControl> gears = OpenFan(gallery, 8);
    // Opening Gears while the Pipes fan is open makes a new fan. The old fan releases its button
    // at progress 0 and is detached 0.3 s later.
    EXPECT_NE(gears, fan);
    EXPECT_TRUE(pipes->IsEnabled());
    EXPECT_FLOAT_EQ(pipes->GetProgress(), 0);
    EXPECT_FALSE(fan->GetGameButton());
    RunSeconds(0.3f);
    EXPECT_FALSE(fan->GetParentControl());

    // A press far outside closes the fan with no level chosen and leaves the gallery enabled.
    gears->OnMouseDownOutside(Vector2(1000, 10), 1);
    EXPECT_FALSE(gallery->GetNumbersControl());
    EXPECT_EQ(gears->GetChosenLevel(), -1);
    EXPECT_TRUE(Button(gallery, 8)->IsEnabled());
    EXPECT_TRUE(gallery->IsEnabled());  // nothing started
    gears->Close();                     // a second close does nothing
}

TEST_F(PuzzlesScreenTest, TheDeveloperKeyFillsOnlyMissingResults) {
    AddResult("Minigame_Memory_2", false);
    THolder<CPuzzlesScreen> gallery = Core::UI::CreateScreen<CPuzzlesScreen>();
    // The key does nothing until the mode is on.
    gallery->OnChar(L'u');
    EXPECT_EQ(Results().size(), 1u);
    for (wchar_t c : std::wstring(CCheatClass::Instance().GetCode())) CCheatClass::Instance().OnChar(c);
    // With the mode on, the key fills only the missing results and keeps the skipped one as it
    // was. Every one of the twenty buttons opens, and the key ending in 8 holds level number 7.
    gallery->OnChar(L'u');
    EXPECT_EQ(Results().size(), 24u);  // three named games of eight levels
    EXPECT_FALSE(Results()["Minigame_Memory_2"].Won);
    EXPECT_TRUE(Results()["Minigame_Gears_8"].Won);
    EXPECT_EQ(Results()["Minigame_Gears_8"].LevelNumber, 7);
    for (const auto& [name, part] : gallery->GetButtonMap())
        EXPECT_TRUE(Core::HolderDynamicCast<Core::UI::CButton>(part)->IsEnabled()) << name;
}

// Typed as a player types, with the developer mode hearing each character
// before the gallery: "u" is a letter of the code, and while it carries the
// code on it is no key of the gallery, whichever way the code switches.
TEST_F(PuzzlesScreenTest, TheUnlockKeyTypedWithinTheCodeUnlocksNothing) {
    BindTheDeveloperMode();
    THolder<CPuzzlesScreen> gallery = Core::UI::CreateScreen<CPuzzlesScreen>();
    const std::wstring code = TypedDeveloperCode();
    ASSERT_NE(code.find(L'u'), std::wstring::npos);
    ASSERT_NE(code.back(), L'u');  // the letter's own key is no last letter here

    Type(code);
    ASSERT_TRUE(CCheatClass::Instance().IsCheatMode());
    Type(code.substr(0, code.find(L'u') + 1));  // on: the code begins again, up to its "u"
    EXPECT_TRUE(Results().empty());
    // The rest of the code switches the mode off, and its "u" has unlocked nothing either.
    Type(code.substr(code.find(L'u') + 1));
    EXPECT_FALSE(CCheatClass::Instance().IsCheatMode());
    EXPECT_TRUE(Results().empty());

    // On again, "u" on its own is the gallery's key.
    Type(code + L"u");
    // With the mode on, a lone "u" fills all 24 results.
    EXPECT_EQ(Results().size(), 24u);
}

}  // namespace
