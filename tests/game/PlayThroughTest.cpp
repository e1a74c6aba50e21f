// A new player's road through the sample game, played only through input
// events on the headless engine: the application code of this build runs
// over a copy of the sample content tree with a fresh save folder. The test
// reads the game's objects to learn where to click (a control's or an
// item's drawn bounds, a caption) and what the road has reached; every
// action is a scripted mouse move, click, key or typed character.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "PlayDriver.h"
#include "ShellTestSupport.h"
#include "anims/hud/TutorialScroll.h"
#include "anims/menus/Telegraph.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "hub/BaseUpgradeButton.h"
#include "hub/MainScreen.h"
#include "hub/MapScreen.h"
#include "hub/QuestPanelParent.h"
#include "hub/UpgradePanel.h"
#include "hub/quests/QuestsData.h"
#include "ispy/GameScreen.h"
#include "ispy/ISpyBoard.h"
#include "ispy/LevelScene.h"
#include "ispy/LevelStatsScreen.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/memory/MemoryMiniGameCore.h"
#include "platform/Random.h"
#include "screens/ConfirmScreen.h"
#include "screens/FitzScreen.h"
#include "screens/IntroScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/NewPlayerScreen.h"

namespace {

constexpr const wchar_t* PlayerName = L"Tester";

class PlayThroughTest : public ShellTest {
protected:
    static constexpr std::uint32_t Seed = 1;

    void SetUp() override {
        ShellTest::SetUp();
        std::filesystem::remove_all(content);
        std::filesystem::copy(TestSupport::ContentDir(), content, std::filesystem::copy_options::recursive);
        root.emplace(content);
        Platform::SeedRandom(Seed);
    }

    template <class T>
    bool Reach(float limit = 20) {
        return play.Until([] { return bool(PlayDriver::Top<T>()); }, limit);
    }

    // The tips that wait for a click before the screen under them goes on; whether one was up.
    bool CloseTips() {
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

    // A story dialog: one click per line until it has gone; the lines it showed.
    std::vector<std::wstring> ReadStoryDialog() {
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

    static Core::THolder<ISpy::CISpyBoard> Board() {
        Core::THolder<ISpy::CGameScreen> game = PlayDriver::Top<ISpy::CGameScreen>();
        return game ? game->GetBoard() : nullptr;
    }

    // Clicks every item a shown card wants, where it is drawn, until the level is won.
    void WinLevel() {
        ASSERT_TRUE(play.Until([] { return Board() && Board()->GetState() == ISpy::BS_Playing; }, 20));
        for (int click = 0; click < 200 && Board() && Board()->GetState() == ISpy::BS_Playing; ++click) {
            if (CloseTips()) continue;  // a tip over the level holds it, and may lie over the item
            std::optional<Core::Vector2> point;
            std::string name;
            for (const auto& object : Board()->GetScene()->GetObjects()) {
                if (object->IsFound() || object->GetObjectName().rfind("i_", 0) != 0) continue;
                point = PlayDriver::PointOn(Core::THolder<Core::CComponent>(object));
                name = object->GetObjectName();
                if (point) break;
            }
            if (!point) {
                play.Seconds(0.5f);  // the next card comes in
                continue;
            }
            play.Click(*point);
            play.Seconds(0.5f);
            ASSERT_TRUE(!Board() || Board()->GetState() != ISpy::BS_Playing || IsFound(name))
                << "a click on " << name << " at " << point->x << "," << point->y << " did not reach it; there: "
                << ObjectsAt(*point) << "\n" << PlayDriver::Describe();
        }
        ASSERT_TRUE(Board());
        EXPECT_EQ(Board()->GetState(), ISpy::BS_Won);
    }

    static std::string ObjectsAt(Core::Vector2 point) {
        std::string names;
        for (const auto& object : Board()->GetScene()->GetObjects())
            if (object->HitTest(point)) names += object->GetObjectName() + (object->IsFound() ? "(found) " : " ");
        return names;
    }

    static bool IsFound(const std::string& name) {
        for (const auto& object : Board()->GetScene()->GetObjects())
            if (object->GetObjectName() == name) return object->IsFound();
        return true;
    }

    // The statistics screen after a won level: its tip closed, Send sends the finds to the market.
    void SendStatistics() {
        ASSERT_TRUE(Reach<CLevelStatsScreen>(30)) << PlayDriver::Describe();
        play.Seconds(3);
        CloseTips();
        ASSERT_TRUE(play.ClickCaption(Core::GetText(L"StatBtnSend", L"UI"))) << PlayDriver::Describe();
    }

    // Turns the memory cards two at a time, remembering each face once it has been seen.
    void WinMemory(const Core::THolder<CMemoryMiniGameCore>& memory) {
        std::map<CMemoryCard*, int> seen;
        auto turn = [&](const CMemoryMiniGameCore::Card& card) {
            const auto point = PlayDriver::PointOn(Core::THolder<Core::CComponent>(card->GetContainer()));
            if (point) play.Click(*point);
            play.Until([&] { return !card->IsClosed() && !card->IsBusy(); }, 3);
            seen[card.Get()] = card->GetPicture();
        };
        for (int round = 0; round < 40 && memory->GetState() == CMiniGameCoreBase::Playing; ++round) {
            play.Until([&] { return memory->GetSelectedCards().empty() && memory->GetOpenedCards().empty(); }, 5);
            std::vector<CMemoryMiniGameCore::Card> closed;
            for (const auto& card : memory->GetCards())
                if (card->IsClosed() && !card->IsBusy()) closed.push_back(card);
            if (closed.empty()) break;
            // A known pair first; else an unseen card and, when its partner is known, that one.
            CMemoryMiniGameCore::Card first, second;
            for (const auto& a : closed)
                for (const auto& b : closed)
                    if (!first && a != b && seen.count(a.Get()) && seen.count(b.Get()) && seen[a.Get()] == seen[b.Get()]) {
                        first = a;
                        second = b;
                    }
            if (first) {
                turn(first);
                turn(second);
                continue;
            }
            for (const auto& card : closed)
                if (!first && !seen.count(card.Get())) first = card;
            if (!first) first = closed.front();
            turn(first);
            for (const auto& card : closed)
                if (!second && card != first && seen.count(card.Get()) && seen[card.Get()] == seen[first.Get()]) second = card;
            for (const auto& card : closed)
                if (!second && card != first && !seen.count(card.Get())) second = card;
            if (!second)
                for (const auto& card : closed)
                    if (!second && card != first) second = card;
            if (second) turn(second);
        }
        play.Seconds(2);
    }

    PlayDriver play{engine, sound};
};

TEST_F(PlayThroughTest, ANewPlayerPlaysTheRoadAndFindsItAgainOnTheSecondStart) {
    StartGame();

    // First start: the intro, skipped with its button, which shows while the mouse moves.
    ASSERT_TRUE(Reach<CIntroScreen>());
    play.MoveTo({500, 400});
    play.MoveTo({520, 410});
    ASSERT_TRUE(play.ClickCaption(Core::GetText(L"BtnSkipIntro", L"UI"))) << PlayDriver::Describe();

    // The welcome asks the name; OK takes the typed one.
    ASSERT_TRUE(Reach<CNewPlayerScreen>()) << PlayDriver::Describe();
    play.Type(PlayerName);
    ASSERT_TRUE(play.ClickCaption(Core::GetText(L"BtnOk", L"UI"))) << PlayDriver::Describe();
    play.Seconds(1);
    ReadStoryDialog();
    ASSERT_TRUE(Reach<CMainScreen>());
    EXPECT_EQ(Player().Name, PlayerName);

    // The mansion's play button opens the rooms map, whose play button opens the first level.
    ASSERT_TRUE(play.ClickCaption(Core::GetText(L"BtnPlay", L"UI"))) << PlayDriver::Describe();
    ASSERT_TRUE(Reach<CMapScreen>()) << PlayDriver::Describe();
    play.Seconds(1);
    ASSERT_TRUE(play.ClickCaption(Core::GetText(L"BtnPlay", L"UI"))) << PlayDriver::Describe();
    ASSERT_TRUE(Reach<ISpy::CGameScreen>()) << PlayDriver::Describe();
    const std::string firstLevel = PlayDriver::Top<ISpy::CGameScreen>()->GetLevelName();

    // The first level, won by clicking every wanted item where it is drawn.
    ASSERT_NO_FATAL_FAILURE(WinLevel());
    ASSERT_NO_FATAL_FAILURE(SendStatistics());
    EXPECT_EQ(Player().RegularLevelsCompleted, 1);
    EXPECT_TRUE(Player().LevelResults.count(firstLevel));

    // Back at the mansion, Bill's line after the first level.
    ASSERT_TRUE(Reach<CFitzScreen>(20)) << PlayDriver::Describe();
    const std::vector<std::wstring> lines = ReadStoryDialog();
    ASSERT_FALSE(lines.empty());
    ASSERT_TRUE(Reach<CMainScreen>());

    // The market sells the finds: closing the tip about it sends the first customer.
    play.Seconds(1);
    CloseTips();
    const float moneyBeforeSales = Player().Money;
    const size_t findsBeforeSales = Player().Inventory.size();
    ASSERT_GT(findsBeforeSales, 0u);
    ASSERT_TRUE(play.Until([&] { return Player().Money > moneyBeforeSales; }, 60));
    EXPECT_LT(Player().Inventory.size(), findsBeforeSales);

    // An upgrade stage bought: the map glides to a buy button, which opens the panel of its designs.
    play.Seconds(2);
    CloseTips();
    play.Seconds(1);
    Core::THolder<CMainScreen> mansion = PlayDriver::Top<CMainScreen>();
    std::vector<Core::THolder<CBaseUpgradeButton>> buyButtons = PlayDriver::ControlsOf<CBaseUpgradeButton>(mansion);
    ASSERT_FALSE(buyButtons.empty()) << PlayDriver::Describe();
    const int item = buyButtons.front()->Tag;
    ASSERT_TRUE(play.ClickOn(buyButtons.front()));
    play.Seconds(1);
    std::vector<Core::THolder<Anims::CUpgradeListButton>> stages =
        PlayDriver::ControlsOf<Anims::CUpgradeListButton>(PlayDriver::Top<CMainScreen>());
    ASSERT_FALSE(stages.empty()) << PlayDriver::Describe();
    const float moneyBeforePurchase = Player().Money;
    ASSERT_TRUE(play.ClickOn(stages.front()));
    play.Seconds(2);
    ASSERT_TRUE(Player().UpgradeState(item));
    EXPECT_GE(*Player().UpgradeState(item), 1);
    EXPECT_LT(Player().Money, moneyBeforePurchase);

    // The second level; a mini-game follows it.
    CloseTips();
    ASSERT_TRUE(play.ClickCaption(Core::GetText(L"BtnPlay", L"UI"))) << PlayDriver::Describe();
    ASSERT_TRUE(Reach<CMapScreen>()) << PlayDriver::Describe();
    play.Seconds(1);
    CloseTips();
    ASSERT_TRUE(play.ClickCaption(Core::GetText(L"BtnPlay", L"UI"))) << PlayDriver::Describe();
    ASSERT_TRUE(Reach<ISpy::CGameScreen>()) << PlayDriver::Describe();
    ASSERT_NO_FATAL_FAILURE(WinLevel());
    ASSERT_NO_FATAL_FAILURE(SendStatistics());
    EXPECT_EQ(Player().RegularLevelsCompleted, 2);

    ASSERT_TRUE(Reach<CMiniGameScreen>(30)) << PlayDriver::Describe();
    play.Seconds(2);
    CloseTips();
    Core::THolder<CMemoryMiniGameCore> memory =
        Core::HolderDynamicCast<CMemoryMiniGameCore>(PlayDriver::Top<CMiniGameScreen>()->GetCore());
    ASSERT_TRUE(memory) << "the first mini-game is the memory game";
    ASSERT_NO_FATAL_FAILURE(WinMemory(memory));
    EXPECT_EQ(memory->GetState(), CMiniGameCoreBase::Won);

    // Its reward taken, the mansion again: after the second level a quest is on offer.
    ASSERT_TRUE(play.ClickCaption(Core::GetText(L"BtnOk", L"UI"), 20)) << PlayDriver::Describe();
    ASSERT_TRUE(Reach<CMainScreen>(20)) << PlayDriver::Describe();
    play.Seconds(2);
    ASSERT_FALSE(CQuestsData::Instance().GetOfferedQuests().empty()) << PlayDriver::Describe();
    // Bill's talk about the upgrade bought comes first.
    const std::vector<std::wstring> talk = ReadStoryDialog();
    EXPECT_FALSE(talk.empty());
    ASSERT_TRUE(play.ClickCaption(Core::GetText(L"BtnQuests", L"UI"))) << PlayDriver::Describe();
    play.Seconds(2);

    // A quest accepted: its entry shows what it asks for, Accept takes it on.
    const CQuestInfo quest = CQuestsData::Instance().GetOfferedQuests().front();
    ASSERT_TRUE(play.ClickCaption(quest.Text1)) << PlayDriver::Describe();
    play.Seconds(1);
    ASSERT_TRUE(play.ClickCaption(Core::GetText(L"BtnAccept", L"UI"))) << PlayDriver::Describe();
    play.Seconds(1);
    const std::vector<CQuestInfo> accepted = CQuestsData::Instance().GetAcceptedQuests();
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted.front().Index, quest.Index);

    // The window's close button asks first; Yes ends the game, which saves.
    engine.FireExitRequest();
    ASSERT_TRUE(App().GetExitDialog());
    ASSERT_TRUE(play.ClickCaption(Core::GetText(L"BtnYes", L"UI"))) << PlayDriver::Describe();
    EXPECT_TRUE(play.Until([] { return ScreenCount() == 0; }, 5));
    App().Shutdown();
    // Read after the end: a sale still showing at the market is paid as the mansion goes.
    const float money = Player().Money;
    const std::vector<std::int16_t> upgrades = Player().UpgradeStates[CPlayerProfile::kUpgradeStateList];

    // The second start finds the player and the progress.
    ResetShell();
    Platform::HeadlessEngine second;
    PlayDriver again{second, sound};
    SetEngineStates(second);
    ASSERT_TRUE(App().Init(&second));
    ASSERT_TRUE(again.Until([] { return bool(PlayDriver::Top<CMainMenuScreen>()); }, 20)) << PlayDriver::Describe();
    EXPECT_EQ(Player().Name, PlayerName);
    EXPECT_EQ(Player().Money, money);
    EXPECT_EQ(Player().RegularLevelsCompleted, 2);
    EXPECT_EQ(Player().UpgradeStates[CPlayerProfile::kUpgradeStateList], upgrades);
    ASSERT_EQ(CQuestsData::Instance().GetAcceptedQuests().size(), 1u);
    EXPECT_EQ(CQuestsData::Instance().GetAcceptedQuests().front().Index, quest.Index);
    // The menu greets the player by name; its play button leads to the mansion.
    again.Seconds(2);
    const std::wstring greeting = Core::Format(Core::GetText(L"GreatingsText", L"UI"), PlayerName);
    EXPECT_TRUE(PlayDriver::ControlWithCaption(greeting)) << PlayDriver::Describe();
    const auto playButtons = PlayDriver::ControlsOf<Anims::CTelegraphButton3>(PlayDriver::Top<CMainMenuScreen>());
    ASSERT_EQ(playButtons.size(), 1u) << PlayDriver::Describe();
    ASSERT_TRUE(again.ClickOn(playButtons.front()));
    EXPECT_TRUE(again.Until([] { return bool(PlayDriver::Top<CMainScreen>()); }, 20)) << PlayDriver::Describe();
    App().Shutdown();
}

}  // namespace
