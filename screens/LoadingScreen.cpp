#include "screens/LoadingScreen.h"

#include "anims/upgradestages/GardenMailboxToPlants.h"
#include "core/render/Device.h"
#include "core/sound/GameSound.h"
#include "core/text/StringUtils.h"
#include "core/tree/Scene.h"
#include "game/effects/FramedAnimation.h"
#include "game/profile/ProfileManager.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "platform/Engine.h"
#include "screens/DialogRules.h"
#include "game/Navigation.h"
#include "game/sound/MusicTracks.h"

namespace {

// A navigation screen built but not opened: only constructed.
Core::THolder<Core::UI::CScreenBase> MakeUnopened(Navigation::Screen screen) {
    Core::THolder<Core::IContainerR> factory = Navigation::FactoryOf(screen);
    return factory ? Core::HolderDynamicCast<Core::UI::CScreenBase>(factory->Create()) : nullptr;
}

// Steps 4 to 9 load the menus' track and the first five in-game tracks, so
// that starting one later reads no file (the sixth loads at its first play).
// A long track is held as its compressed bytes until it plays.
constexpr int kFirstMusicStep = 4;
std::string MusicOfStep(int step) {
    if (step == kFirstMusicStep) return MusicTracks::Menu;
    return Core::Split(MusicTracks::InGame, ";", -1).at(static_cast<std::size_t>(step - kFirstMusicStep - 1));
}

void HideSystemCursor(bool hide) {
    if (Platform::IEngine* engine = Core::CDevice::Instance().GetEngine())
        engine->SetState(Platform::BoolState::HideCursor, hide);
}

}  // namespace

Core::THolder<CLoadingScreen> CLoadingScreen::Create() { return Core::THolder<CLoadingScreen>(new CLoadingScreen()); }

void CLoadingScreen::Init() {
    Anims::CLoadingScreen::Init();
    SetPosition(ScreenCentreX, ScreenCentreY);
    GetProgressBar()->SetRange(0, LastStep);
    GetProgressBar()->SetValue(0);
    Core::CGameSound::Instance().SetSuppressed(true);
    CProfileManager& store = CProfileManager::Instance();
    m_savedStartScene = store.GetCommandLine();
    m_savedCustomCursor = store.GetCurrentPlayer().CustomCursor;
    if (m_savedCustomCursor) store.SetCustomCursor(false);
    HideSystemCursor(true);
}

void CLoadingScreen::Update(const float& dt) {
    Anims::CLoadingScreen::Update(dt);
    RunStep(m_step);
    GetProgressBar()->SetValue(static_cast<float>(m_step));
    ++m_step;
}

void CLoadingScreen::OnDestroy() { Anims::CLoadingScreen::OnDestroy(); }

void CLoadingScreen::RunStep(int step) {
    CProfileManager& store = CProfileManager::Instance();
    switch (step) {
        case 0: WarmUpScreen(MakeUnopened(Navigation::Screen::Puzzles)); break;
        case 1:
            WarmUpScreen(MakeUnopened(Navigation::Screen::MainMenu));
            store.GetCommandLine() = WarmUpLevel;
            break;
        case 2: WarmUpScreen(MakeUnopened(Navigation::Screen::Level)); break;
        case 3: WarmUpScreen(MakeUnopened(Navigation::Screen::Mansion)); break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            Core::CGameSound::Instance().LoadSound(MusicOfStep(step));
            if (step == 4) store.GetCommandLine() = m_savedStartScene;
            break;
        case 10: PreloadFramedAnimations(); break;
        case 11:
            WarmUpComponent(Anims::CGardenPathway1::Create());
            WarmUpComponent(Anims::CGardenPathway2::Create());
            WarmUpComponent(Anims::CGardenPathway3::Create());
            WarmUpComponent(Anims::CGardenPathway4::Create());
            break;
        case LastStep: Finish(); break;
        default: break;
    }
}

template <class Screen>
void CLoadingScreen::WarmUpScreen(Core::THolder<Screen> screen) {
    if (!screen) return;  // reported by the navigation seam
    screen->SetScene(Core::CScene::Create());
    screen->OnCreate();
    screen->Init();
    screen->SetAlpha(0);
    RenderUnseen(*screen->GetScene());
    screen->Destroy();
    // Warming decodes and draws each picture once; the screens shown later
    // load them again, so no two warmed screens are held at once.
    Core::CDevice::Instance().ReleaseUndrawnSheets();
}

void CLoadingScreen::RenderUnseen(Core::CScene& scene) {
    // The mansion alone draws some 80 MB of pictures: they go as they are
    // drawn, a batch at a time, not all after the frame.
    Core::CDevice& device = Core::CDevice::Instance();
    device.BeginWarmUp(WarmUpBatchBytes);
    scene.Render();
    device.EndWarmUp();
}

void CLoadingScreen::WarmUpComponent(Core::THolder<Core::CComponent> component) {
    Core::THolder<Core::CScene> scene = Core::CScene::Create();
    component->SetAlpha(0);
    component->SetScene(scene);
    RenderUnseen(*scene);
    component->Destroy();
    Core::CDevice::Instance().ReleaseUndrawnSheets();
}

void CLoadingScreen::Finish() {
    CProfileManager& store = CProfileManager::Instance();
    store.SetCustomCursor(m_savedCustomCursor);
    Core::CGameSound::Instance().SetSuppressed(false);
    // The warmed screens may have changed the volumes, which run while silenced.
    const CPlayerProfile& player = store.GetCurrentPlayer();
    store.SetVolume(0, player.SoundVolume);
    store.SetVolume(1, player.MusicVolume);
    store.SetVolume(2, player.AmbientVolume);

    // A mini-game key opens the mini-game screen, as the level chooser does.
    if (Core::StartsWith(store.GetCommandLine(), "Minigame", false)) {
        const Core::THolder<Core::UI::CScreenBase> miniGame =
            Navigation::Open(Navigation::Screen::MiniGame, store.GetCommandLine());
        CTransitionQueue::Instance().SwitchTo(Core::THolder<Core::UI::CScreenBase>(this), miniGame,
                                              CFadeEffect::Create(), true, true);
        return;
    }
    Core::THolder<Core::IContainerR> next;
    if (!store.GetCommandLine().empty())
        next = Navigation::FactoryOf(Navigation::Screen::Level);
    else if (player.Name.empty())
        next = Navigation::FactoryOf(Navigation::Screen::Intro);
    else
        next = Navigation::FactoryOf(Navigation::Screen::MainMenu);
    CTransitionQueue::Instance().ReplaceWithNew(Core::THolder<Core::UI::CScreenBase>(this), next,
                                                CFadeEffect::Create(), true);
}
