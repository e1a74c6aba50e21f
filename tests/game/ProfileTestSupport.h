#pragma once
// The profile store under test: a headless engine behind the device, a
// recording sound library, empty game data, the save folder in a temporary
// $XDG_DATA_HOME, the content root on the profile fixtures, a fixed random
// seed and clock, and the trophy hooks recorded.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/render/Device.h"
#include "core/sound/GameSound.h"
#include "core/input/InputManager.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "platform/HeadlessEngine.h"
#include "platform/Random.h"
#include "support/FakeSoundLibrary.h"
#include "support/TestSupport.h"

using TestSupport::EnvScope;

class ProfileTest : public ::testing::Test {
protected:
    TestSupport::TempDir temp;
    EnvScope xdg{"XDG_DATA_HOME", (temp.Path() / "data").string()};
    TestSupport::ContentRootScope content{TestSupport::FixturesDir() / "profile"};
    Platform::HeadlessEngine engine;
    TestSupport::FakeSoundScope soundScope;
    TestSupport::FakeSoundLibrary* sound = &soundScope.Fake();
    int64_t clock = 1'700'000'000;
    std::vector<std::string> trophies;  // "progress 25 12.5", "increment 19"

    void SetUp() override {
        CGameData::Instance() = CGameData();
        CProfileManager::ResetForTests();
        Core::CDevice::Instance().Init(&engine);
        Core::CInputManager::Instance().Reset();
        engine.SetState(Platform::BoolState::NativeResolution, true);
        Platform::SeedRandom(7);
        store().SetClock([this] { return clock; });
        CProfileHooks& hooks = store().GetHooks();
        hooks.AddTrophyProgress = [this](uint32_t trophy, float amount) {
            trophies.push_back("progress " + std::to_string(trophy) + " " + std::to_string(amount));
        };
        hooks.IncrementTrophy = [this](uint32_t trophy) { trophies.push_back("increment " + std::to_string(trophy)); };
    }

    void TearDown() override {
        Core::CInputManager::Instance().Reset();
        Core::CDevice::ResetForTests();
        CProfileManager::ResetForTests();
        CGameData::Instance() = CGameData();
    }

    static CProfileManager& store() { return CProfileManager::Instance(); }
    static CSaveData& saved() { return CGameData::Instance().SaveData; }

    std::filesystem::path SaveFolder() const { return temp.Path() / "data" / "Vantorelle"; }
    std::filesystem::path SettingFile() const { return SaveFolder() / "Setting"; }
};
