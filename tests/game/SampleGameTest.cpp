#include "SampleGameTest.h"

#include <optional>

#include "anims/hud/TutorialScroll.h"
#include "core/text/TextStore.h"
#include "game/Navigation.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "hub/MainScreen.h"
#include "ispy/GameScreen.h"
#include "ispy/ISpyBoard.h"
#include "ispy/LevelScene.h"
#include "ispy/LevelStatsScreen.h"
#include "minigames/MiniGameScreen.h"
#include "platform/Random.h"
#include "screens/CatalogUnlockScreen.h"
#include "screens/FitzScreen.h"
#include "screens/IntroScreen.h"
#include "screens/NewPlayerScreen.h"
#include "support/TestSupport.h"

void SampleGameTest::SetUp() {
    ShellTest::SetUp();
    std::filesystem::remove_all(content);
    std::filesystem::copy(TestSupport::ContentDir(), content, std::filesystem::copy_options::recursive);
    root.emplace(content);
    Platform::SeedRandom(Seed);
}

bool SampleGameTest::CloseTips() {
    bool closed = false;
    for (const auto& screen : PlayDriver::Screens()) {
        for (const auto& tip : PlayDriver::ControlsOf<Anims::CtutorialScrollAnim>(screen)) {
            play.ClickOn(tip);
            closed = true;
        }
    }
    if (closed) play.Seconds(0.6f);  // it fades
    return closed;
}

std::vector<std::wstring> SampleGameTest::ReadStoryDialog() {
    std::vector<std::wstring> lines;
    for (int click = 0; click < 10; ++click) {
        Core::THolder<CFitzScreen> dialog = PlayDriver::Top<CFitzScreen>();
        if (!dialog) break;
        for (const std::wstring& text : PlayDriver::Captions(dialog))
            if (!text.empty() && (lines.empty() || lines.back() != text)) lines.push_back(text);
        play.Click({512, 130});
        play.Seconds(0.5f);
    }
    play.Seconds(1);
    return lines;
}

void SampleGameTest::SkipIntroToNameDialog() {
    StartGame();
    // The intro's skip button shows while the mouse moves.
    ASSERT_TRUE(Reach<CIntroScreen>());
    play.MoveTo({500, 400});
    play.MoveTo({520, 410});
    ASSERT_TRUE(play.ClickCaption(Ui(L"BtnSkipIntro"))) << PlayDriver::Describe();
    ASSERT_TRUE(Reach<CNewPlayerScreen>()) << PlayDriver::Describe();
}

void SampleGameTest::StartNewPlayer() {
    ASSERT_NO_FATAL_FAILURE(SkipIntroToNameDialog());
    play.Type(PlayerName);
    ASSERT_TRUE(play.ClickCaption(Ui(L"BtnOk"))) << PlayDriver::Describe();
    play.Seconds(1);
    ReadStoryDialog();
    ASSERT_TRUE(Reach<CMainScreen>()) << PlayDriver::Describe();
}

Core::THolder<ISpy::CISpyBoard> SampleGameTest::Board() {
    Core::THolder<ISpy::CGameScreen> game = PlayDriver::Top<ISpy::CGameScreen>();
    return game ? game->GetBoard() : nullptr;
}

// Clicks every item a shown card wants, where it is drawn, until the level is won.
void SampleGameTest::WinLevel() {
    ASSERT_TRUE(play.Until([] { return Board() && Board()->GetState() == ISpy::BS_Playing; }, 20));
    std::string clicked;
    play.Seconds(2);  // the first cards are dealt: until then every item counts as wanted
    for (int click = 0; click < 200 && Board() && Board()->GetState() == ISpy::BS_Playing; ++click) {
        if (CloseTips()) continue;  // a tip over the level holds it, and may lie over the item
        if (PlayDriver::OnTop<CCatalogUnlockScreen>()) {
            ASSERT_TRUE(play.ClickCaption(Core::GetText(L"BtnOk", L"UI"))) << PlayDriver::Describe();
            // The dialog pops out, then the shade over the level fades; until it
            // has gone it is part of the level's interface and takes the clicks.
            play.Seconds(2);
            continue;
        }
        std::optional<Core::Vector2> point;
        std::string name;
        // Once the cards are dealt (the level takes clicks), the catalog page
        // first when the level keeps one: it unlocks the next upgrade.
        for (const bool page : {false, true}) {
            for (const auto& object : Board()->GetScene()->GetObjects()) {
                const std::string& objectName = object->GetObjectName();
                if (object->IsFound() || (page ? objectName != CatalogPage : objectName.rfind("i_", 0) != 0)) continue;
                const auto at = PlayDriver::PointOn(Core::THolder<Core::CComponent>(object));
                if (!at || (point && !page)) continue;
                point = at;
                name = objectName;
            }
            if (!point) break;
        }
        if (!point) {
            play.Seconds(0.5f);  // the next card comes in
            continue;
        }
        play.Click(*point);
        ++itemClicks;
        clicked += name + " ";
        play.Seconds(name == CatalogPage ? 2.5f : 0.5f);  // the page swells before its dialog
        if (TipShown()) continue;  // it came up as the click was made, and held the level
        ASSERT_TRUE(!Board() || Board()->GetState() != ISpy::BS_Playing || IsFound(name))
            << PlayDriver::Top<ISpy::CGameScreen>()->GetLevelName() << ": a click on " << name << " at " << point->x
            << "," << point->y << " did not reach it; there: " << ObjectsAt(*point) << "; clicked before: " << clicked
            << "; board locks " << Board()->GetLockMask() << "\n"
            << PlayDriver::Describe();
    }
    ASSERT_TRUE(Board());
    EXPECT_EQ(Board()->GetState(), ISpy::BS_Won);
}

bool SampleGameTest::TipShown() {
    for (const auto& screen : PlayDriver::Screens())
        if (!PlayDriver::ControlsOf<Anims::CtutorialScrollAnim>(screen).empty()) return true;
    return false;
}

std::string SampleGameTest::ObjectsAt(Core::Vector2 point) {
    std::string names;
    for (const auto& object : Board()->GetScene()->GetObjects())
        if (object->HitTest(point)) names += object->GetObjectName() + (object->IsFound() ? "(found) " : " ");
    return names;
}

bool SampleGameTest::IsFound(const std::string& name) {
    for (const auto& object : Board()->GetScene()->GetObjects())
        if (object->GetObjectName() == name) return object->IsFound();
    return true;
}

// The statistics screen after a won level: its tip closed, Send sends the finds to the market.
void SampleGameTest::SendStatistics() {
    ASSERT_TRUE(Reach<CLevelStatsScreen>(30)) << PlayDriver::Describe();
    play.Seconds(3);
    CloseTips();
    ASSERT_TRUE(play.ClickCaption(Core::GetText(L"StatBtnSend", L"UI"))) << PlayDriver::Describe();
}

std::wstring SampleGameTest::Ui(const wchar_t* key) { return Core::GetText(key, L"UI"); }

void SampleGameTest::OpenMiniGame(const std::string& scene) {
    const Core::THolder<CMainScreen> mansion = PlayDriver::Top<CMainScreen>();
    ASSERT_TRUE(mansion) << PlayDriver::Describe();
    const Core::THolder<Core::UI::CScreenBase> game = Navigation::Open(Navigation::Screen::MiniGame, scene);
    ASSERT_TRUE(game);
    CTransitionQueue::Instance().SwitchTo(Core::THolder<Core::UI::CScreenBase>(mansion), game, CFadeEffect::Create(),
                                          true, true);
    ASSERT_TRUE(Reach<CMiniGameScreen>()) << PlayDriver::Describe();
    play.Seconds(2);
    while (PlayDriver::Top<CFitzScreen>()) ReadStoryDialog();
    CloseTips();
}
