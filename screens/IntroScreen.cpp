/*
 * Plays the intro as pages named Screen_{chapter}_{page}, each a registered animation. ShowPage
 * replaces the current page, fades the fader out, starts the voice-over after a delay and queues
 * PageFinished for the animation's end. EndPage stops the voice, fades the fader back in and calls
 * NextPage. NextPage tries the next page, then the first page of the next chapter, and otherwise
 * calls Finish to replace the screen with the mansion. A click ends the chapter, while the skip
 * button or the S debug key ends the whole intro. The skip button fades in when the mouse moves
 * and fades out once it rests.
 */
#include "screens/IntroScreen.h"

#include "anims/intro/SkipButton.h"
#include "core/actions/AnimationWaitAction.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/input/InputManager.h"
#include "core/render/Device.h"
#include "core/sound/GameSound.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "game/debug/CheatClass.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "registry/ContainerRImplement.h"
#include "registry/ResourceFolders.h"
#include "screens/DialogRules.h"
#include "screens/LinearFade.h"
#include "game/Navigation.h"

namespace {

// Used in OnDestroy to fade out the "Ingame4Final" music.
constexpr float kMusicFadeOutSeconds = 2.0f;

}  // namespace

Core::THolder<CIntroScreen> CIntroScreen::Create() { return Core::THolder<CIntroScreen>(new CIntroScreen()); }

void CIntroScreen::Init() {
    Core::UI::CControlBase::Init();
    SetPosition(ScreenCentreX, ScreenCentreY);
    // The held child, when clicked, skips the whole intro; it starts invisible and appears only on
    // mouse movement.
    GetHeldChild()->GetClickEvent().Add(Core::MakeDelegate(this, &CIntroScreen::OnSkip));
    GetHeldChild()->SetAlpha(0);
    // The fader starts fully opaque on FaderLayer, so the first page is revealed by fading the
    // fader out.
    m_fader = Anims::CfaderAnim::Create();
    m_fader->SetAlpha(1);
    m_fader->SetLayer(FaderLayer);
    AddChild(m_fader);
    Core::CGameSound::Instance().SetSoundVolume(EffectsVolume);
}

void CIntroScreen::FireShown() { ShowPage(); }

std::string CIntroScreen::GetPageName() const {
    // E.g. chapter 1, page 2 gives "Screen_1_2".
    return Core::Format(std::string("Screen_{0}_{1}"), m_chapter, m_page);
}

bool CIntroScreen::PageExists() const { return Anims::IntroVec::Contains(GetPageName()); }

bool CIntroScreen::ShowPage() {
    // An unregistered name leaves everything as it was and returns false, which sends NextPage on
    // to the next chapter or to Finish.
    if (!PageExists()) return false;
    if (m_current) {
        m_current->Destroy();
        // The pages are big pictures drawn once: the last one's go as soon
        // as a frame is drawn without them.
        Core::CDevice::Instance().ReleaseUndrawnSheets();
    }
    Core::THolder<Core::CContainer> made = Anims::IntroVec::Get(GetPageName())->Create();
    m_current = Core::HolderDynamicCast<Core::CAnimation>(made);
    m_clickable = true;
    AddChild(made);
    // The name depends only on the chapter, e.g. "Intro 1". EndPage empties it, so it does not
    // grow from page to page.
    m_voiceOver << "Intro " << m_chapter;
    // Starts from the fader's current alpha, so a reveal begun mid-fade does not jump.
    RunAction(LinearFade(m_fader, RevealSeconds, m_fader->GetWorldAlpha(), 0));
    RunAction(Core::CWaitAction::Create(VoiceDelaySeconds))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CIntroScreen::PlayPageSound)));
    QueueAction(Core::CAnimationWaitAction::Create(m_current, nullptr, false, false, 1.0f))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CIntroScreen::PageFinished)));
    return true;
}

void CIntroScreen::PlayPageSound() { Core::PlaySound(m_voiceOver.str(), false, 0.0f); }

void CIntroScreen::PageFinished() {
    EndPage();
    m_clickable = true;
}

void CIntroScreen::EndPage() {
    // The stream is already empty when EndPage runs a second time for the same page.
    if (!m_voiceOver.str().empty()) {
        Core::StopSound(m_voiceOver.str(), 0.0f);
        m_voiceOver.str("");
    }
    QueueAction(LinearFade(m_fader, DarkenSeconds, 0, 1))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CIntroScreen::NextPage)));
}

void CIntroScreen::NextPage() {
    // E.g. after Screen_1_3 it tries Screen_1_4, then Screen_2_1, then finishes.
    ++m_page;
    if (ShowPage()) return;
    NextChapter();
    if (ShowPage()) return;
    Finish();
}

void CIntroScreen::NextChapter() {
    ++m_chapter;
    m_page = 1;
}

void CIntroScreen::OnClick(const Core::Vector2& mouse, Core::Input::Key key) {
    Anims::CIntroScreen::OnClick(mouse, key);
    // After a click, m_clickable stays false until the next ShowPage or PageFinished, so one click
    // ends a page at most once.
    if (!m_clickable) return;
    Clear();
    if (m_current) m_current->Stop();
    // NextPage's increment then starts from PastTheEnd; when no page has that number, the intro
    // moves to the next chapter's page 1.
    m_page = PastTheEnd;
    EndPage();
    m_clickable = false;
}

void CIntroScreen::SkipIntro() {
    Clear();
    if (m_current) m_current->Stop();
    // Both numbers are moved, so NextPage falls through to Finish when neither that page nor the
    // next chapter's first page is registered.
    m_chapter = PastTheEnd;
    m_page = PastTheEnd;
    EndPage();
    m_clickable = true;
}

void CIntroScreen::OnSkip(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) { SkipIntro(); }

void CIntroScreen::OnChar(wchar_t c) {
    // Ignored while the screen is disabled or when the key is not accepted as a debug key.
    if (!IsEnabled() || !CCheatClass::Instance().AcceptsDebugKey(c)) return;
    if (c == L's' || c == L'S') SkipIntro();
}

void CIntroScreen::Update(const float& dt) {
    Anims::CIntroScreen::Update(dt);
    m_totalTime += dt;
    const Core::Vector2 mouse = Core::CInputManager::Instance().GetMousePos();
    // Mouse movement is ignored for the first SkipIgnoreSeconds.
    if (m_totalTime > SkipIgnoreSeconds) {
        // Any movement shows the button if it is hidden and restarts the still timer.
        if (!(mouse == m_lastMouse)) {
            if (!m_skipShown) ShowSkipButton();
            m_skipTimer = 0;
            m_skipShown = true;
        }
        if (m_skipShown) m_skipTimer += dt;
        // The button hides after the mouse has stayed still for SkipStillSeconds.
        if (m_skipShown && m_skipTimer > SkipStillSeconds) {
            HideSkipButton();
            m_skipShown = false;
        }
    }
    // Stored every frame, including the ignore period, so movement made then is not seen as
    // movement later.
    m_lastMouse = mouse;
}

void CIntroScreen::ShowSkipButton() {
    // Fades from the button's current alpha, so reversing mid-fade does not jump.
    RunAction(LinearFade(GetHeldChild(), SkipFadeSeconds, GetHeldChild()->GetWorldAlpha(), 1));
}

void CIntroScreen::HideSkipButton() {
    RunAction(LinearFade(GetHeldChild(), SkipFadeSeconds, GetHeldChild()->GetWorldAlpha(), 0));
}

void CIntroScreen::Finish() {
    // Sets the effects volume to EffectsVolume again before the mansion screen replaces this one.
    Core::CGameSound::Instance().SetSoundVolume(EffectsVolume);
    CTransitionQueue::Instance().ReplaceWithNew(Core::THolder<Core::UI::CScreenBase>(this),
                                                Navigation::FactoryOf(Navigation::Screen::Mansion), CFadeEffect::Create(),
                                                true);
}

void CIntroScreen::OnDestroy() {
    Anims::CIntroScreen::OnDestroy();
    // The intro music fades out over 2 s as the screen goes.
    Core::StopMusic("Ingame4Final", kMusicFadeOutSeconds);
}
