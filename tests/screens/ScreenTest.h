#pragma once
// The front-end screens on the sample content (fonts, texts, pictures,
// splash pages), with a fake sound library, a fresh profile store and the
// transition queue. Frames run as the application runs them: animations,
// sound, input, screens, the transition queue. `Opener` stands for a screen
// that opens a dialog and hears of its closing.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/anim/PlayingAnimations.h"
#include "core/fonts/FontRegistry.h"
#include "core/input/InputManager.h"
#include "core/sound/GameSound.h"
#include "core/UI/CreateScreen.h"
#include "core/UI/ScreenManager.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/transitions/TransitionQueue.h"
#include "registry/TextureCatalogue.h"
#include "support/DeviceFixture.h"
#include "support/FakeSoundLibrary.h"
#include "support/FrameworkState.h"

namespace ScreensTest {

class Opener : public Core::UI::CScreenBase {
public:
    Opener() { SetHitRect(0, 1024, 0, 768); }
    void OnScreenClosed(Core::THolder<Core::UI::CControlBase> closed) override { this->closed.push_back(closed); }
    std::vector<Core::THolder<Core::UI::CControlBase>> closed;
};

class ScreenTest : public TestSupport::DeviceTest {
protected:
    static constexpr float kFrameTime = 1.0f / 64;

    explicit ScreenTest(const std::filesystem::path& contentRoot = TestSupport::ContentDir()) : DeviceTest(contentRoot) {}

    void SetUp() override {
        DeviceTest::SetUp();
        Reset();
        Textures::LoadCatalogue();
    }
    void TearDown() override {
        Core::UI::CScreenManager::Instance().CloseAll();
        Reset();
        for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) *entry.holder = nullptr;
        DeviceTest::TearDown();
    }
    static void Reset() {
        CTransitionQueue::Instance().Clear();
        TestSupport::ResetFrameworkState();
        CProfileManager::ResetForTests();
        CGameData::Instance() = CGameData();
        Core::CGameSound::Instance().SetSuppressed(false);
        Core::ClearFonts();
    }

    void Frame(float dt = kFrameTime) {
        engine.BeginFrame();
        Core::UpdatePlayingAnimations(dt);
        Core::CGameSound::Instance().Update(dt);
        Core::CInputManager::Instance().Update();
        Core::UI::CScreenManager::Instance().Update(dt);
        CTransitionQueue::Instance().Update(dt);
    }
    void RunSeconds(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrameTime + 0.5f); i < n; ++i) Frame();
    }
    // A press and a release at a window point, then a frame for the click.
    void ClickAt(float x, float y) {
        engine.Script().Mouse(x, y);
        Frame();
        engine.Script().Press(1);
        Frame();
        engine.Script().Release(1);
        Frame();
        RunSeconds(0.2f);
    }
    // The window point of a component's centre.
    static Core::Vector2 CentreOf(Core::CComponent& component) {
        const Core::Rect r = component.GetBounds();
        return Core::Vector2((r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2);
    }

    static std::size_t ScreenCount() { return Core::UI::CScreenManager::Instance().GetScreenCount(); }
    // The open screen of that class, if any.
    template <class T>
    static Core::THolder<T> OpenScreenOf() {
        for (const auto& screen : Core::UI::CScreenManager::Instance().GetScreens())
            if (auto found = Core::HolderDynamicCast<T>(screen)) return found;
        return nullptr;
    }
    // A player with a name, made the current one.
    static void MakePlayer() {
        CProfileManager::Instance().CreatePlayer(L"Ann", false);
        CProfileManager::Instance().SelectPlayer(L"Ann", false);
    }
    // A new game: the store's unnamed player is current, as the intro leaves it.
    static void StartNewGame() {
        CProfileManager::Instance().InitNewPlayer(L"");
        CProfileManager::Instance().SelectPlayer(L"", false);
    }

    TestSupport::FakeSoundScope soundScope;
    TestSupport::FakeSoundLibrary& sound = soundScope.Fake();
};

}  // namespace ScreensTest
