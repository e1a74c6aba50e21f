/*
 * Checks the action worker's scheduling. QueueAction chains an action behind the last queued one
 * and starts it inside the call when nothing still running waits ahead. RunAction starts at once.
 * Update gives every action the frame time, stops finished ones and starts their follow-ups. Clear
 * and destruction stop started actions without starting follow-ups. Probe writes each callback
 * into a shared log, and Pass adds a "|" before each Update, so expected logs show which pass each
 * call fell in.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/actions/ActionWorker.h"
#include "support/LiveCounter.h"

using namespace Core;

namespace {

using Log = std::vector<std::string>;

// An action that writes its life into a log and can be told when to finish
// and what to do from its Start, Update and Stop.
class Probe : public CActionBase, public CoreTest::Counted {
public:
    // updatesToFinish of -1 never finishes on its own, 0 finishes inside Start, and n finishes on
    // the nth update.
    static THolder<Probe> Create(Log* log, std::string name, int updatesToFinish = -1) {
        return THolder<Probe>(new Probe(log, std::move(name), updatesToFinish));
    }

    void Start() override {
        m_log->push_back(m_name + ".start");
        if (m_updatesToFinish == 0) SetFinished();
        if (onStart) onStart();
    }
    void Update(const float& dt) override {
        m_log->push_back(m_name + ".update");
        lastDt = dt;
        // The counter starts at 0 and only grows, so the default -1 never matches.
        if (++m_updates == m_updatesToFinish) SetFinished();
        if (onUpdate) onUpdate();
    }
    void Stop() override {
        m_log->push_back(m_name + ".stop");
        if (onStop) onStop();
    }
    void OnAbort() override { m_log->push_back(m_name + ".abort"); }

    // Hooks run after the log entry, letting a test re-enter or destroy the worker from inside a
    // callback.
    std::function<void()> onStart, onUpdate, onStop;
    float lastDt = 0;

private:
    Probe(Log* log, std::string name, int updatesToFinish)
        : m_log(log), m_name(std::move(name)), m_updatesToFinish(updatesToFinish) {}

    Log* m_log;
    std::string m_name;
    int m_updatesToFinish;
    int m_updates = 0;
};

class ActionWorkerTest : public ::testing::Test {
protected:
    void Pass(float dt = 0.5f) {
        log.push_back("|");
        worker.Update(dt);
    }

    Log log;
    CActionWorker worker;
};

TEST_F(ActionWorkerTest, QueueOnIdleWorkerStartsInsideTheCall) {
    auto a = Probe::Create(&log, "a");
    THolder<CActionBase> returned = worker.QueueAction(a);
    EXPECT_EQ(returned, a);
    // Start runs inside QueueAction because nothing is queued ahead.
    EXPECT_EQ(log, (Log{"a.start"}));
    EXPECT_EQ(worker.GetActions().size(), 1u);
    EXPECT_EQ(worker.GetLastAction(), a);
}

TEST_F(ActionWorkerTest, QueuedActionStartsAndUpdatesInThePassAfterItsPredecessorFinished) {
    worker.QueueAction(Probe::Create(&log, "a", 2));
    worker.QueueAction(Probe::Create(&log, "b"));
    Pass();
    Pass();  // a finishes here
    Pass();  // a removed, b started and updated
    // Pass 1 updates a once; pass 2 updates it a second time and it finishes. Pass 3 stops and
    // removes it, then starts b and updates it in that same pass.
    EXPECT_EQ(log, (Log{"a.start", "|", "a.update", "|", "a.update", "|", "a.stop", "b.start", "b.update"}));
    EXPECT_EQ(worker.GetActions().size(), 1u);
}

TEST_F(ActionWorkerTest, QueueAfterLastQueuedFinishedButBeforeRemovalStartsAtOnce) {
    auto a = Probe::Create(&log, "a", 1);
    worker.QueueAction(a);
    Pass();
    ASSERT_TRUE(a->IsFinished());
    worker.QueueAction(Probe::Create(&log, "b"));
    // a is finished but not yet removed, so b starts inside the call instead of waiting for the
    // next pass.
    EXPECT_EQ(log, (Log{"a.start", "|", "a.update", "b.start"}));
    Pass();
    EXPECT_EQ(log.back(), "b.update");
    EXPECT_EQ(log[log.size() - 2], "a.stop");
}

TEST_F(ActionWorkerTest, ActionsFinishingInStartRunInsideTheirQueueCalls) {
    worker.QueueAction(Probe::Create(&log, "a", 0));
    worker.QueueAction(Probe::Create(&log, "b", 0));
    worker.QueueAction(Probe::Create(&log, "c", 0));
    EXPECT_EQ(log, (Log{"a.start", "b.start", "c.start"}));
    Pass();
    // Each probe finished in Start, so each later one started at once. One pass then stops all
    // three in order.
    EXPECT_EQ(log, (Log{"a.start", "b.start", "c.start", "|", "a.stop", "b.stop", "c.stop"}));
    EXPECT_TRUE(worker.GetActions().empty());
    // The last action is cleared once the list empties.
    EXPECT_FALSE(worker.GetLastAction().IsValid());
}

TEST_F(ActionWorkerTest, ChainOfInstantFollowUpsRunsThroughInOnePass) {
    auto a = Probe::Create(&log, "a", 0);
    auto b = Probe::Create(&log, "b", 0);
    a->AddNext(b);
    b->AddNext(Probe::Create(&log, "c", 1));
    worker.RunAction(a);
    Pass();
    // Follow-ups start when their predecessor is removed. One that finishes in Start is removed
    // later in the same pass, so the chain down to c's first update takes one pass.
    EXPECT_EQ(log, (Log{"a.start", "|", "a.stop", "b.start", "b.stop", "c.start", "c.update"}));
}

TEST_F(ActionWorkerTest, FollowUpsAttachedToOneActionStartTogetherInOrder) {
    auto a = Probe::Create(&log, "a", 1);
    a->AddNext(Probe::Create(&log, "x"));
    a->AddNext(Probe::Create(&log, "y"));
    worker.RunAction(a);
    Pass();
    Pass();
    Pass();
    // Both follow-ups start in AddNext order right after a stops, and both are updated in that
    // pass.
    EXPECT_EQ(log, (Log{"a.start", "|", "a.update", "|", "a.stop", "x.start", "y.start", "x.update", "y.update", "|",
                        "x.update", "y.update"}));
}

TEST_F(ActionWorkerTest, RunActionDoesNotWaitAndUpdatesInStartOrder) {
    worker.QueueAction(Probe::Create(&log, "a"));
    worker.RunAction(Probe::Create(&log, "b"));
    // RunAction stays outside the queue chain, so c links behind a.
    worker.QueueAction(Probe::Create(&log, "c"));  // waits for a, not for b
    Pass(0.25f);
    EXPECT_EQ(log, (Log{"a.start", "b.start", "|", "a.update", "b.update"}));
}

TEST_F(ActionWorkerTest, EveryActionGetsTheWorkersFrameTime) {
    auto a = Probe::Create(&log, "a");
    worker.RunAction(a);
    Pass(0.125f);
    EXPECT_FLOAT_EQ(a->lastDt, 0.125f);
}

TEST_F(ActionWorkerTest, ActionRunFromInsideUpdateStartsAtOnceAndIsVisitedLaterInThePass) {
    auto a = Probe::Create(&log, "a");
    auto b = Probe::Create(&log, "b");
    bool spawned = false;
    a->onUpdate = [&] {
        if (spawned) return;
        spawned = true;
        worker.RunAction(Probe::Create(&log, "n"));
        log.push_back("a.ran");
    };
    worker.RunAction(a);
    worker.RunAction(b);
    Pass();
    // The new action starts inside the call but is appended, so this pass reaches it after b.
    EXPECT_EQ(log, (Log{"a.start", "b.start", "|", "a.update", "n.start", "a.ran", "b.update", "n.update"}));
}

TEST_F(ActionWorkerTest, ActionRunFromStartLandsBeforeIt) {
    auto a = Probe::Create(&log, "a");
    auto inner = Probe::Create(&log, "inner");
    a->onStart = [&] { worker.RunAction(inner); };
    worker.RunAction(a);
    ASSERT_EQ(worker.GetActions().size(), 2u);
    // inner was added while a's Start ran, before a itself joined the list.
    EXPECT_EQ(worker.GetActions().front(), inner);
    EXPECT_EQ(worker.GetActions().back(), a);
}

TEST_F(ActionWorkerTest, ClearStopsEveryRunningActionOnceAndStartsNoFollowUp) {
    const int before = CoreTest::LiveCount::Value();
    {
        auto a = Probe::Create(&log, "a", 0);
        a->AddNext(Probe::Create(&log, "x"));
        worker.RunAction(a);
        worker.QueueAction(Probe::Create(&log, "b"));
        worker.QueueAction(Probe::Create(&log, "c"));  // waits behind b
    }
    worker.Clear();
    // Only started actions are stopped; x and c never start.
    EXPECT_EQ(log, (Log{"a.start", "b.start", "a.stop", "b.stop"}));
    EXPECT_TRUE(worker.GetActions().empty());
    EXPECT_FALSE(worker.GetLastAction().IsValid());
    // The block's holders are gone, so a count back at its start value means the follow-ups and
    // the waiting action were freed.
    EXPECT_EQ(CoreTest::LiveCount::Value(), before);  // the waiting follow-ups went with them
    Pass();
    EXPECT_EQ(log.back(), "|");
}

TEST_F(ActionWorkerTest, DestroyingAWorkerStopsLikeClear) {
    auto a = Probe::Create(&log, "a");
    a->AddNext(Probe::Create(&log, "x"));
    {
        CActionWorker local;
        local.RunAction(a);
        local.RunAction(Probe::Create(&log, "b"));
    }
    EXPECT_EQ(log, (Log{"a.start", "b.start", "a.stop", "b.stop"}));
    // Stopped by destruction, a is not marked finished.
    EXPECT_FALSE(a->IsFinished());
}

TEST_F(ActionWorkerTest, ActionThatNeverFinishesStaysUntilCleared) {
    worker.RunAction(Probe::Create(&log, "a"));
    for (int i = 0; i < 50; ++i) worker.Update(0.1f);
    EXPECT_EQ(worker.GetActions().size(), 1u);
    worker.Clear();
    EXPECT_TRUE(worker.GetActions().empty());
}

// Abort calls OnAbort and marks the action finished at once, dropping its follow-ups. Stop comes
// in the next pass, and the pass after has nothing left.
TEST_F(ActionWorkerTest, AbortDropsTheFollowUpsAndTheWorkerRemovesTheActionNextPass) {
    auto a = Probe::Create(&log, "a");
    a->AddNext(Probe::Create(&log, "x"));
    worker.RunAction(a);
    a->Abort();
    EXPECT_TRUE(a->IsFinished());
    EXPECT_TRUE(a->GetNextActions().empty());
    EXPECT_EQ(log, (Log{"a.start", "a.abort"}));
    Pass();
    Pass();
    EXPECT_EQ(log, (Log{"a.start", "a.abort", "|", "a.stop", "|"}));
    EXPECT_TRUE(worker.GetActions().empty());
}

// A screen queues its show sequence after its hide; when the hide is aborted
// the queue must not stay hooked behind actions that will never start.
TEST_F(ActionWorkerTest, QueueAfterAnAbortStillRuns) {
    auto hide = Probe::Create(&log, "hide");
    worker.QueueAction(hide);
    worker.QueueAction(Probe::Create(&log, "b"));  // dropped by the abort
    worker.QueueAction(Probe::Create(&log, "c"));  // waits behind b: dropped as well
    hide->Abort();
    // With the last action reset, the next QueueAction starts at once.
    EXPECT_FALSE(worker.GetLastAction().IsValid());

    auto show = Probe::Create(&log, "show", 1);
    worker.QueueAction(show);
    worker.QueueAction(Probe::Create(&log, "shown"));
    EXPECT_EQ(log, (Log{"hide.start", "hide.abort", "show.start"}));
    Pass();
    Pass();
    EXPECT_EQ(log, (Log{"hide.start", "hide.abort", "show.start", "|", "hide.stop", "show.update", "|",
                        "show.stop", "shown.start", "shown.update"}));
}

TEST_F(ActionWorkerTest, AbortOfALaterLinkKeepsTheChainAheadOfIt) {
    auto a = Probe::Create(&log, "a", 1);
    auto b = Probe::Create(&log, "b");
    worker.QueueAction(a);
    worker.QueueAction(b);
    worker.QueueAction(Probe::Create(&log, "c"));
    // d starts at once, so the queue chain no longer waits behind b. In pass 2, a's removal starts
    // b, which is already finished. b is appended after d and stopped later in that same pass.
    b->Abort();  // b waits behind a; c is dropped with it; b itself still starts, finished
    worker.QueueAction(Probe::Create(&log, "d"));
    Pass();
    Pass();
    Pass();
    EXPECT_EQ(log, (Log{"a.start", "b.abort", "d.start", "|", "a.update", "d.update", "|", "a.stop", "b.start",
                        "d.update", "b.stop", "|", "d.update"}));
}

TEST_F(ActionWorkerTest, UpdateThatClearsItsWorkerEndsThePass) {
    auto a = Probe::Create(&log, "a");
    a->onUpdate = [&] { worker.Clear(); };
    worker.RunAction(a);
    worker.RunAction(Probe::Create(&log, "b"));
    Pass();
    // b is neither updated nor started again once Clear empties the worker mid-pass. The worker
    // stays usable afterwards.
    EXPECT_EQ(log, (Log{"a.start", "b.start", "|", "a.update", "a.stop", "b.stop"}));
    EXPECT_TRUE(worker.GetActions().empty());
    worker.RunAction(Probe::Create(&log, "c"));
    Pass();
    EXPECT_EQ(log.back(), "c.update");
}

TEST_F(ActionWorkerTest, WorkerDestroyedByOneOfItsActionsEndsThePassSafely) {
    auto owned = std::make_unique<CActionWorker>();
    auto a = Probe::Create(&log, "a", 0);
    auto b = Probe::Create(&log, "b");
    a->onStop = [&] { owned.reset(); };
    auto f = Probe::Create(&log, "f");
    a->AddNext(f);
    owned->RunAction(a);
    owned->RunAction(b);
    owned->Update(0.5f);
    EXPECT_EQ(owned, nullptr);
    // Destruction from a's Stop still stops b. Follow-up f never starts and Update returns.
    EXPECT_EQ(log, (Log{"a.start", "b.start", "a.stop", "b.stop"}));

    // The same from a Start inside a pass.
    log.clear();
    owned = std::make_unique<CActionWorker>();
    auto c = Probe::Create(&log, "c", 0);
    auto g = Probe::Create(&log, "g");
    g->onStart = [&] { owned.reset(); };
    c->AddNext(g);
    c->AddNext(Probe::Create(&log, "h"));
    owned->RunAction(c);
    owned->Update(0.5f);
    EXPECT_EQ(owned, nullptr);
    // g's Start destroys the worker, so h never starts.
    EXPECT_EQ(log, (Log{"c.start", "c.stop", "g.start"}));
}

TEST_F(ActionWorkerTest, WorkerDestroyedByAStopDuringClearStopsTheRestAndReturns) {
    auto owned = std::make_unique<CActionWorker>();
    auto a = Probe::Create(&log, "a");
    a->onStop = [&] { owned.reset(); };
    owned->RunAction(a);
    owned->RunAction(Probe::Create(&log, "b"));
    owned->Clear();
    EXPECT_EQ(owned, nullptr);
    // Clear still stops b after a's Stop destroyed the worker.
    EXPECT_EQ(log, (Log{"a.start", "b.start", "a.stop", "b.stop"}));
}

}  // namespace
