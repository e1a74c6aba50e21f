/*
 * Drives a CISpyBoard through the BoardTest fixture. The fixture writes the level and data files,
 * builds the board and starts it with recorder strategies that log their calls and deliveries into
 * one shared log. The tests cover how level attributes and the player's progress shape the board's
 * answers, and how a broken level file or a removed data file stops construction. They also check
 * the order in which events reach subscribers, how locks and the won state pause parts of each
 * Update, the lock and state change events, click routing, the root Start builds, Shutdown, and
 * how objects are looked up, picked and removed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "core/actions/ActionBase.h"
#include "support/Box.h"

using namespace ISpy;
using IspyTest::BoardTest;
using IspyTest::Log;
using IspyTest::Recorder;
using TestSupport::LevelFiles;

namespace {

// Counts the worker passes that reach it.
class CountingAction : public Core::CActionBase {
public:
    // Holds a reference to the caller's counter, so that counter must outlive every worker pass
    // that can still run this action.
    explicit CountingAction(int& updates) : m_updates(updates) {}
    // Each Update the worker makes adds one, so a test can read how many passes reached the action
    // in a frame; the frame time is ignored.
    void Update(const float&) override { ++m_updates; }

private:
    int& m_updates;
};

// Wraps a new CountingAction in the holder type that RunAction takes on the board and on its help
// and effects workers.
Core::THolder<Core::CActionBase> Counting(int& updates) { return Core::THolder<Core::CActionBase>(new CountingAction(updates)); }

class ISpyBoardTest : public BoardTest {};

// Each case rewrites the level file and rebuilds the board; LT_Bonus and an absent LevelType both
// read back as 0, the same as a regular level.
TEST_F(ISpyBoardTest, TheLevelFilesAnswerTheLevelsQuestions) {
    struct Case {
        const char* attributes;
        int type;
    } cases[] = {{"LevelType=\"LT_RegularLevel\"", 0}, {"LevelType=\"LT_SpecialTaskLevel\"", 1},
                 {"LevelType=\"LT_Shop\"", 3},         {"LevelType=\"LT_Bonus\"", 0},
                 {"", 0}};
    for (const auto& c : cases) {
        files.WriteLevel(c.attributes);
        MakeBoard();
        EXPECT_EQ(board->GetLevelType(), c.type) << c.attributes;
    }
    // The background comes from the data file: the default test data gives TestAnim, and after
    // WriteData with no entries the board reports an empty string.
    EXPECT_EQ(board->GetBackground(), "TestAnim");
    files.WriteData({});
    MakeBoard();
    EXPECT_EQ(board->GetBackground(), "");

    struct Cards {
        int completed, cards;
    } counts[] = {{0, 10}, {1, 15}, {39, 15}, {40, 20}, {400, 20}};
    // The card count reads RegularLevelsCompleted at call time, with no rebuild: 0 gives 10, 1
    // through 39 give 15, and 40 and above give 20.
    for (const auto& c : counts) {
        Player().RegularLevelsCompleted = c.completed;
        EXPECT_EQ(board->GetItemsCount(), c.cards) << c.completed;
    }
}

TEST_F(ISpyBoardTest, AMissingOrMalformedLevelFileMakesNoBoard) {
    // An unclosed Level element makes the level file unparsable, and the exception text must name
    // that file.
    files.Write(LevelFiles::LevelFile, "<Level LevelType=\"LT_Shop\">");
    try {
        MakeBoard();
        FAIL() << "no exception";
    } catch (const Core::Xml::CXmlException& e) {
        EXPECT_NE(std::string(e.what()).find("Test_1_1.xml"), std::string::npos) << e.what();
    }
    // Removing the data file also stops construction, with the same exception type.
    files.Remove(LevelFiles::DataFile);
    EXPECT_THROW(MakeBoard(), Core::Xml::CXmlException);
}

TEST_F(ISpyBoardTest, AnEventReachesItsSubscribersInOrderThenTheWildcardOnes) {
    files.WriteScene({{"i_vase_a1_p1"}});
    // Each recorder logs its name and the delivered code, plus the object name when the data
    // carries one; w subscribes to BE_Any, which makes it a wildcard subscriber.
    auto a = Recorder("A", {BE_ItemClicked}, log);
    auto b = Recorder("B", {BE_ItemClicked}, log);
    auto w = Recorder("W", {BE_Any}, log);
    auto c = Recorder("C", {BE_WrongClick, BE_ItemClicked}, log);
    // Start order is a, w, b, c: subscribers to a code hear it in that order with w skipped, and w
    // hears it last.
    StartLevel({a, w, b, c});
    // Starting logs init and subscription lines, so the log is cleared before only deliveries are
    // compared.
    log.clear();

    board->SendEvent(BE_ItemClicked, CBoardValueData(Object("i_vase_a1_p1")));
    EXPECT_EQ(log, (Log{"A 4 i_vase_a1_p1", "B 4 i_vase_a1_p1", "C 4 i_vase_a1_p1", "W 4 i_vase_a1_p1"}));

    // What A sends is delivered whole, its subscribers then W, before B hears the outer event.
    log.clear();
    // A send from inside a handler: the inner BE_WrongClick finishes its whole delivery, C then W,
    // before the outer loop moves on to B.
    a->react = [this](int code, const CBoardValueData&) {
        if (code == BE_ItemClicked) board->SendEvent(BE_WrongClick, CBoardValueData());
    };
    board->SendEvent(BE_ItemClicked, CBoardValueData());
    EXPECT_EQ(log, (Log{"A 4", "C 9", "W 9", "B 4", "C 4", "W 4"}));

    // A code nobody subscribed to reaches only the wildcard subscribers.
    log.clear();
    board->SendEvent(BE_TimeOut, CBoardValueData());
    EXPECT_EQ(log, (Log{"W 17"}));
}

TEST_F(ISpyBoardTest, AStrategyThatDeclinesIsDroppedAndTheLaterOnesStillStart) {
    // The false argument makes F decline its start: it gets init and detach, while X and Y still
    // get init and their subscriptions.
    auto x = Recorder("X", {BE_ItemClicked}, log);
    auto f = Recorder("F", {BE_ItemClicked, BE_Any}, log, false);
    auto y = Recorder("Y", {BE_ItemClicked}, log);
    StartLevel({x, f, y});
    EXPECT_EQ(log, (Log{"X init", "X events", "F init", "F detach", "Y init", "Y events"}));
    // Only the two accepted strategies stay in the list, yet F still points at the board.
    EXPECT_EQ(board->GetStrategies().size(), 2u);
    EXPECT_EQ(f->GetBoard(), board.Get());

    log.clear();
    // Neither events nor updates reach F after it is dropped, although it also subscribed to
    // BE_Any.
    board->SendEvent(BE_ItemClicked, CBoardValueData());
    board->Update(0.1f);
    EXPECT_EQ(log, (Log{"X 4", "Y 4", "X update", "Y update"}));
}

TEST_F(ISpyBoardTest, LocksPauseTheirPartsOfTheFrame) {
    // One wildcard recorder; its update lines make the fourth number of each frame.
    StartLevel({Recorder("S", {BE_Any}, log)});
    int main = 0, help = 0, effects = 0;
    board->RunAction(Counting(main));
    board->GetHelpWorker().RunAction(Counting(help));
    board->GetEffectsWorker().RunAction(Counting(effects));
    // Passes of the three workers and strategy updates in one frame.
    auto frame = [&] {
        main = help = effects = 0;
        log.clear();
        board->Update(0.1f);
        return std::vector<int>{main, help, effects, static_cast<int>(log.size())};
    };

    EXPECT_EQ(frame(), (std::vector<int>{1, 1, 1, 1}));
    // BL_Strategies stops only the strategy updates; all three workers still run.
    board->AddLock(BL_Strategies);
    EXPECT_EQ(frame(), (std::vector<int>{1, 1, 1, 0}));
    log.clear();
    board->SendEvent(BE_ItemClicked, CBoardValueData());  // events still arrive
    EXPECT_EQ(log, (Log{"S 4"}));
    board->RemoveLock(BL_Strategies);
    // Each lock pauses its own part: BL_Effects pauses the effects worker and BL_MainWorker the
    // main one; none of the locks used here stops the help worker.
    board->AddLock(BL_Effects);
    EXPECT_EQ(frame(), (std::vector<int>{1, 1, 0, 1}));
    board->AddLock(BL_MainWorker);
    EXPECT_EQ(frame(), (std::vector<int>{0, 1, 0, 1}));
    board->RemoveLock(BL_Effects);
    board->RemoveLock(BL_MainWorker);
    EXPECT_EQ(frame(), (std::vector<int>{1, 1, 1, 1}));

    // After the level's end no strategy is updated; events are still delivered.
    board->SetState(BS_Won);
    // With BS_Won set and no lock held, the workers keep running but the strategy update count
    // drops to 0.
    EXPECT_EQ(frame(), (std::vector<int>{1, 1, 1, 0}));
    board->SendEvent(BE_LevelComplete, CBoardValueData());
    EXPECT_EQ(log, (Log{"S 16"}));
}

TEST_F(ISpyBoardTest, LocksAreHeldAsAListOfValuesAndEveryChangeIsTold) {
    // The board is built but not started, so no strategy touches the locks.
    MakeBoard();
    std::vector<int> masks;
    struct Listener {
        std::vector<int>* masks;
        // Records the mask at each notification, so the vector holds the mask after every AddLock
        // and RemoveLock in turn.
        void OnLock(CISpyBoard* changed) { masks->push_back(changed->GetLockMask()); }
    } listener{&masks};
    board->GetLockChangedEvent().Add(Core::MakeDelegate(&listener, &Listener::OnLock));

    // The mask is the OR of the held entries: two BL_BoardInput entries report 4 twice, and one
    // RemoveLock takes both out, giving 0.
    board->AddLock(BL_BoardInput);
    board->AddLock(BL_BoardInput);
    board->RemoveLock(BL_BoardInput);  // every equal entry goes
    EXPECT_FALSE(board->IsLocked(BL_BoardInput));
    // The masks show that BL_LevelWon alone gives 36, which contains BL_BoardInput's 4, so once
    // the BL_BoardInput entry is removed IsLocked(BL_BoardInput) is still true.
    board->AddLock(BL_LevelWon);
    board->AddLock(BL_BoardInput);
    board->RemoveLock(BL_BoardInput);
    EXPECT_TRUE(board->IsLocked(BL_BoardInput));  // from 36
    board->RemoveLock(BL_LevelWon);
    // BL_Buttons gives 32, part of 36, yet IsLocked(BL_LevelWon) is false under mask 32, so
    // IsLocked needs every bit of the lock it is asked about.
    board->AddLock(BL_Buttons);
    EXPECT_FALSE(board->IsLocked(BL_LevelWon));
    EXPECT_TRUE(board->IsLocked(BL_Buttons));
    board->RemoveLock(BL_Effects);  // not held: still told
    EXPECT_EQ(masks, (std::vector<int>{4, 4, 0, 36, 36, 36, 0, 32, 32}));

    std::vector<BoardState> states;
    struct StateListener {
        std::vector<BoardState>* states;
        void OnState(BoardState state) { states->push_back(state); }
    } stateListener{&states};
    // The listener only hears changes made after it is added, so the starting BS_NotStarted is not
    // reported here.
    board->GetStateChangedEvent().Add(Core::MakeDelegate(&stateListener, &StateListener::OnState));
    EXPECT_EQ(board->GetState(), BS_NotStarted);
    board->SetState(BS_Playing);
    board->SetState(BS_Lost);
    EXPECT_EQ(states, (std::vector<BoardState>{BS_Playing, BS_Lost}));
}

TEST_F(ISpyBoardTest, ClicksOnTheFilterAreHudClicksAndCursorMovesStopUnderTheInputLock) {
    auto r = Recorder("R", {BE_BoardClicked, BE_HudClicked, BE_MouseMove}, log);
    StartLevel({r});
    log.clear();
    // A click stays held until ClearClick releases it.
    board->OnClick({600, 500});
    EXPECT_TRUE(board->IsClickHeld());
    board->ClearClick({0, 0});
    EXPECT_FALSE(board->IsClickHeld());

    // A 200 by 100 box at (500, 700): a click on its (500, 700) corner counts as inside the filter
    // and is sent as a hud click, while (100, 100) stays a board click.
    auto hud = TestSupport::Box::Create(500, 700, 200, 100);
    board->SetClickFilter(hud);
    board->OnClick({500, 700});
    board->OnClick({100, 100});
    board->SendMouseMove({10, 20});
    // Under BL_BoardInput the move to (11, 20) sends nothing, so the log ends with the first move.
    board->AddLock(BL_BoardInput);
    board->SendMouseMove({11, 20});
    EXPECT_EQ(log, (Log{"R 3", "R 20", "R 3", "R 28"}));
    // values keeps each delivered data in order: index 0 is the click made before the filter, 1
    // the hud click and 3 the mouse move.
    EXPECT_EQ(r->values[0].point, Core::Vector2(600, 500));
    EXPECT_EQ(r->values[1].point, Core::Vector2(500, 700));
    EXPECT_EQ(r->values[3].point, Core::Vector2(10, 20));
}

TEST_F(ISpyBoardTest, StartPutsTheSceneThenTheOverlayIntoTheRoot) {
    files.WriteScene({{"back"}});
    StartLevel({});
    // Start builds a root whose children are the scene first and the overlay second.
    ASSERT_TRUE(board->GetRoot());
    ASSERT_EQ(board->GetRoot()->GetChildren().size(), 2u);
    EXPECT_EQ(board->GetRoot()->GetChildren()[0].Get(), board->GetScene().Get());
    EXPECT_EQ(board->GetRoot()->GetChildren()[1].Get(), board->GetOverlay().Get());
}

TEST_F(ISpyBoardTest, DetachingTellsEveryStrategyAndDropsTheMainWorkersChains) {
    StartLevel({Recorder("A", {BE_ItemClicked}, log), Recorder("B", {BE_Any}, log)});
    int main = 0, effects = 0;
    // One action on the main worker and one on the effects worker, to see which of them Shutdown
    // drops.
    board->RunAction(Counting(main));
    board->GetEffectsWorker().RunAction(Counting(effects));
    log.clear();

    // Shutdown detaches the strategies in start order, empties the strategy list and the main
    // worker's actions, and clears the root; the scene and the effects worker's action stay.
    board->Shutdown();
    EXPECT_EQ(log, (Log{"A detach", "B detach"}));
    EXPECT_TRUE(board->GetStrategies().empty());
    EXPECT_TRUE(board->GetActions().empty());
    EXPECT_EQ(board->GetEffectsWorker().GetActions().size(), 1u);
    EXPECT_FALSE(board->GetRoot());
    EXPECT_TRUE(board->GetScene());

    log.clear();
    // After Shutdown no subscriber is left, so this event and a second DetachStrategies log
    // nothing.
    board->SendEvent(BE_ItemClicked, CBoardValueData());
    board->DetachStrategies();  // nothing left to do
    EXPECT_TRUE(log.empty());
}

TEST_F(ISpyBoardTest, ObjectsAreFoundByNamePickedInSceneOrderAndRemovedWithTheirShadow) {
    // The vase appears twice, at indices 0 and 4; the sh_ objects at 2 and 3 are the shadows of
    // the items at 0 and 1.
    files.WriteScene({{"i_vase_a1_p1"}, {"ai_cup_a2_p1"}, {"sh_vase_a1_p1"}, {"sh_cup_a2_p1"}, {"i_vase_a1_p1"}});
    files.WriteData({{"i_vase_a1_p1", {"ClickableObject", "GameObject"}},
                     {"ai_cup_a2_p1", {"ClickableObject", "GameObject"}},
                     {"sh_vase_a1_p1", {"ShadowObject"}},
                     {"sh_cup_a2_p1", {"ShadowObject"}}});
    StartLevel({});
    const auto& objects = board->GetScene()->GetObjects();
    EXPECT_EQ(Object("i_vase_a1_p1").Get(), objects[4].Get());  // the later of two
    // Lookup needs the whole name; part of one finds nothing.
    EXPECT_FALSE(Object("vase"));

    // Only items a card wants (found flag clear) are picked, visible ones when asked.
    EXPECT_FALSE(board->PickObject(false, false));
    // Every object starts with its found flag set, so the pick above finds nothing; clearing the
    // flag on indices 0, 1 and 4 makes those objects wanted.
    for (int i : {0, 1, 4}) objects[static_cast<std::size_t>(i)]->SetFound(false);
    // Picking returns the first wanted object in scene order and leaves it wanted, so asking twice
    // gives index 0 both times.
    EXPECT_EQ(board->PickObject(false, true).Get(), objects[0].Get());
    EXPECT_EQ(board->PickObject(false, true).Get(), objects[0].Get());
    objects[0]->SetVisible(false);
    // With the second argument false a hidden object can still be picked; with it true, the hidden
    // index 0 is passed over for index 1.
    EXPECT_EQ(board->PickObject(false, false).Get(), objects[0].Get());
    EXPECT_EQ(board->PickObject(false, true).Get(), objects[1].Get());
    EXPECT_TRUE(board->PickObject(true, true));

    auto cup = objects[1];
    auto shadow = objects[3];
    // Removes the cup and sh_cup_a2_p1 with it, detaching both from their parent, so the count
    // drops from 5 to 3.
    board->RemoveObjectWithShadow("ai_cup_a2_p1");
    EXPECT_FALSE(Object("ai_cup_a2_p1"));
    EXPECT_FALSE(Object("sh_cup_a2_p1"));
    EXPECT_FALSE(cup->GetParent());
    EXPECT_FALSE(shadow->GetParent());
    EXPECT_EQ(board->GetScene()->GetObjects().size(), 3u);
    // An unknown name removes nothing.
    board->RemoveObjectWithShadow("nothing");
    EXPECT_EQ(board->GetScene()->GetObjects().size(), 3u);
}

}  // namespace
