#pragma once
// The board under test: a headless engine behind the device, a recording
// sound library, fresh game data, profiles and trophies, and the files of
// the test level picture in a temporary content root. A recording strategy
// writes what reaches it into a shared log.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/anim/PlayingAnimations.h"
#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/Trophies.h"
#include "ispy/BoardStrategyBase.h"
#include "ispy/ISpyBoard.h"
#include "platform/Random.h"
#include "support/DeviceFixture.h"
#include "support/FakeSoundLibrary.h"
#include "support/FrameworkState.h"
#include "support/LevelFiles.h"

namespace IspyTest {

using Log = std::vector<std::string>;

// Logs "<name> init", "<name> <code> <object name>", "<name> update",
// "<name> detach"; `react` runs inside OnEvent after the entry is written.
class RecordingStrategy : public ISpy::CBoardStrategyBase {
public:
    RecordingStrategy(std::string name, std::vector<int> events, Log& log, bool initResult = true)
        : m_name(std::move(name)), m_events(std::move(events)), m_log(log), m_initResult(initResult) {}

    std::vector<int> GetEvents() override {
        m_log.push_back(m_name + " events");
        return m_events;
    }
    bool Init() override {
        m_log.push_back(m_name + " init");
        return m_initResult;
    }
    void OnEvent(int code, const ISpy::CBoardValueData& value) override {
        m_log.push_back(m_name + " " + std::to_string(code) + (value.object ? " " + value.object->GetObjectName() : ""));
        values.push_back(value);
        if (react) react(code, value);
    }
    void Update(float dt) override {
        if (logUpdates) m_log.push_back(m_name + " update");
    }
    void OnDetach() override { m_log.push_back(m_name + " detach"); }

    std::function<void(int, const ISpy::CBoardValueData&)> react;
    bool logUpdates = true;
    std::vector<ISpy::CBoardValueData> values;

private:
    std::string m_name;
    std::vector<int> m_events;
    Log& m_log;
    bool m_initResult;
};

// A HUD for the click filter: it takes every point right of x 500.
class HudArea : public Core::CContainer {
public:
    bool HitTest(const Core::Vector2& point) override { return point.x >= 500; }
};

inline Core::THolder<RecordingStrategy> Recorder(const std::string& name, std::vector<int> events, Log& log,
                                                 bool initResult = true) {
    return Core::THolder<RecordingStrategy>(new RecordingStrategy(name, std::move(events), log, initResult));
}

class BoardTest : public TestSupport::TempRootDeviceTest {
protected:
    using LevelFiles = TestSupport::LevelFiles;

    TestSupport::LevelFiles files{dir};
    TestSupport::FakeSoundScope soundScope;
    TestSupport::FakeSoundLibrary& sound = soundScope.Fake();
    Core::THolder<ISpy::CISpyBoard> board;
    Log log;

    void SetUp() override {
        TempRootDeviceTest::SetUp();
        ResetGame();
        Platform::SeedRandom(1);
        files.WriteScene({});
        files.WriteData({}, "Background=\"TestAnim\"");
        files.WriteLevel("LevelType=\"LT_RegularLevel\"");
    }
    void TearDown() override {
        EndLevel();
        ResetGame();
        TempRootDeviceTest::TearDown();
    }
    static void ResetGame() {
        TestSupport::ResetFrameworkState();
        CTrophies::ResetForTests();
        CProfileManager::ResetForTests();
        CGameData::Instance() = CGameData();
    }

    static CPlayerProfile& Player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    static int32_t TrophyCount(int trophy) { return *Player().TrophyCounter(trophy); }

    // The board shut down and dropped with its scene; a test may start another.
    void EndLevel() {
        if (!board) return;
        board->Shutdown();
        if (board->GetScene()) board->GetScene()->Destroy();
        board = nullptr;
    }
    void MakeBoard() { board = Core::THolder<ISpy::CISpyBoard>(new ISpy::CISpyBoard(LevelFiles::DataFile, LevelFiles::LevelFile)); }
    // The level's scene from the files written, the board made and started
    // with the strategies, in order, and playing.
    void StartLevel(const std::vector<Core::THolder<ISpy::CBoardStrategyBase>>& strategies) {
        MakeBoard();
        for (const auto& strategy : strategies) board->AddStrategy(strategy);
        board->Start(Core::Xml::LoadScene<CISpyGameObject>(LevelFiles::SceneFile, LevelFiles::DataFile, false, 1));
        board->SetState(ISpy::BS_Playing);
    }
    // The sounds played since the last look, by name.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> played;
        for (const std::string& call : sound.Calls()) {
            if (call.rfind("Play ", 0) != 0) continue;
            const std::string& path = sound.LoadedPaths().at(static_cast<std::size_t>(std::stoi(call.substr(5)) - 1));
            const std::string file = path.substr(path.find_last_of("\\/") + 1);  // no folder: from 0
            played.push_back(file.substr(0, file.size() - 4));                  // without ".ogg"
        }
        sound.ClearCalls();
        return played;
    }
    Core::THolder<CISpyGameObject> Object(const std::string& name) const { return board->FindObjectByName(name); }
    // Whole frames of dt making up the time.
    void Run(float seconds, float dt = 0.1f) {
        for (long frames = std::lround(seconds / dt); frames > 0; --frames) board->Update(dt);
    }
    // Run, with the playing animations stepped after the board in every frame.
    void RunFrames(float seconds, float dt = 0.1f) {
        for (long frames = std::lround(seconds / dt); frames > 0; --frames) {
            board->Update(dt);
            Core::UpdatePlayingAnimations(dt);
        }
    }
};

}  // namespace IspyTest
