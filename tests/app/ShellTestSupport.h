#pragma once
// The application shell under test: a headless engine, a recording sound
// library, the profile fixtures as content in a temporary folder that also
// holds the save and runtime folders, and every singleton the shell touches
// reset before and after.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/Application.h"
#include "app/debug/DebugInfo.h"
#include "app/shell/EngineSetup.h"
#include "core/fonts/FontRegistry.h"
#include "core/input/InputManager.h"
#include "core/io/DataOutputStream.h"
#include "core/io/ResourceInputStream.h"
#include "core/render/Device.h"
#include "core/UI/ScreenManager.h"
#include "game/data/GameData.h"
#include "game/data/RecordStream.h"
#include "game/debug/CheatClass.h"
#include "game/profile/ProfileManager.h"
#include "game/transitions/TransitionQueue.h"
#include "game/trophies/Trophies.h"
#include "platform/DebugSink.h"
#include "platform/HeadlessEngine.h"
#include "support/FakeSoundLibrary.h"
#include "support/FrameworkState.h"
#include "support/GameState.h"
#include "support/TestSupport.h"

class ShellTest : public ::testing::Test {
protected:
    TestSupport::TempDir temp;
    std::filesystem::path content = temp.Path() / "content";
    TestSupport::EnvScope dataHome{"XDG_DATA_HOME", (temp.Path() / "data").string()};
    TestSupport::EnvScope runtime{"XDG_RUNTIME_DIR", temp.Path().string()};
    TestSupport::EnvScope cheatCode{"VANTORELLE_CHEAT_CODE", std::nullopt};
    std::optional<TestSupport::ContentRootScope> root;
    TestSupport::FakeSoundScope soundScope;
    TestSupport::FakeSoundLibrary& sound = soundScope.Fake();
    Platform::HeadlessEngine engine;
    Platform::DebugCapture debug;

    void SetUp() override {
        std::filesystem::create_directories(content);
        std::filesystem::copy(TestSupport::FixturesDir() / "profile", content,
                              std::filesystem::copy_options::recursive);
        root.emplace(content);
        WriteEmptyGameData();
        ResetShell();
    }

    // The game does not start without its data file; tests that need none
    // of its tables start on an empty one.
    static void WriteEmptyGameData() {
        OutStream out = Core::CDataOutputStream::Create();
        ASSERT_TRUE(out->Open(L"gamedata.bin"));
        CGameData().Write(out);
        ASSERT_TRUE(out->Close());
    }

    void TearDown() override { ResetShell(); }

    // Every single instance back to its start, over this fixture's sound and capture.
    static void ResetShell() { TestSupport::ResetGameStateKeepingFixture(); }

    // The device alone, for parts that draw into its root scene.
    void InitDevice() { Core::CDevice::Instance().Init(&engine); }
    // The whole start-up over the headless engine.
    void StartGame() {
        SetEngineStates(engine);
        ASSERT_TRUE(Application::Instance().Init(&engine));
    }

    static Application& App() { return Application::Instance(); }
    static CProfileManager& Store() { return CProfileManager::Instance(); }
    static CPlayerProfile& Player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    static size_t ScreenCount() { return Core::UI::CScreenManager::Instance().GetScreenCount(); }
    std::filesystem::path SettingFile() const { return temp.Path() / "data" / "Vantorelle" / "Setting"; }
};
