// A new player's road through the sample game, played only through input
// events on the headless engine: the application code of this build runs
// over a copy of the sample content tree with a fresh save folder. The test
// reads the game's objects to learn where to click (a control's or an
// item's drawn bounds, a caption) and what the road has reached; every
// action is a scripted mouse move, click, key or typed character.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "MansionByInput.h"
#include "RoadSurvey.h"
#include "SampleGameTest.h"
#include "anims/hud/Buttons.h"
#include "anims/hud/TutorialScroll.h"
#include "anims/menus/Telegraph.h"
#include "anims/panels/MainScreenButtons.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "hub/BaseUpgradeButton.h"
#include "hub/MainScreen.h"
#include "hub/MapScreen.h"
#include "hub/QuestPanelParent.h"
#include "hub/UpgradePanel.h"
#include "hub/dialogs/StoryDialogSelection.h"
#include "hub/quests/QuestsData.h"
#include "ispy/GameScreen.h"
#include "ispy/ISpyBoard.h"
#include "ispy/LevelScene.h"
#include "ispy/LevelStatsScreen.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/memory/MemoryMiniGameCore.h"
#include "screens/CatalogUnlockScreen.h"
#include "screens/ConfirmScreen.h"
#include "screens/CreditsScreen.h"
#include "screens/FitzScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/OutroScreen.h"
#include "screens/RewardScreen.h"
#include "platform/PathResolver.h"
#include "winners/MiniGameWins.h"

namespace {

// The short sample game reaches the outro well before this.
constexpr int MostLevels = 60;
// The road is as long as the catalog's rule makes it: a catalog page opens
// each of the 28 items that start locked, one page a level once every open
// item is bought, and the extra level after the fourth shows none.
constexpr int RoadLevels = 32;
// A newcomer's time for the road, besides the game's own: to find a wanted
// item among the labelled shapes of a room, to work out a puzzle's next
// move, to find a button or a card and click it.
constexpr float SecondsToFindAnItem = 4;
constexpr float SecondsToThinkOfAMove = 8;
constexpr float SecondsToFindAControl = 2;
constexpr float TwoHours = 2 * 3600;

class PlayThroughTest : public SampleGameTest {
protected:
    // The mansion's play button, then the rooms map's (unless an extra level is due and opens at once): the level won.
    void PlayNextLevel() {
        ASSERT_TRUE(play.ClickCaption(Ui(L"BtnPlay"))) << PlayDriver::Describe();
        ASSERT_TRUE(play.Until([] { return PlayDriver::Top<CMapScreen>() || PlayDriver::Top<ISpy::CGameScreen>(); }, 20))
            << PlayDriver::Describe();
        if (!PlayDriver::Top<ISpy::CGameScreen>()) {
            play.Seconds(1);
            CloseTips();
            // A room opened just now shows the play button once its padlock
            // has fallen, as the room fades in lit: the player looks at the
            // new room a moment before pressing play.
            ASSERT_TRUE(play.Until(
                [] {
                    const auto map = PlayDriver::Top<CMapScreen>();
                    return !map || map->IsPlayReady();
                },
                20))
                << PlayDriver::Describe();
            play.Seconds(1);
            ASSERT_TRUE(play.ClickCaption(Ui(L"BtnPlay"), 20)) << PlayDriver::Describe();
            ASSERT_TRUE(Reach<ISpy::CGameScreen>()) << PlayDriver::Describe();
        }
        ASSERT_NO_FATAL_FAILURE(WinLevel());
    }

    // A mini-game after a level: won by input, as its winner plays it.
    void PlayMiniGame(const Core::THolder<CMiniGameScreen>& screen) {
        play.Seconds(2);
        CloseTips();
        AwaitInput(screen);
        Core::THolder<CMiniGameScreen> current = screen;
        Core::THolder<CMiniGameCoreBase> core = current->GetCore();
        const int actionsBefore = play.Actions();
        // A game that deals at random can deal a table the winner loses
        // (the cards); a new screen then starts the level again, and the
        // player plays it again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            ASSERT_TRUE(MiniGameWins::Win(play, core)) << "game " << core->GetGameIndex() << " has no winner";
            if (core->GetState() != CMiniGameCoreBase::Lost) break;
            ASSERT_TRUE(play.Until(
                [&] {
                    const auto top = PlayDriver::OnTop<CMiniGameScreen>();
                    return top && top != current;
                },
                10))
                << PlayDriver::Describe();
            current = PlayDriver::OnTop<CMiniGameScreen>();
            play.Seconds(2);
            CloseTips();
            AwaitInput(current);
            core = current->GetCore();
        }
        miniGameMoves += play.Actions() - actionsBefore;
        ASSERT_EQ(core->GetState(), CMiniGameCoreBase::Won) << "game " << core->GetGameIndex() << "\n" << PlayDriver::Describe();
        gamesWon.insert(core->GetGameIndex());
    }

    // Until the screen takes input: a dialog that has closed over it hands
    // it back as its fade ends, which long frames can put a frame later.
    void AwaitInput(const Core::THolder<CMiniGameScreen>& screen) {
        play.Until([&] { return screen->IsEnabled(); }, 5);
    }

    // From a won level to the mansion: the statistics sent, talks read, the
    // mini-game that follows played, its reward taken.
    void ReturnToMansion() {
        // Each screen once: it stays on top while it fades out.
        std::set<const void*> handled;
        auto first = [&](const auto& screen) { return screen && handled.insert(screen.Get()).second; };
        for (int step = 0; step < 80; ++step) {
            play.Seconds(0.5f);
            if (CloseTips()) continue;
            if (PlayDriver::OnTop<CMainScreen>()) {
                play.Seconds(1);
                if (PlayDriver::OnTop<CMainScreen>()) return;
            } else if (PlayDriver::OnTop<CFitzScreen>()) {
                ReadStoryDialog();
            } else if (first(PlayDriver::OnTop<CLevelStatsScreen>())) {
                ASSERT_NO_FATAL_FAILURE(SendStatistics());
            } else if (first(PlayDriver::OnTop<CRewardScreen>())) {
                ASSERT_TRUE(play.ClickCaption(Ui(L"BtnOk"))) << PlayDriver::Describe();
                rewardTaken = true;
            } else if (auto game = PlayDriver::OnTop<CMiniGameScreen>(); first(game)) {
                ASSERT_NO_FATAL_FAILURE(PlayMiniGame(game));
            }
        }
        FAIL() << "the mansion did not come back\n" << PlayDriver::Describe();
    }

    // The talks waiting at the mansion, and its tips.
    void ReadTalks() {
        for (int step = 0; step < 10; ++step) {
            play.Seconds(1);
            if (PlayDriver::Top<CFitzScreen>()) ReadStoryDialog();
            else if (!CloseTips()) return;
        }
    }

    void OpenQuestPanel() {
        ASSERT_TRUE(play.ClickCaption(Ui(L"BtnQuests"))) << PlayDriver::Describe();
        play.Seconds(1);
    }

    // The quest panel: a quest whose items are all found handed in for its reward.
    void HandInCompleteQuests() {
        const std::vector<CQuestInfo> accepted = CQuestsData::Instance().GetAcceptedQuests();
        for (size_t position = 0; position < accepted.size(); ++position) {
            if (!CQuestsData::Instance().IsAcceptedQuestDone(static_cast<int32_t>(position))) continue;
            const CQuestInfo& quest = accepted[position];
            ASSERT_NO_FATAL_FAILURE(OpenQuestPanel());
            const float money = Player().Money;
            ASSERT_TRUE(play.ClickCaption(quest.Text1)) << PlayDriver::Describe();
            play.Seconds(1);
            const auto handIn = PlayDriver::ControlsOf<Anims::CBtnCompleteQuest>(PlayDriver::Top<CMainScreen>());
            ASSERT_EQ(handIn.size(), 1u) << PlayDriver::Describe();
            ASSERT_TRUE(play.ClickOn(handIn.front()));
            play.Seconds(3);  // the coin flies to the money counter, then the details fade
            EXPECT_GE(Player().Money, money + GetQuestReward(quest));  // and what the market sold meanwhile
            ++questsHandedIn;
            ASSERT_TRUE(play.ClickCaption(Ui(L"BtnQuests"))) << PlayDriver::Describe();
            play.Seconds(1);
            return;  // the list has changed
        }
    }

    // An offered quest accepted from the quest panel.
    void AcceptOfferedQuest() {
        const std::vector<CQuestInfo> offered = CQuestsData::Instance().GetOfferedQuests();
        if (offered.empty()) return;
        const size_t acceptedBefore = CQuestsData::Instance().GetAcceptedQuests().size();
        ASSERT_NO_FATAL_FAILURE(OpenQuestPanel());
        ASSERT_TRUE(play.ClickCaption(offered.front().Text1)) << PlayDriver::Describe();
        play.Seconds(1);
        ASSERT_TRUE(play.ClickCaption(Ui(L"BtnAccept"))) << PlayDriver::Describe();
        play.Seconds(1);
        EXPECT_EQ(CQuestsData::Instance().GetAcceptedQuests().size(), acceptedBefore + 1);
        ASSERT_TRUE(play.ClickCaption(Ui(L"BtnQuests"))) << PlayDriver::Describe();
        play.Seconds(1);
    }

    static bool InView(const Core::THolder<CBaseUpgradeButton>& button) {
        const auto at = PlayDriver::PointOn(Core::THolder<Core::UI::CControlBase>(button));
        return button->IsVisible() && at && at->x >= 0 && at->y >= 0 && at->x < PlayDriver::WindowWidth &&
               at->y < PlayDriver::WindowHeight;
    }

    // A buy button the map has scrolled out of view: the eye shows the whole
    // mansion, and a press on the button's place there brings the map back
    // centred on it.
    void BringIntoView(const Core::THolder<CMainScreen>& mansion, const Core::THolder<CBaseUpgradeButton>& button) {
        const auto eye = PlayDriver::ControlsOf<Anims::CEyeButton>(mansion);
        ASSERT_EQ(eye.size(), 1u) << PlayDriver::Describe();
        ASSERT_TRUE(play.ClickOn(eye.front()));
        play.Seconds(1.5f);
        const auto at = PlayDriver::PointOn(Core::THolder<Core::UI::CControlBase>(button));
        ASSERT_TRUE(InView(button)) << "the eye view shows item " << button->Tag;
        play.Click(*at);
        play.Seconds(1.5f);
    }

    // Every stage the money affords bought, the cheapest design of each item.
    void BuyUpgrades() {
        for (int bought = 0; bought < 40 && !PlayDriver::Top<COutroScreen>(); ++bought) {
            Core::THolder<CMainScreen> mansion = PlayDriver::OnTop<CMainScreen>();
            if (!mansion) return;
            Core::THolder<CBaseUpgradeButton> button;
            for (const auto& each : mansion->GetUpgradeButtons())
                if (!button && each->IsAffordable()) button = each;
            if (!button) return;
            if (!InView(button)) { ASSERT_NO_FATAL_FAILURE(BringIntoView(mansion, button)); }
            const int item = button->Tag;
            ASSERT_TRUE(MansionByInput::BringIntoView(play, button)) << "item " << item << " stays out of view\n"
                                                                     << PlayDriver::Describe();
            ASSERT_TRUE(play.ClickOn(button)) << PlayDriver::Describe();
            play.Seconds(1);
            const auto stages = PlayDriver::ControlsOf<Anims::CUpgradeListButton>(PlayDriver::Top<CMainScreen>());
            ASSERT_FALSE(stages.empty()) << PlayDriver::Describe();
            ASSERT_TRUE(play.ClickOn(stages.front()));
            play.Seconds(2);
            ASSERT_TRUE(Player().UpgradeState(item));
            EXPECT_GE(*Player().UpgradeState(item), 1) << "item " << item;
            ReadTalks();
        }
    }

    // The catalog of an item the money does not reach: opened from its buy
    // button, its price and stages say so; a press beside it on the map
    // closes it.
    void LookAtACatalogOutOfReach(const Core::THolder<CMainScreen>& mansion) {
        Core::THolder<CBaseUpgradeButton> button;
        for (const auto& each : mansion->GetUpgradeButtons())
            if (!button && !each->IsAffordable()) button = each;
        if (!button) return;
        if (!InView(button)) { ASSERT_NO_FATAL_FAILURE(BringIntoView(mansion, button)); }
        ASSERT_TRUE(MansionByInput::BringIntoView(play, button)) << PlayDriver::Describe();
        ASSERT_TRUE(play.ClickOn(button)) << PlayDriver::Describe();
        play.Seconds(1);
        const Core::THolder<CUpgradePanel> panel = mansion->GetUpgradePanel();
        ASSERT_TRUE(panel) << PlayDriver::Describe();
        for (const auto& stage : PlayDriver::ControlsOf<Anims::CUpgradeListButton>(mansion))
            EXPECT_FALSE(stage->IsPurchasable());
        const Core::Rect at = panel->GetBounds();
        const float x = (at.minX + at.maxX) / 2, y = (at.minY + at.maxY) / 2;
        const Core::Vector2 beside[] = {{x, at.maxY + 30}, {x, at.minY - 30}, {at.minX - 30, y}, {at.maxX + 30, y}};
        for (const Core::Vector2& point : beside) {
            if (point.x < 10 || point.y < 10 || point.x > PlayDriver::WindowWidth - 10 ||
                point.y > PlayDriver::WindowHeight - 10 || mansion->IsMouseOverHud(point))
                continue;
            play.Click(point);
            play.Seconds(1);
            break;
        }
        EXPECT_FALSE(mansion->GetUpgradePanel()) << PlayDriver::Describe();
    }

    // The eye view, entered and left with the catalog open: the eye closes
    // the catalog and fades the HUD; a press where Play lay ends the view.
    void LookWithTheEye() {
        Core::THolder<CMainScreen> mansion = PlayDriver::OnTop<CMainScreen>();
        Core::THolder<CMainScreenUIController> hud = mansion->GetUIController();
        const auto settled = [&](std::int32_t state) { return hud->GetHudState() == state && !mansion->IsEyeToggleBusy(); };
        const std::optional<Core::Vector2> playAt =
            PlayDriver::PointOn(Core::THolder<Core::UI::CControlBase>(hud->GetPlayButton()));
        ASSERT_TRUE(playAt);
        ASSERT_TRUE(play.ClickOn(Core::THolder<Core::UI::CControlBase>(hud->GetEyeButton())));
        ASSERT_TRUE(play.Until([&] { return settled(CMainScreenUIController::HudHidden); }, 5));
        EXPECT_FALSE(mansion->GetUpgradePanel());
        play.Click(*playAt);
        ASSERT_TRUE(play.Until([&] { return settled(CMainScreenUIController::HudShown); }, 5));
        play.Seconds(1);
    }

    // The next stage of a bought item, bought from its catalog.
    void BuyNextStage(int item, bool eyeViewBetween) {
        const std::int16_t before = *Player().UpgradeState(item);
        ASSERT_NO_FATAL_FAILURE(MansionByInput::OpenCatalog(play, item));
        if (eyeViewBetween) {
            ASSERT_NO_FATAL_FAILURE(LookWithTheEye());
            ASSERT_NO_FATAL_FAILURE(MansionByInput::OpenCatalog(play, item));
        }
        Core::THolder<Anims::CUpgradeListButton> next;
        for (const auto& stage : PlayDriver::ControlsOf<Anims::CUpgradeListButton>(PlayDriver::Top<CMainScreen>()))
            if (stage->Tag == before + 1) next = stage;
        ASSERT_TRUE(next) << "item " << item << " stage " << before + 1 << "\n" << PlayDriver::Describe();
        ASSERT_TRUE(play.ClickOn(next));
        play.Seconds(2);
        ASSERT_EQ(*Player().UpgradeState(item), before + 1) << "item " << item;
        stagesBought[item].insert(before + 1);
        ReadTalks();
    }

    // Every stage in turn of the first three items bought, one stage per
    // item and visit: second stages right after a mini-game's reward, the
    // first one with the eye view between the catalog and the purchase.
    void BuyNextStages() {
        const int items = static_cast<int>(CPlayerProfile::kUpgradeStateCount);
        for (int item = 0; item < items && stagedItems.size() < 3; ++item)
            if (*Player().UpgradeState(item) == 1 && std::count(stagedItems.begin(), stagedItems.end(), item) == 0) {
                stagedItems.push_back(item);
                stagesBought[item].insert(1);  // through its buy button, as every first stage on this road
            }
        for (const int item : stagedItems) {
            const std::int16_t state = *Player().UpgradeState(item);
            if (state >= 3 || (state == 1 && !rewardTaken) || Player().Money < CUpgradePanel::ChangePrice ||
                !PlayDriver::OnTop<CMainScreen>())
                continue;
            CloseTips();
            if (state == 1) secondStageAfterReward = true;
            const bool eye = !eyeViewBetweenDone;
            ASSERT_NO_FATAL_FAILURE(BuyNextStage(item, eye));
            eyeViewBetweenDone = true;
        }
        rewardTaken = false;
    }

    int ItemsWithEveryStage() const {
        int count = 0;
        for (const auto& [item, stages] : stagesBought) count += stages.size() == 3 ? 1 : 0;
        return count;
    }

    int questsHandedIn = 0;
    // The mini-games won on the road, by game index.
    std::set<int32_t> gamesWon;
    // The puzzle moves of the road (the wanted items clicked are counted by WinLevel).
    int miniGameMoves = 0;
    // The stages bought by input, per item; the items whose every stage is bought in turn.
    std::map<int, std::set<int>> stagesBought;
    std::vector<int> stagedItems;
    bool rewardTaken = false, secondStageAfterReward = false, eyeViewBetweenDone = false;

    // Looks over the player's shoulder on both starts; the outro and the
    // credits then run to their ends unclicked, as for a player who reads them.
    PlayDriver::Onlooker* onlooker = nullptr;

    // A new player's road to the outro, its credits, and a second start that finds it all.
    void PlayTheRoad();

};

void PlayThroughTest::PlayTheRoad() {
    play.SetOnlooker(onlooker);
    // First start: the intro skipped, the welcome's name taken, the mansion.
    ASSERT_NO_FATAL_FAILURE(StartNewPlayer());
    EXPECT_EQ(Player().Name, PlayerName);
    // The first items on offer cost more than a new player has: a look at one's catalog.
    play.Seconds(1);
    CloseTips();
    ASSERT_NO_FATAL_FAILURE(LookAtACatalogOutOfReach(PlayDriver::Top<CMainScreen>()));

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
    // The rest of what the mansion offers: only once every open item is
    // bought does every level hide a catalog page.
    ASSERT_NO_FATAL_FAILURE(BuyUpgrades());
    EXPECT_EQ(CProfileManager::Instance().CountOpenUpgradeItems(), 0);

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
    AwaitInput(PlayDriver::Top<CMiniGameScreen>());
    const Core::THolder<CMiniGameCoreBase> memory = PlayDriver::Top<CMiniGameScreen>()->GetCore();
    ASSERT_TRUE(Core::HolderDynamicCast<CMemoryMiniGameCore>(memory)) << "the first mini-game is the memory game";
    ASSERT_TRUE(MiniGameWins::Win(play, memory));
    EXPECT_EQ(memory->GetState(), CMiniGameCoreBase::Won);
    gamesWon.insert(memory->GetGameIndex());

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

    // Day after day until the outro: the next level, what follows it, and at
    // the mansion the talks read, a complete quest handed in, another
    // accepted, and every stage the money affords bought.
    ASSERT_TRUE(play.ClickCaption(Ui(L"BtnQuests"))) << PlayDriver::Describe();
    play.Seconds(1);
    ASSERT_NO_FATAL_FAILURE(BuyUpgrades());
    int levels = 2;
    for (; levels < MostLevels && !PlayDriver::Top<COutroScreen>(); ++levels) {
        ASSERT_NO_FATAL_FAILURE(PlayNextLevel()) << "level " << levels + 1;
        ASSERT_NO_FATAL_FAILURE(ReturnToMansion()) << "level " << levels + 1;
        ReadTalks();
        ASSERT_NO_FATAL_FAILURE(HandInCompleteQuests());
        ASSERT_NO_FATAL_FAILURE(AcceptOfferedQuest());
        ASSERT_NO_FATAL_FAILURE(BuyNextStages());
        ASSERT_NO_FATAL_FAILURE(BuyUpgrades());
        play.Seconds(3);  // the outro comes 2 seconds after the last item's first stage
    }
    ASSERT_TRUE(PlayDriver::Top<COutroScreen>()) << "after " << levels << " levels\n" << PlayDriver::Describe();
    EXPECT_LE(levels, RoadLevels);
    // A newcomer by sight takes longer than this player: the game's own time
    // (what the waits here let move) and, for each action, the time to see
    // where it goes.
    const int otherActions = play.Actions() - itemClicks - miniGameMoves;
    const float newcomerSeconds = engine.GetTime() + static_cast<float>(itemClicks) * SecondsToFindAnItem +
                                  static_cast<float>(miniGameMoves) * SecondsToThinkOfAMove +
                                  static_cast<float>(otherActions) * SecondsToFindAControl;
    const std::string road = std::to_string(levels) + " levels, " + std::to_string(static_cast<int>(engine.GetTime() / 60)) +
                             " minutes of game time, " + std::to_string(itemClicks) + " items found, " +
                             std::to_string(miniGameMoves) + " puzzle moves, " + std::to_string(otherActions) +
                             " other clicks: about " + std::to_string(static_cast<int>(newcomerSeconds / 60)) +
                             " minutes for a newcomer";
    RecordProperty("Road", road);
    // Long frames stretch every short wait to a whole frame, so only the
    // normal run's game time is a player's.
    if (play.GetPace().IsNormal()) {
        EXPECT_LE(newcomerSeconds, TwoHours) << road;
    }
    EXPECT_TRUE(CProfileManager::Instance().AllUpgradeItemsBought());
    EXPECT_GE(ItemsWithEveryStage(), 3);
    EXPECT_TRUE(secondStageAfterReward);
    EXPECT_TRUE(eyeViewBetweenDone);
    EXPECT_GE(questsHandedIn, 2);
    // The road met every one of the twenty mini-games, and won each by input.
    EXPECT_EQ(gamesWon.size(), CGameData::Instance().Lists.MiniGameList.size());
    // Bill's talks came with the upgrades bought: the mansion holds one for every third item.
    int conversations = 0;
    for (int third = 0; third <= 10; ++third)
        conversations += WasStoryDialogSeen(Core::Format(L"Conversation{0}", third), true) ? 1 : 0;
    EXPECT_GE(conversations, 3);
    EXPECT_GT(Player().OpenedRooms.size(), 1u);

    if (onlooker) {
        // The outro's pictures and the credits, each to its end: then the mansion.
        ASSERT_TRUE(Reach<CCreditsScreen>(300)) << PlayDriver::Describe();
        ASSERT_TRUE(Reach<CMainScreen>(120)) << PlayDriver::Describe();
    } else {
        // The outro's pictures, clicked on; the credits, clicked away, lead to the mansion.
        ASSERT_TRUE(play.Until(
            [&] {
                if (PlayDriver::Top<CCreditsScreen>()) return true;
                play.Click({512, 384});
                play.Seconds(0.5f);
                return false;
            },
            120))
            << PlayDriver::Describe();
        play.Seconds(2);
        play.Click({512, 384});
        ASSERT_TRUE(Reach<CMainScreen>(20)) << PlayDriver::Describe();
    }
    ReadTalks();

    // The window's close button asks first; Yes ends the game, which saves.
    engine.FireExitRequest();
    ASSERT_TRUE(App().GetExitDialog());
    ASSERT_TRUE(play.ClickCaption(Core::GetText(L"BtnYes", L"UI"))) << PlayDriver::Describe();
    EXPECT_TRUE(play.Until([] { return ScreenCount() == 0; }, 5));
    App().Shutdown();
    // Read after the end: a sale still showing at the market is paid as the mansion goes.
    const float money = Player().Money;
    const std::vector<std::int16_t> upgrades = Player().UpgradeStates[CPlayerProfile::kUpgradeStateList];
    const int32_t levelsCompleted = Player().RegularLevelsCompleted;
    const std::vector<std::string> rooms = Player().OpenedRooms;
    std::vector<int32_t> questsAccepted;
    for (const CQuestInfo& each : CQuestsData::Instance().GetAcceptedQuests()) questsAccepted.push_back(each.Index);

    // The second start finds the player and the progress.
    ResetShell();
    Platform::HeadlessEngine second;
    PlayDriver again{second, sound, play.GetPace()};
    again.SetOnlooker(onlooker);
    SetEngineStates(second);
    ASSERT_TRUE(App().Init(&second));
    ASSERT_TRUE(again.Until([] { return bool(PlayDriver::Top<CMainMenuScreen>()); }, 20)) << PlayDriver::Describe();
    EXPECT_EQ(Player().Name, PlayerName);
    EXPECT_EQ(Player().Money, money);
    EXPECT_EQ(Player().RegularLevelsCompleted, levelsCompleted);
    EXPECT_EQ(Player().UpgradeStates[CPlayerProfile::kUpgradeStateList], upgrades);
    EXPECT_EQ(Player().OpenedRooms, rooms);
    EXPECT_TRUE(Player().OutroReached);
    std::vector<int32_t> questsAgain;
    for (const CQuestInfo& each : CQuestsData::Instance().GetAcceptedQuests()) questsAgain.push_back(each.Index);
    EXPECT_EQ(questsAgain, questsAccepted);
    // The menu greets the player by name; its play button leads to the mansion.
    again.Seconds(2);
    const std::wstring greeting = Core::Format(Core::GetText(L"GreatingsText", L"UI"), PlayerName);
    EXPECT_TRUE(PlayDriver::ControlWithCaption(greeting)) << PlayDriver::Describe();
    const auto playButtons = PlayDriver::ControlsOf<Anims::CTelegraphButton3>(PlayDriver::Top<CMainMenuScreen>());
    ASSERT_EQ(playButtons.size(), 1u) << PlayDriver::Describe();
    ASSERT_TRUE(again.ClickOn(playButtons.front()));
    EXPECT_TRUE(again.Until([] { return bool(PlayDriver::Top<CMainScreen>()); }, 20)) << PlayDriver::Describe();
    App().Shutdown();

    // The road read every file it looked for: none named missing or damaged
    // on the debug sink or in either start's log (a note of pictures without
    // a cut log would be no fault), and every sound asked for is there.
    std::vector<std::string> written = debug.Messages();
    written.insert(written.end(), engine.LogLines().begin(), engine.LogLines().end());
    written.insert(written.end(), second.LogLines().begin(), second.LogLines().end());
    for (const std::string& line : written)
        for (const char* fault : {"cannot be read", "not found", "Damaged", "not loaded", "cannot open"})
            EXPECT_EQ(line.find(fault), std::string::npos) << line;
    for (const std::string& file : sound.LoadedPaths()) EXPECT_TRUE(Platform::FindPath(file)) << file;
}

TEST_F(PlayThroughTest, ANewPlayerPlaysTheRoadAndFindsItAgainOnTheSecondStart) { PlayTheRoad(); }

// The drawn survey taken along the road (RoadSurvey.h): at every state of
// the screens the player presses on and at those the road watches, what a
// player must read and use shows readably on the drawn pixels.
TEST_F(PlayThroughTest, WhatTheRoadShowsReadsOnTheDrawnPicture) {
    RoadSurvey survey;
    onlooker = &survey;
    PlayTheRoad();
    RecordProperty("States", static_cast<int>(survey.States().size()));
    std::string offences;
    for (const std::string& offence : survey.Offences()) offences += offence + "\n";
    EXPECT_TRUE(survey.Offences().empty()) << survey.Offences().size() << " offences:\n" << offences;
    // The states the road meets later, each surveyed.
    const auto met = [&](std::initializer_list<const char*> words) {
        return std::count_if(survey.States().begin(), survey.States().end(), [&](const std::string& state) {
            return std::all_of(words.begin(), words.end(),
                               [&](const char* word) { return state.find(word) != std::string::npos; });
        });
    };
    EXPECT_GE(met({"the rooms map with 3 rooms open"}), 1);
    EXPECT_GE(met({"the rooms map", "pop-up"}), 1) << "a room opening";
    EXPECT_GE(met({"the statistics", "with the tip"}), 1);
    EXPECT_GE(met({"the mansion", "a quest to hand in"}), 1);
    EXPECT_GE(met({"the mansion with the catalog of"}), 31) << "every item's catalog where the map glides it";
    EXPECT_GE(met({"the mansion with the catalog of", "out of reach"}), 1);
    EXPECT_GE(met({"the mansion with its quests with the pop-up \"+"}), 1) << "a quest handed in, its reward rising";
    EXPECT_GE(met({"the level in", "with the pop-up"}), 1) << "a bonus in a level";
    EXPECT_GE(met({"with its catalog page"}), 1);
    EXPECT_GE(met({"the catalog page's dialog"}), 1);
    EXPECT_EQ(met({"the credits after"}), 5);
    EXPECT_GE(met({"the outro page"}), 16);
    EXPECT_GE(met({"the mini-game", "at its end"}), static_cast<long>(CGameData::Instance().Lists.MiniGameList.size()));
    EXPECT_GE(met({"the mini-game Minigame_Trivia with", "to press"}), 1) << "Trivia's Next with an answer ticked";
    std::string states;
    for (const std::string& state : survey.States()) states += state + "\n";
    if (::testing::Test::HasFailure()) std::cout << "States surveyed:\n" << states;
}

// Frames of 0.3 s, as a slow renderer under load draws them: every panel
// and dialog is still whole before it takes input.
TEST_F(PlayThroughTest, TheRoadPlaysTheSameAtThreeTenthsOfASecondAFrame) {
    play.SetFrameTime(0.3f);
    PlayTheRoad();
}

// Frames of 0.45 s, a time that the parts of the timelines are no whole
// number of: a frame that ends a control's look or a panel's opening runs
// past its end, and what is drawn must still be the state it ends in.
TEST_F(PlayThroughTest, TheRoadPlaysTheSameAtFramesThatOvershootTheLooks) {
    play.SetFrameTime(0.45f);
    PlayTheRoad();
}

// Frames of their own time each, from 1/60 to 0.5 s, as a machine under a
// changing load draws them; the sequence is the same on every run.
TEST_F(PlayThroughTest, TheRoadPlaysTheSameWhenEveryFrameTakesItsOwnTime) {
    play.SetVariedFrameTimes(PlayDriver::NormalFrameTime, 0.5f, 12345);
    PlayTheRoad();
}

}  // namespace
