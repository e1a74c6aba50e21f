/*
 * Tests two kinds of action that are run against an ispy board. An event action copies the value
 * it is given when it is made, and sends that copy to the board's receivers once a worker starts
 * it; a queued wait delays that start. A remove action takes an object out of the scene's list.
 * Run at once through RunAction, both kinds finish inside the call.
 */
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "core/actions/WaitActions.h"
#include "ispy/ActionOnBoardValue.h"
#include "ispy/RemoveGameObjectAction.h"

using namespace ISpy;
using IspyTest::BoardTest;
using IspyTest::Log;
using IspyTest::Recorder;

namespace {

class BoardActionsTest : public BoardTest {};

TEST_F(BoardActionsTest, AnEventActionSendsTheValueAsItWasWhenMadeOnceAWorkerStartsIt) {
    auto r = Recorder("R", {BE_AddMoney}, log);
    StartLevel({r});
    board->SetState(BS_NotStarted);  // the workers only
    log.clear();

    CBoardValueData value(5.0f);
    value.extras.push_back(Core::THolder<CBoardValueData>(new CBoardValueData(Core::Vector2(1, 2))));
    auto wait = Core::CWaitAction::Create(1.0f);
    wait->AddNext(MakeActionOnBoardValue(board.Get(), BE_AddMoney, value));
    // The value is changed after the action is made. The recorder below still sees 5 and the extra
    // point, which shows the action kept the value as it was.
    value.number = 7;
    value.extras.clear();
    board->QueueAction(wait);
    EXPECT_TRUE(log.empty());

    Run(0.9f);
    EXPECT_TRUE(log.empty());
    Run(0.2f);  // the wait ends, and its follow-up starts at the next pass
    ASSERT_EQ(log, (Log{"R 18"}));
    EXPECT_FLOAT_EQ(r->values[0].number, 5.0f);
    ASSERT_EQ(r->values[0].extras.size(), 1u);
    EXPECT_EQ(r->values[0].extras[0]->point, Core::Vector2(1, 2));

    // Run at once, it sends inside the call and is done.
    auto now = board->RunAction(MakeActionOnBoardValue(board.Get(), BE_AddMoney, CBoardValueData(1.0f)));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(now->IsFinished());
}

TEST_F(BoardActionsTest, ARemoveActionTakesTheObjectOutOfTheListOnly) {
    files.WriteScene({{"i_vase_a1_p1"}, {"i_cup_a1_p1"}});
    StartLevel({});
    auto vase = Object("i_vase_a1_p1");
    // The object leaves the list of game objects, but its parent is still the scene.
    auto action = board->RunAction(MakeRemoveGameObjectAction(board.Get(), vase));
    EXPECT_TRUE(action->IsFinished());
    EXPECT_FALSE(Object("i_vase_a1_p1"));
    EXPECT_EQ(vase->GetParent().Get(), board->GetScene().Get());

    // A null object also finishes at once, and nothing else is removed, so the cup is the one
    // object left.
    EXPECT_TRUE(board->RunAction(MakeRemoveGameObjectAction(board.Get(), nullptr))->IsFinished());
    EXPECT_EQ(board->GetScene()->GetObjects().size(), 1u);
}

}  // namespace
