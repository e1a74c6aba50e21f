// The core base and the test host: the host calls a core in the screen's
// order, and the base keeps the state, the lock and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/actions/WaitActions.h"
#include "minigames/MiniGameCoreBase.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;

// Writes down every call the host makes.
class RecordingCore : public CMiniGameCoreBase {
public:
    // rectAtConstruction starts at {1, 1, 1, 1}, so reading the play rect here shows whether it is
    // zero before Start.
    explicit RecordingCore(int32_t level) : CMiniGameCoreBase(level) { rectAtConstruction = GetPlayRect(); }

    void Update(float) override { calls.push_back("Update"); }
    void Reset() override { calls.push_back("Reset"); }
    void OnExtraButton() override {}
    // This records the rect the core sees at Start before the base Start runs.
    void Start() override {
        calls.push_back("Start");
        rectAtStart = GetPlayRect();
        CMiniGameCoreBase::Start();
    }
    void OnClick(Core::Vector2 position) override {
        calls.push_back("OnClick");
        clickedAt = position;
    }
    void OnComplete() override { calls.push_back("OnComplete"); }
    int32_t GetGameIndex() override { return 99; }
    // This passes through to the base so the core's scene worker still runs.
    void UpdateScene(float dt) override {
        calls.push_back("UpdateScene");
        CMiniGameCoreBase::UpdateScene(dt);
    }

    // A level of a one-record table, refused past `scenes` level scenes.
    bool ReadLevel(int32_t scenes) {
        // This is a table with one default record: level 0 is found, and any other level is
        // refused.
        static const std::vector<CPianoMemoryLevelInfo> table(1);
        return FindLevelRecord(table, "Recording", scenes) != nullptr;
    }
    void Lock(bool locked) { SetInputLock(locked); }

    std::vector<std::string> calls;
    Core::Rect rectAtConstruction{1, 1, 1, 1};
    Core::Rect rectAtStart;
    Core::Vector2 clickedAt;
};

class MiniGameCoreBaseTest : public TestSupport::MiniGameHostTest {
protected:
    THolder<RecordingCore> core;
    void SetUp() override {
        MiniGameHostTest::SetUp();
        // Host starts the core, so calls already holds "Start" when a test begins.
        core = Host(THolder<RecordingCore>(new RecordingCore(0)));
    }
};

TEST_F(MiniGameCoreBaseTest, HostStartsTheCoreAsTheScreenDoes) {
    EXPECT_TRUE(core->rectAtConstruction.IsZero());
    const Core::Rect rect = core->rectAtStart;
    // This is the play rect in place by Start. The root lies on layer 30 under the screen, with
    // its origin at world (512, 384).
    EXPECT_EQ((std::vector<float>{rect.minX, rect.maxX, rect.minY, rect.maxY}),
              (std::vector<float>{-466, 474, -344, 268}));
    EXPECT_EQ(core->calls, std::vector<std::string>{"Start"});
    EXPECT_FALSE(core->IsInputLocked());
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
    EXPECT_EQ(core->GetRoot()->GetLayer(), 30);
    EXPECT_EQ(core->GetRoot()->GetParent(), THolder<Core::CContainer>(screen));
    EXPECT_EQ(core->GetRoot()->LocalToWorld({0, 0}), Core::Vector2(512, 384));
}

TEST_F(MiniGameCoreBaseTest, LockedCoreGetsNeitherClicksNorUpdatesButItsWorkersRun) {
    auto sceneWait = core->GetSceneWorker().RunAction(Core::CWaitAction::Create(0.05f));
    auto mainWait = core->GetMainWorker().RunAction(Core::CWaitAction::Create(0.05f));
    core->Lock(true);
    core->calls.clear();
    Click({300, 200});
    Frames(4);
    // Each host click runs two frames, as the unlocked run shows. So 2 from the locked click plus
    // 4 frames give 6 UpdateScene calls, and no Update or OnClick.
    EXPECT_EQ(core->calls, std::vector<std::string>(6, "UpdateScene"));
    EXPECT_TRUE(sceneWait->IsFinished());
    EXPECT_TRUE(mainWait->IsFinished());

    core->Lock(false);
    core->calls.clear();
    Click({300, 200});
    EXPECT_EQ(core->calls, (std::vector<std::string>{"OnClick", "Update", "UpdateScene", "Update", "UpdateScene"}));
    EXPECT_EQ(core->clickedAt, Core::Vector2(300, 200));
    // The screen counted one click passed on, the unlocked one.
    EXPECT_EQ(screen->clicksPassed, 1);
}

TEST_F(MiniGameCoreBaseTest, CompleteWinsAgainAndAgainAndTheBaseRewardIsEmpty) {
    // Complete runs OnComplete each time it is called, and the state stays Won.
    core->Complete();
    core->Complete();
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
    EXPECT_EQ(core->calls, (std::vector<std::string>{"Start", "OnComplete", "OnComplete"}));
    EXPECT_EQ(core->GetReward(), CRewardInfo{});
}

TEST_F(MiniGameCoreBaseTest, RefusedLevelIsReportedOnceAndLocksTheCore) {
    EXPECT_TRUE(core->ReadLevel(0));
    EXPECT_FALSE(core->HasContentError());

    // Level 8 with 8 scenes is refused because the scenes are levels 0 to 7. The second refusal
    // logs nothing more, and the core is left input-locked.
    THolder<RecordingCore> late(new RecordingCore(8));
    // This core is not hosted, so it is started by hand.
    late->Start();
    EXPECT_FALSE(late->ReadLevel(8));
    EXPECT_FALSE(late->ReadLevel(8));
    EXPECT_TRUE(late->HasContentError());
    EXPECT_TRUE(late->IsInputLocked());
    EXPECT_EQ(debug.Count("Content error in mini-game Recording level 8"), 1);
    EXPECT_EQ(debug.Count("levels 0 to 7"), 1);

    // Level 1 falls outside the one-record table, and the diagnostic says the table has 1 levels.
    THolder<RecordingCore> missing(new RecordingCore(1));
    EXPECT_FALSE(missing->ReadLevel(0));
    EXPECT_EQ(debug.Count("Recording level 1 of \"gamedata.bin\": the table has 1 levels"), 1);
}

}  // namespace
