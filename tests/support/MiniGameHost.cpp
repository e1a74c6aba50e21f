/*
 * Hosts one mini-game core in a screen that covers the whole window and drives it frame by frame
 * with input scripted on the headless engine. The screen owns the core once StartCore has run, and
 * only then do presses and updates reach it. The fixture resets the shared single instances
 * (framework state, transition queue, game data, random generator) in SetUp and again in TearDown,
 * so each test starts from the same state. Frame steps the subsystems in a fixed order, and each
 * input helper scripts its input and then runs exactly one frame. Sound names are read back from
 * the fake library's recorded calls.
 */
#include "support/MiniGameHost.h"

#include <algorithm>
#include <cwctype>

#include "core/anim/PlayingAnimations.h"
#include "core/fonts/FontRegistry.h"
#include "core/input/InputManager.h"
#include "core/sound/GameSound.h"
#include "core/UI/CreateScreen.h"
#include "core/UI/ScreenManager.h"
#include "game/data/GameData.h"
#include "game/debug/CheatClass.h"
#include "game/transitions/TransitionQueue.h"
#include "platform/Random.h"
#include "registry/TextureCatalogue.h"
#include "support/FrameworkState.h"

namespace TestSupport {

MiniGameHostScreen::MiniGameHostScreen() {
    // Centred on a 1024 × 768 window, and the hit rectangle's arguments span that whole window.
    SetPosition(512, 384);
    // Presses anywhere in the window come to the screen.
    SetHitRect(0, 1024, 0, 768);
}

void MiniGameHostScreen::StartCore(Core::THolder<CMiniGameCoreBase> hosted) {
    core = std::move(hosted);
    // The play rectangle is set before Start, so Start already sees it.
    core->SetPlayRect(MiniGameHostTest::kPlayRect);
    core->Start();
    Core::THolder<Core::CContainer> root = core->GetRoot();
    // The root gets layer 30 before it becomes the screen's child.
    root->SetLayer(kRootLayer);
    AddChild(root);
}

void MiniGameHostScreen::OnMouseDown(const Core::Vector2& mouse, Core::Input::Key key) {
    // The base handler always runs first; clicksPassed counts only the presses that then reach the
    // core.
    Core::UI::CScreenBase::OnMouseDown(mouse, key);
    if (!core || core->IsInputLocked()) return;
    ++clicksPassed;
    core->OnClick(mouse);
}

void MiniGameHostScreen::Update(const float& dt) {
    Core::UI::CScreenBase::Update(dt);
    if (!core) return;
    // Works on a local holder, so a change to `core` during the update does not change which core
    // the later calls reach.
    Core::THolder<CMiniGameCoreBase> hosted = core;
    if (!hosted->IsInputLocked()) hosted->Update(dt);
    // The worker and the scene advance even while input is locked, so actions the core queued
    // still play out.
    hosted->GetMainWorker().Update(dt);
    hosted->UpdateScene(dt);
}

MiniGameHostTest::MiniGameHostTest() : DeviceTest(ContentDir()) {}

void MiniGameHostTest::SetUp() {
    DeviceTest::SetUp();
    ResetFrameworkState();
    CTransitionQueue::Instance().Clear();
    Textures::LoadCatalogue();
    // Fresh game data, whose tables each test fills itself.
    CGameData::Instance() = CGameData();
    // A fixed seed, so generated layouts repeat from run to run.
    Platform::SeedRandom(kSeed);
}

void MiniGameHostTest::TearDown() {
    // Removes the character delegate added by BindTheDeveloperMode, so it does not outlive the
    // test.
    if (m_developerMode) Core::CInputManager::Instance().GetCharEvent().Remove(m_developerMode);
    m_developerMode = nullptr;
    CTransitionQueue::Instance().Clear();
    // The core goes before the screens it may have opened.
    if (screen) screen->core = nullptr;
    Core::UI::CScreenManager::Instance().CloseAll();
    screen = nullptr;
    ResetFrameworkState();
    Core::ClearFonts();
    // Empties every holder that LoadCatalogue filled in SetUp.
    for (const Textures::CatalogueEntry& entry : Textures::CatalogueEntries()) *entry.holder = nullptr;
    CGameData::Instance() = CGameData();
    Platform::ScriptRandom({});
    DeviceTest::TearDown();
}

CMiniGameTables& MiniGameHostTest::Tables() { return CGameData::Instance().MiniGameTables; }

Core::THolder<MiniGameHostScreen> MiniGameHostTest::OpenScreen() {
    screen = Core::UI::CreateScreen<MiniGameHostScreen>();
    return screen;
}

void MiniGameHostTest::Frame() {
    engine.BeginFrame();
    Core::UpdatePlayingAnimations(kFrameTime);
    Core::CGameSound::Instance().Update(kFrameTime);
    Core::CInputManager::Instance().Update();
    Core::UI::CScreenManager::Instance().Update(kFrameTime);
    CTransitionQueue::Instance().Update(kFrameTime);
    // Runs last, so a sound started in this frame reads as ended by the next frame's sound update.
    if (endSoundsEachFrame) EndSounds();
}

void MiniGameHostTest::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// Rounds to the nearest whole frame: 1 second is 64 frames, and 0.1 second gives 6.4 + 0.5,
// truncated to 6.
void MiniGameHostTest::RunSeconds(float seconds) { Frames(static_cast<int>(seconds / kFrameTime + 0.5f)); }

bool MiniGameHostTest::RunUntilIdle(int limit) {
    for (int i = 0; i < limit; ++i) {
        // Checked before each frame, so an already idle worker costs no frames; with no screen or
        // core the loop runs all `limit` frames and returns false.
        if (screen && screen->core && screen->core->GetMainWorker().GetActions().empty()) return true;
        Frame();
    }
    return screen && screen->core && screen->core->GetMainWorker().GetActions().empty();
}

void MiniGameHostTest::MoveMouse(Core::Vector2 window) {
    engine.Script().Mouse(window.x, window.y);
    Frame();
}

void MiniGameHostTest::Press(Core::Vector2 window) {
    engine.Script().Mouse(window.x, window.y).Press(1);
    Frame();
}

void MiniGameHostTest::Release() {
    engine.Script().Release(1);
    Frame();
}

void MiniGameHostTest::Click(Core::Vector2 window) {
    Press(window);
    Release();
}

void MiniGameHostTest::BindTheDeveloperMode() {
    // The guard keeps a second call from adding the delegate twice.
    if (m_developerMode) return;
    m_developerMode = Core::MakeDelegate(&CCheatClass::Instance(), &CCheatClass::OnChar);
    Core::CInputManager::Instance().GetCharEvent().Add(m_developerMode);
}

void MiniGameHostTest::Type(const std::wstring& text) {
    for (wchar_t c : text) {
        // One frame per character.
        engine.Script().Char(c);
        Frame();
    }
}

std::wstring MiniGameHostTest::TypedDeveloperCode() {
    std::wstring code = CCheatClass::Instance().GetCode();
    for (wchar_t& c : code) c = static_cast<wchar_t>(std::towlower(c));
    return code;
}

std::vector<std::string> MiniGameHostTest::PlayedSounds() const {
    std::vector<std::string> names;
    const FakeSoundLibrary& fake = sound.Fake();
    for (const std::string& call : fake.Calls()) {
        // Only "Play <n>" calls count; n is a 1-based index into LoadedPaths.
        if (call.rfind("Play ", 0) != 0) continue;
        const std::size_t sample = std::stoul(call.substr(5));
        // An index outside the loaded paths is skipped.
        if (sample < 1 || sample > fake.LoadedPaths().size()) continue;
        std::string name = fake.LoadedPaths()[sample - 1];
        // Keeps the text after the last backslash; with no backslash, npos + 1 is 0 and the whole
        // name stays.
        name = name.substr(name.find_last_of('\\') + 1);
        // Drops a trailing ".ogg", so a path ending in "memory_open.ogg" gives "memory_open".
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".ogg") == 0) name.resize(name.size() - 4);
        names.push_back(name);
    }
    return names;
}

int MiniGameHostTest::PlayCount(const std::string& name) const {
    const std::vector<std::string> names = PlayedSounds();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

void MiniGameHostTest::EndSounds() {
    std::vector<int> playing;
    // Playing channels are gathered first, so End is never called while Channels() is being
    // walked.
    for (const auto& [channel, state] : sound.Fake().Channels())
        if (state.status == Platform::ChannelPlaying) playing.push_back(channel);
    for (int channel : playing) sound.Fake().End(channel);
}

}  // namespace TestSupport
