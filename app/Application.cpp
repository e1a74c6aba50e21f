#include "app/Application.h"

#include "anims/menus/Cursors.h"
#include "app/debug/DebugInfo.h"
#include "app/shell/StopSignals.h"
#include "core/anim/PlayingAnimations.h"
#include "core/fonts/FontRegistry.h"
#include "core/input/InputManager.h"
#include "core/io/ResourceInputStream.h"
#include "core/render/Device.h"
#include "core/sound/GameSound.h"
#include "core/text/TextStore.h"
#include "core/UI/CreateScreen.h"
#include "core/UI/ScreenManager.h"
#include "game/debug/CheatClass.h"
#include "game/profile/ProfileManager.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "game/trophies/Trophies.h"
#include "platform/ContentReport.h"
#include "platform/Engine.h"
#include "platform/WideString.h"
#include "registry/ContainerRImplement.h"
#include "registry/TextureCatalogue.h"
#include "screens/ConfirmScreen.h"
#include "screens/DialogRules.h"
#include "screens/GameParts.h"
#include "screens/LoadingScreen.h"
#include "screens/MessageScreen.h"
#include "screens/PauseScreen.h"
#include "screens/SplashScreen.h"

namespace {

Core::THolder<Core::IDelegate1<void, wchar_t>> CheatKeyHandler() {
    return Core::MakeDelegate(&CCheatClass::Instance(), &CCheatClass::OnChar);
}

// The profile store reports trophy progress through its hooks and asks
// them for the game's own mouse pointer.
void FillProfileHooks() {
    CProfileHooks& hooks = CProfileManager::Instance().GetHooks();
    hooks.IncrementTrophy = [](uint32_t trophy) { CTrophies::Instance().Increment(trophy); };
    hooks.AddTrophyProgress = [](uint32_t trophy, float amount) { CTrophies::Instance().AddProgress(trophy, amount); };
    hooks.MakeCursor = [] { return Core::THolder<Core::CComponent>(Anims::CCursor::Create()); };
}

}  // namespace

// The cheat mode's overlay key shows or hides the shell's overlay.
Application::Application() {
    CCheatClass::Instance().SetOverlayToggle([this] { ShowDebugInfo(!IsDebugInfoVisible()); });
}

Application::~Application() {
    ReleaseInstanceMutex();
    m_pauseScreen = nullptr;
    m_exitDialog = nullptr;
    m_overlay = nullptr;
}

Core::THolder<CDebugInfo> Application::GetDebugInfo() const { return m_overlay; }
Core::THolder<CConfirmScreen> Application::GetExitDialog() const { return m_exitDialog; }
Core::THolder<CPauseScreen> Application::GetPauseScreen() const { return m_pauseScreen; }

// ---- Start-up and shut-down ----------------------------------------------------

bool Application::Init(Platform::IEngine* engine) {
    m_engine = engine;
    // Each start names every file it cannot read afresh, in its own log too.
    Platform::ResetContentReports();
    Platform::SetContentReportLog(engine);
    Core::CDevice::Instance().Init(engine);
    Core::CResourceInputStream::SetEngine(engine);
    Core::CInputManager::Instance().InitJoysticks();
    Core::CInputManager::Instance().GetCharEvent().Add(CheatKeyHandler());
    Core::CGameSound::Instance().SetFolder("Sounds");
    FillProfileHooks();
    InstallGameParts();
    Textures::LoadCatalogue();
    if (!LoadData()) return false;
    ShowDebugInfo(false);
    ShowFirstScreen();
    // Told once the start screens are gone, so no screen opened after it covers it.
    m_saveNotice = CProfileManager::Instance().TakeSaveNotice();
    return true;
}

void Application::Shutdown() {
    if (m_overlay) {
        m_overlay->Destroy();
        m_overlay = nullptr;
    }
    // A run adds its play time only while the stored total stays below the
    // long-play mark.
    CProfileManager& store = CProfileManager::Instance();
    const float session = *store.GetSessionPlayTime();
    CStatValue& played = store.GetCurrentPlayer().Statistic(PlayedTimeStatistic);
    if (played.Value + session < LongPlaySeconds) played.Value += session;
    store.Save();
    ReleaseServices();
}

void Application::ReleaseServices() {
    if (m_overlay) {
        m_overlay->Destroy();
        m_overlay = nullptr;
    }
    Core::CInputManager::Instance().GetCharEvent().Remove(CheatKeyHandler());
    Core::ClearFonts();
    Core::PlayingAnimations::Clear();
    CTransitionQueue::Instance().Clear();
    // The holders go first: the screens they name are about to be destroyed.
    m_exitDialog = nullptr;
    m_pauseScreen = nullptr;
    Core::UI::CScreenManager::Instance().CloseAll();
    CTrophies::Instance().Clear();
    Core::CDevice::Instance().Shutdown();
    Core::CGameSound::Instance().Shutdown();
    // The engine goes next: nothing released later may reach it.
    Core::CDevice::Instance().Init(nullptr);
    Core::CResourceInputStream::SetEngine(nullptr);
    Platform::SetContentReportLog(nullptr);
    m_engine = nullptr;
}

bool Application::IsAnotherInstanceRunning() { return !m_instanceLock.Acquire(Title); }

void Application::ReleaseInstanceMutex() { m_instanceLock.Release(); }

void Application::ResetForTests() {
    ReleaseInstanceMutex();
    m_engine = nullptr;
    if (m_overlay) m_overlay->Destroy();
    m_overlay = nullptr;
    m_exitDialog = nullptr;
    m_pauseScreen = nullptr;
    m_paused = false;
    m_resumePending = false;
    m_frameLimit = 0;
    m_framesDrawn = 0;
    m_saveNotice.clear();
    m_currentTransition.reset();
    m_transitionState = 0;
    m_transitionScreenNumber = 0;
    s_lastDumpedScreenNumber = 0;
    m_rulesWithCutText.clear();
    m_startError.clear();
    Platform::SetContentReportLog(nullptr);
    Platform::ResetContentReports();
}

// ---- The frame ------------------------------------------------------------------

bool Application::Frame() {
    // The limit counts drawn frames: the turn after the last one ends the loop before its update.
    if (m_frameLimit > 0 && m_framesDrawn >= m_frameLimit) return true;
    const float dt = m_engine ? m_engine->GetDeltaTime() : 0.0f;
    CProfileManager& store = CProfileManager::Instance();
    // Play time, animations and sound go on while paused. Without the focus
    // only the pause screen moves: the picture under it stays as it was, so
    // the engine need not draw it again.
    *store.GetSessionPlayTime() += dt;
    Core::UpdatePlayingAnimations(dt, m_pauseScreen.Get());
    Core::CGameSound::Instance().Update(dt);

    if (!m_paused) StepRunningGame(dt);
    else if (m_exitDialog && !m_pauseScreen) StepExitDialog(dt);

    if (m_resumePending) {
        m_resumePending = false;
        SetPaused(false);
    }
    store.UpdateDaysInARow();

    // A stop signal ends the game as a finished run does, with no question.
    if (CStopSignals::StopRequested()) return true;
    return Core::UI::CScreenManager::Instance().GetScreenCount() == 0;
}

void Application::StepRunningGame(float dt) {
    Core::CInputManager::Instance().Update();
    Core::UI::CScreenManager::Instance().Update(dt);
    CTransitionQueue::Instance().Update(dt);
    CTrophies::Instance().Update(&dt);
    if (m_overlay) m_overlay->Update(&dt);
    if (!m_saveNotice.empty() && StartScreensGone()) ShowSaveNotice();

    CProfileManager& store = CProfileManager::Instance();
    const float session = *store.GetSessionPlayTime();
    if (session >= LongSessionSeconds) CTrophies::Instance().Increment(Trophy::LongSession);
    const float stored = store.GetCurrentPlayer().Statistic(PlayedTimeStatistic).Value;
    if (stored + session >= LongPlaySeconds) CTrophies::Instance().Increment(Trophy::LongPlayTime);
}

// While paused only the exit question takes the frame time and the mouse.
void Application::StepExitDialog(float dt) {
    float x = 0, y = 0;
    if (m_engine) m_engine->GetMousePos(x, y);
    Core::THolder<CConfirmScreen> dialog = m_exitDialog;
    dialog->UpdateTree(dt);
    dialog->HandleInput(Core::Vector2(x, y));
    Core::CInputManager::Instance().UpdateMouse();
}

bool Application::Render() {
    if (!m_engine) return false;
    // Cleared as a scene of its own: the frame may have left a render target bound.
    m_engine->BeginScene(0);
    m_engine->Clear(0);
    m_engine->EndScene();
    Core::CDevice::Instance().Render();
    ++m_framesDrawn;
    return false;
}

void Application::SetPaused(bool paused) {
    if (m_paused) m_resumePending = false;
    m_paused = paused;
}

// ---- Focus and the exit question --------------------------------------------------

bool Application::OnFocusLost() {
    SetPaused(true);
    // One pause screen, however often the focus goes.
    if (!m_pauseScreen) m_pauseScreen = ShowPauseScreen();
    Core::CGameSound::Instance().Pause(true);
    return false;
}

bool Application::OnFocusGain() {
    if (!m_exitDialog) m_resumePending = true;
    if (m_pauseScreen) {
        m_pauseScreen->Destroy();
        m_pauseScreen = nullptr;
    }
    Core::CGameSound::Instance().Pause(false);
    return false;
}

bool Application::OnExitRequest() {
    if (m_exitDialog) return false;
    // After a yes has closed every screen there is nothing to ask over; the
    // next frame ends the game anyway.
    if (Core::UI::CScreenManager::Instance().GetScreens().empty()) return false;
    // A screen of its own, in a scene drawn after every other: a dialog that
    // another screen opened on top (the welcome's name dialog) cannot hide it,
    // and closing it leaves that dialog as it was.
    m_exitDialog = Core::UI::CreateScreen<CConfirmScreen>();
    m_exitDialog->GetDestroyEvent().Add(Core::MakeDelegate(this, &Application::OnExitConfirmClosed));
    m_exitDialog->SetLayer(ExitDialogLayer);
    m_exitDialog->SetPlaying(true);
    m_exitDialog->GetTextLabel()->SetText(Core::GetText(L"ExitGameConfirm", L"UI"));
    SetPaused(true);
    return false;
}

void Application::OnExitConfirmClosed(Core::THolder<Core::UI::CControlBase> closed) {
    if (!m_exitDialog || closed.Get() != static_cast<Core::UI::CControlBase*>(m_exitDialog.Get())) return;
    // Emptied first: closing every screen destroys what it names.
    Core::THolder<CConfirmScreen> dialog = std::move(m_exitDialog);
    m_exitDialog = nullptr;
    if (dialog->GetResult() == Core::UI::ResultYes) {
        // The game stays paused; the next frame finds no screen and ends the loop.
        Core::UI::CScreenManager::Instance().CloseAll();
    } else {
        SetPaused(false);
    }
}

// ---- The debug overlay and the first screen -----------------------------------------

void Application::CreateDebugInfo() {
    m_overlay = CDebugInfo::Create();
    m_overlay->OnCreate();
    m_overlay->SetScene(Core::CDevice::Instance().GetRootScene());
}

void Application::ShowDebugInfo(bool show) {
    if (!m_overlay) CreateDebugInfo();
    m_overlay->SetAlpha(show ? 1.0f : 0.0f);
}

bool Application::IsDebugInfoVisible() { return m_overlay && m_overlay->GetWorldAlpha() > 0.0f; }

bool Application::StartScreensGone() {
    const auto& screens = Core::UI::CScreenManager::Instance().GetScreens();
    if (screens.empty()) return false;
    for (const auto& screen : screens)
        if (Core::HolderDynamicCast<CSplashScreen>(screen) || Core::HolderDynamicCast<CLoadingScreen>(screen))
            return false;
    return true;
}

void Application::ShowSaveNotice() {
    // Opened last, so it is drawn above the first screen that stays up.
    Core::THolder<CMessageScreen> message = Core::UI::CreateScreen<CMessageScreen>();
    message->SetText(Platform::Utf8ToWide(m_saveNotice));
    m_saveNotice.clear();
    PopInDialog(nullptr, message);
}

void Application::ShowFirstScreen() {
    // The queue makes the screen at once, so the first frame finds it open.
    CTransitionQueue::Instance().OpenNew(Core::ContainerRImplement<CSplashScreen>::Make(), CFadeEffect::Create());
}
