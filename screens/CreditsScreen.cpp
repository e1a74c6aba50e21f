/*
 * Runs the credits slide show and the exit timers. Init builds one texture per distinct location,
 * then starts ShowNextPicture, which re-queues itself after each fade and wait. On the first pass
 * it creates one wallpaper animation per texture into m_shown. After that it cycles
 * m_currentPicture through m_shown, clearing every alpha each time it wraps. FireShown schedules
 * the trophy count and Leave, and OnClick either leaves or fades the screen out and destroys it.
 */
#include "screens/CreditsScreen.h"

#include <unordered_set>

#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/render/Sprite.h"
#include "core/text/StringUtils.h"
#include "core/UI/CreateScreen.h"
#include "core/UI/ScreenManager.h"
#include "game/profile/ProfileManager.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "game/trophies/Trophies.h"
#include "registry/ContainerRImplement.h"
#include "screens/DialogRules.h"
#include "screens/LinearFade.h"
#include "game/Navigation.h"
#include "platform/ScreenSize.h"

namespace {

// Each wallpaper is loaded at, and scaled to, the full screen size.
constexpr float kPictureWidth = Platform::ScreenWidth;
constexpr float kPictureHeight = Platform::ScreenHeight;

}  // namespace

Core::THolder<CCreditsScreen> CCreditsScreen::Create() { return Core::THolder<CCreditsScreen>(new CCreditsScreen()); }

void CCreditsScreen::Init() {
    Core::UI::CControlBase::Init();
    SetPosition(ScreenCentreX, ScreenCentreY);
    BuildPictures();
    // The first call below then takes texture 0.
    m_nextPicture = 0;
    ShowNextPicture();
}

void CCreditsScreen::SetFromOutro() {
    m_fromOutro = true;
    SetLoopCount(0);
}

// One picture per location ("Attic" of "Attic_1_1"), in the order the
// locations are first met: stage by stage, each stage's names as the
// profile store keeps them.
void CCreditsScreen::BuildPictures() {
    // Locations already given a picture; skipping these keeps each location to one picture, in
    // order of first appearance.
    std::unordered_set<std::string> met;
    for (const CProfileManager::CStage& stage : CProfileManager::Instance().GetStages()) {
        for (const std::string& scene : stage) {
            // The text before the first underscore, e.g. "Attic_1_1" gives "Attic".
            const std::string location = Core::Split(scene, "_", -1).front();
            // insert reports true only for a new location, so later scenes of the same location
            // add nothing.
            if (met.insert(location).second) AddPicture(location);
        }
    }
}

void CCreditsScreen::AddPicture(const std::string& location) {
    m_pictures.push_back(Core::CTextureResource::CreateFromFile(".\\Images\\Wallpapers\\" + location + ".jpg", 0, 0,
                                                                kPictureWidth, kPictureHeight,
                                                                Core::CTextureResource::HitRect, 3, 3));
}

void CCreditsScreen::ShowNextPicture() {
    // With no textures nothing is queued, so the self-calling chain never starts.
    if (m_pictures.empty()) return;
    // First pass: each call turns the next texture into a new, invisible wallpaper child.
    if (m_nextPicture < m_pictures.size()) {
        Core::THolder<Core::CSprite> sprite = Core::CSprite::Create(m_pictures[m_nextPicture++], 2, 0xFFFFFFFF);
        sprite->SetScale(kPictureWidth, kPictureHeight);
        Core::THolder<Anims::CCreditsWallpaperAnim> picture = Anims::CCreditsWallpaperAnim::Create();
        picture->SetAlpha(0);
        picture->AddChild(sprite);
        AddChild(picture);
        m_shown.push_back(picture);
        m_currentPicture = m_shown.size() - 1;
    } else if (++m_currentPicture >= m_shown.size()) {
        HidePictures();
        m_currentPicture = 0;
    }
    // Every branch ends here: fade in over 1 s, stay 5 s, then call again, giving one picture
    // every 6 s.
    QueueAction(LinearFade(m_shown[m_currentPicture], PictureFadeSeconds, 0, 1))
        ->AddNext(Core::CWaitAction::Create(PictureStaySeconds))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CCreditsScreen::ShowNextPicture)));
}

void CCreditsScreen::HidePictures() {
    for (const auto& picture : m_shown) picture->SetAlpha(0);
}

void CCreditsScreen::FireShown() {
    // 46 s after showing, the trophy is counted; 2 s later the screen leaves.
    RunAction(Core::CWaitAction::Create(TrophySeconds))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CCreditsScreen::CountTrophy)))
        ->AddNext(Core::CWaitAction::Create(LeaveAfterTrophySeconds))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CCreditsScreen::Leave)));
}

void CCreditsScreen::CountTrophy() { CTrophies::Instance().Increment(Trophy::CreditsWatched); }

void CCreditsScreen::OnClick(const Core::Vector2& mouse, Core::Input::Key key) {
    Anims::CCreditsScreen::OnClick(mouse, key);
    // As the only open screen it leaves through a transition; over other screens it fades itself
    // out in 0.5 s. Both actions are queued, so Destroy runs after the fade ends.
    if (Core::UI::CScreenManager::Instance().GetScreenCount() == 1) {
        Leave();
        return;
    }
    QueueAction(LinearFade(Core::THolder<Core::CTransformParent>(this), CloseFadeSeconds, 1, 0));
    QueueAction(Core::CreateExecuteAction(Core::MakeDelegate(this, &CCreditsScreen::Destroy)));
}

void CCreditsScreen::Leave() {
    // From the outro, the transition goes to a newly opened mansion screen rather than the main
    // menu.
    if (m_fromOutro) {
        Core::THolder<Core::UI::CScreenBase> mansion = Navigation::Open(Navigation::Screen::MansionAfterEnd);
        CTransitionQueue::Instance().SwitchTo(Core::THolder<Core::UI::CScreenBase>(this), mansion,
                                              CFadeEffect::Create(), true, true);
        return;
    }
    CTransitionQueue::Instance().ReplaceWithNew(Core::THolder<Core::UI::CScreenBase>(this),
                                                Navigation::FactoryOf(Navigation::Screen::MainMenu),
                                                CFadeEffect::Create(), true);
}
