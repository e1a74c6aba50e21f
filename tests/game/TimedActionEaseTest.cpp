// The timed moves of the game, each read from the action its owner starts:
// how long it lasts and whether it eases in and out or runs linearly in
// time. One row per move, set off the way the game sets it off.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "anims/menus/Telegraph.h"
#include "core/paths/FlyAction.h"
#include "core/UI/CreateScreen.h"
#include "core/Xml/AnimFromXML2.h"
#include "game/transitions/RubberEffect.h"
#include "hub/MainScreen.h"
#include "hub/MapScreen.h"
#include "ispy/ISpyBoard.h"
#include "ispy/LevelScene.h"
#include "ispy/strategies/ClickPenaltyStrategy.h"
#include "ispy/strategies/CollectItemStrategy.h"
#include "ispy/strategies/RainbowFishStrategy.h"
#include "minigames/light/LightPuzzleMiniGameCore.h"
#include "minigames/party/PartyChip.h"
#include "platform/Random.h"
#include "screens/TestScreen.h"
#include "support/LevelFiles.h"
#include "support/MiniGameHost.h"
#include "tests/screens/ScreenTest.h"

namespace {

using Core::THolder;
using Core::Vector2;

// One fly action reduced to its duration and whether it eases, so expected rows can be written as
// plain values.
struct Flight {
    float seconds;
    bool smooth;
    // Durations within 1e-4 count as equal, so computed lengths such as 0.198 match the literals
    // in the rows.
    bool operator==(const Flight& o) const { return std::abs(seconds - o.seconds) < 1e-4f && smooth == o.smooth; }
    // Orders by exact seconds, then linear before eased (false < true). So {2.0, false} sorts
    // ahead of {2.0, true}, as the padlock row lists them.
    bool operator<(const Flight& o) const { return seconds != o.seconds ? seconds < o.seconds : smooth < o.smooth; }
};

// Lets gtest print a mismatch as "0.5s linear" instead of raw bytes.
void PrintTo(const Flight& f, std::ostream* out) { *out << f.seconds << (f.smooth ? "s eased" : "s linear"); }

// The flights of the node among the actions and everything chained behind them.
void CollectFlights(const Core::CActionBase::ActionList& actions, const Core::CTransformParent* node,
                    std::vector<Flight>& found) {
    for (const THolder<Core::CActionBase>& action : actions) {
        // Only fly actions that move this exact node count. Flights of other nodes in the same
        // worker are ignored.
        if (const auto* fly = dynamic_cast<const Core::CFlyAction*>(action.Get()); fly && fly->GetNode().Get() == node)
            found.push_back({fly->GetDuration(), fly->IsSmooth()});
        // Recurses into every action's chain, whether or not it matched, so flights queued behind
        // waits or other actions are found too.
        CollectFlights(action->GetNextActions(), node, found);
    }
}

std::vector<Flight> FlightsOf(const Core::CActionWorker& worker, const Core::CTransformParent* node) {
    std::vector<Flight> found;
    CollectFlights(worker.GetActions(), node, found);
    // Sorting makes the result independent of the order in which the code under test queued its
    // actions.
    std::sort(found.begin(), found.end());
    return found;
}

// All rows run inside one test, so SetUp runs once. Profile and game-data changes made by a row
// stay in place for every later row.
class TimedActionEaseTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        MakePlayer();
        // The base profile: tutorial on, one opened room and one stage. The padlock row widens it
        // to two stages.
        Player().ShowTutorial = true;
        Player().OpenedRooms = {"Entryway_1_1"};
        Stages({{"Entryway_1_1"}});
    }
    void TearDown() override {
        // The last level row's board is shut down before the screen fixture tears down.
        EndLevel();
        // Empties the random script that the light puzzle and rainbow fish rows fill.
        Platform::ScriptRandom({});
        ScreenTest::TearDown();
    }
    void EndLevel() {
        // Does nothing when no level was started, so both StartLevel and TearDown can call it
        // unconditionally.
        if (!board) return;
        board->Shutdown();
        // The scene is destroyed only when the board holds one.
        if (board->GetScene()) board->GetScene()->Destroy();
        board = nullptr;
    }
    static CPlayerProfile& Player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    static void Stages(const std::vector<std::vector<std::string>>& stages) {
        auto& list = CProfileManager::Instance().GetStages();
        // Replaces the stage list rather than appending to it. Each inner vector becomes one stage
        // of room names.
        list.clear();
        for (const auto& names : stages) list.emplace_back(names.begin(), names.end());
    }

    // A level of two items in a content root of its own, played by the rules.
    void StartLevel(const std::vector<THolder<ISpy::CBoardStrategyBase>>& rules) {
        // Each level row gets a fresh board; the previous one is shut down first.
        EndLevel();
        // The same TempDir serves every level row, so the content root is pointed there again and
        // the files below are rewritten.
        levelRoot.emplace(levelDir.Path());
        TestSupport::LevelFiles files(levelDir);
        // Two objects. Only the vase also carries the GameObject class, and it is the one the
        // collect row finds by name.
        files.WriteScene({{"i_vase_a1_p1", 5, 196, 296}, {"plain", 5, 700, 500}});
        files.WriteData({{"i_vase_a1_p1", {"ClickableObject", "GameObject"}}, {"plain", {"ClickableObject"}}},
                        "Background=\"TestAnim\"");
        files.WriteLevel("LevelType=\"LT_RegularLevel\"");
        board = THolder<ISpy::CISpyBoard>(
            new ISpy::CISpyBoard(TestSupport::LevelFiles::DataFile, TestSupport::LevelFiles::LevelFile));
        // Strategies are attached before Start, so they are present when the scene is loaded.
        for (const auto& rule : rules) board->AddStrategy(rule);
        board->Start(Core::Xml::LoadScene<CISpyGameObject>(TestSupport::LevelFiles::SceneFile,
                                                           TestSupport::LevelFiles::DataFile, false, 1));
        // The rows act on a board already in the playing state.
        board->SetState(ISpy::BS_Playing);
    }

    TestSupport::TempDir levelDir;
    // Optional, so the content root is redirected only once a level row runs.
    std::optional<TestSupport::ContentRootScope> levelRoot;
    THolder<ISpy::CISpyBoard> board;
};

TEST_F(TimedActionEaseTest, EachMoveHasTheEaseAndLengthOfItsKind) {
    // move labels the failure trace, setOff runs the action and returns its flights, and expected
    // is compared with operator==.
    const struct Row {
        const char* move;
        std::function<std::vector<Flight>()> setOff;
        std::vector<Flight> expected;
    } rows[] = {
        {"the main menu's telegraph handle turns linearly",
         [] {
             THolder<Anims::CTelegraphAnim> telegraph = Anims::CTelegraphAnim::Create();
             telegraph->Init();
             // The fifth button, clicked with a synthetic click at the origin.
             auto button = Core::HolderDynamicCast<Core::UI::CControlBase>(telegraph->GetButtons().at(4));
             button->GetClickEvent().Invoke(button, Vector2(0, 0), 1);
             // Flights are read before the telegraph is destroyed.
             auto flights = FlightsOf(*telegraph, telegraph->GetHandle().Get());
             telegraph->Destroy();
             return flights;
         },
         {{0.5f, false}}},
        {"the rooms map zooms into the room, scale and glide eased",
         [] {
             THolder<CMapScreen> map = Core::UI::CreateScreen<CMapScreen>();
             // A null sender is passed; only the map animation's flights are read.
             map->OnPlayClicked(nullptr, Vector2(0, 0), 0);
             return FlightsOf(*map, map->GetMapAnim().Get());
         },
         {{3.0f, true}, {3.0f, true}}},
        {"an opened room's padlock turns eased and falls linearly",
         [] {
             // Profile progress and data set so the map builds a lock group for the second stage.
             // These values remain for the rows after this one.
             Player().LevelsPlayed = 1;
             Player().RegularLevelsCompleted = 1;
             Player().PlayedScenes = {"Entryway_1_1"};
             Player().Gems = 20;
             Stages({{"Entryway_1_1"}, {"Kitchen_1_1"}});
             CGameData::Instance().Lists.LocationThresholds = {{0, "Kitchen", 20}};
             THolder<CMapScreen> map = Core::UI::CreateScreen<CMapScreen>();
             const auto& groups = map->GetLockGroups();
             // If no lock group is built, the row yields no flights and fails the comparison
             // instead of throwing from at().
             if (groups.empty() || groups.at(0).empty()) return std::vector<Flight>();
             return FlightsOf(*map, groups.at(0).front()->GetLock().Get());
         },
         {{2.0f, false}, {2.0f, true}}},
        {"the eye view zooms and glides the mansion's map eased",
         [] {
             THolder<CMainScreen> mansion = Core::UI::CreateScreen<CMainScreen>();
             mansion->OnEyeClicked(nullptr, Vector2(0, 0), 0);
             return FlightsOf(*mansion, mansion->GetMapLayer().Get());
         },
         {{1.0f, true}, {1.0f, true}}},
        {"the mansion's map glides to an item eased",
         [] {
             THolder<CMainScreen> mansion = Core::UI::CreateScreen<CMainScreen>();
             mansion->ScrollMapTo(100, 50, CMainScreen::ItemGlideSeconds);
             return FlightsOf(*mansion, mansion->GetMapLayer().Get());
         },
         {{0.5f, true}}},
        {"the effect test screen's fish tilts and swims eased",
         [] {
             THolder<CTestScreen> screen = Core::UI::CreateScreen<CTestScreen>();
             // The two 1.5 s tilts together span the 3 s swim.
             screen->MoveFishTo(Vector2(812, 384));  // 300 pixels: the shortest swim, 3 s
             return FlightsOf(*screen, screen->GetFish().Get());
         },
         {{1.5f, true}, {1.5f, true}, {3.0f, true}}},
        {"a party chip's shadow lifts and drops eased",
         [] {
             THolder<CPartyChip> chip(new CPartyChip(0));
             chip->LiftShadow();
             // Lift and drop are each read as a separate 0.2 s eased flight on the shadow.
             chip->DropShadow();
             return FlightsOf(*chip, chip->GetShadow().Get());
         },
         {{0.2f, true}, {0.2f, true}}},
        {"the light puzzle's mirrors turn eased",
         [] {
             CLightPuzzleLevelInfo level;
             level.Board.StartPosition = {true, 112, 384};
             level.Board.RayDirection = {true, 1, 0};
             level.Board.EndPosition = {true, 912, 184};
             // The single mirror at (512, 384) lies on the ray from (112, 384) heading along +x.
             level.Board.Mirrors = {{true, 512, 384}};
             CGameData::Instance().MiniGameTables.LightPuzzle = {level};
             Platform::ScriptRandom({8192});
             THolder<TestSupport::MiniGameHostScreen> host =
                 Core::UI::CreateScreen<TestSupport::MiniGameHostScreen>();
             THolder<CLightPuzzleMiniGameCore> light(new CLightPuzzleMiniGameCore(0));
             host->StartCore(light);
             const auto& mirror = light->GetMirrors().at(0);
             // Flights from the start are kept first; the click's flights are appended unsorted,
             // which matches here because all three entries are equal.
             std::vector<Flight> flights = FlightsOf(*light, mirror->GetPicture().Get());  // its first turn
             const Core::Rect on = mirror->GetPicture()->GetBounds();
             // Clicks the centre of the mirror picture's bounds.
             light->OnClick(Vector2((on.minX + on.maxX) / 2, (on.minY + on.maxY) / 2));
             for (const Flight& f : FlightsOf(*light, mirror->GetPicture().Get())) flights.push_back(f);
             // Drops the host's hold on the core before the row returns.
             host->core = nullptr;
             return flights;
         },
         {{0.4f, true}, {0.4f, true}, {0.4f, true}}},
        {"a dialog's rubber pop-in fades and swells eased",
         [] {
             THolder<ScreensTest::Opener> screen = Core::UI::CreateScreen<ScreensTest::Opener>();
             // 0.198 and 0.402 add up to the 0.6 passed here, and 0.3 is half of it. The tolerant
             // equality absorbs float error in these products.
             THolder<CRubberEffect> rubber = CRubberEffect::Create(false, true, 0.6f, false);
             rubber->PlayIn(screen);
             return FlightsOf(*rubber, screen.Get());
         },
         {{0.198f, true}, {0.3f, true}, {0.402f, true}}},
        {"a collected item fades eased",
         [this] {
             THolder<ISpy::CCollectItemStrategy> collect(new ISpy::CCollectItemStrategy);
             StartLevel({collect});
             THolder<CISpyGameObject> vase = board->FindObjectByName("i_vase_a1_p1");
             collect->OnItemFound(vase);
             return FlightsOf(*board, vase.Get());
         },
         {{1.0f, true}}},
        {"the click penalty's figure spirals linearly while it drifts eased",
         [this] {
             THolder<ISpy::CClickPenaltyStrategy> penalty(new ISpy::CClickPenaltyStrategy);
             StartLevel({penalty});
             penalty->StartPenalty();
             // Mover and figure lists are concatenated without re-sorting, so the expected row
             // lists the mover's eased 4 s before the figure's linear 4 s.
             std::vector<Flight> flights = FlightsOf(*board, penalty->GetMover().Get());
             for (const Flight& f : FlightsOf(*board, penalty->GetFigure().Get())) flights.push_back(f);
             return flights;
         },
         {{4.0f, true}, {4.0f, false}}},
        {"the rainbow fish tilts eased and swims linearly",
         [this] {
             // The flipbook frames go into the level folder, which StartLevel then makes the
             // content root that the ".\\fish\\Fish_" prefix is read from.
             std::filesystem::create_directories(levelDir.Path() / "fish");
             for (const char* frame : {"Fish_1.png", "Fish_2.png"})
                 std::filesystem::copy_file(TestSupport::FixturesDir() / "flipbook" / frame,
                                            levelDir.Path() / "fish" / frame);
             CRainbowFishInfo record;
             record.Animation = ".\\fish\\Fish_";
             record.Name = "Test_Rainbow";
             record.Start = {true, -100, 300};
             record.End = {true, 1100, 300};
             record.Spread = {true, 0, 0};
             record.Scale = 1;
             record.Layer = 50;
             CGameData::Instance().RainbowFish["Test_Rainbow"] = record;
             // Set again here so the row does not depend on the padlock row having set it earlier.
             Player().RegularLevelsCompleted = 1;
             THolder<ISpy::CRainbowFishStrategy> fish(new ISpy::CRainbowFishStrategy("Test"));
             StartLevel({fish});
             // Scripted before SpawnFish so the spawn is repeatable.
             Platform::ScriptRandom({0, 0, 0, 0, 0, 0});
             fish->SpawnFish();
             // No fish means no flights, and the comparison fails.
             if (!fish->GetFish()) return std::vector<Flight>();
             // 500 pixels at 0.01 s each.
             const Vector2 target = fish->GetFish()->GetPosition() + Vector2(300, -400);
             // The returned swim is searched on its own, as well as the effects worker's actions.
             THolder<Core::CActionBase> swim = fish->StartSwim(target, 2.0f, 0.01f);
             std::vector<Flight> flights = FlightsOf(board->GetEffectsWorker(), fish->GetFish().Get());
             Core::CActionBase::ActionList moves{swim};
             CollectFlights(moves, fish->GetFish().Get(), flights);
             // Re-sorted because two sources were merged.
             std::sort(flights.begin(), flights.end());
             return flights;
         },
         // A quarter of the swim to tilt, a quarter back.
         {{1.25f, true}, {1.25f, true}, {5.0f, false}}},
    };
    for (const Row& row : rows) {
        // Failures name the row that produced them.
        SCOPED_TRACE(row.move);
        EXPECT_EQ(row.setOff(), row.expected);
    }
}

}  // namespace
