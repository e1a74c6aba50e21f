/*
 * Wires the generated dialog screen to a dialog viewer. Init binds the skip button to Finish, and
 * both the next button and the scroll area to OnNext, then shows the first line instantly. Every
 * later step goes through ShowNext, which leaves for the mansion once the viewer reports the
 * dialog over. Every exit goes through LeaveFor, whose m_leaving flag lets the transition start
 * only once and turns further clicks into no-ops.
 */
#include "hub/dialogs/DialogsScreen.h"

#include <cwctype>

#include "core/fonts/Label.h"
#include "core/sound/SoundActions.h"
#include "core/text/TextStore.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "registry/ContainerRImplement.h"
#include "game/Navigation.h"
#include "platform/ScreenSize.h"
#include "game/sound/MusicTracks.h"

using Core::THolder;

THolder<CDialogsScreen> CDialogsScreen::Create() { return THolder<CDialogsScreen>(new CDialogsScreen()); }

void CDialogsScreen::Init() {
    Anims::CDialogsScreen::Init();
    SetPosition(Platform::ScreenCentreX, Platform::ScreenCentreY);
    THolder<Core::UI::CScreenBase> owner = GetOwnerScreen();
    // Example: an owner on layer 5 puts this screen on 10005; with no owner it sits on
    // LayerAboveOwner itself.
    SetLayer(owner ? owner->GetLayer() + LayerAboveOwner : LayerAboveOwner);

    THolder<Anims::CBigerButtonBase> skip = GetSkipButton();
    skip->GetClickEvent().Add(Core::MakeDelegate(this, &CDialogsScreen::OnSkip));
    skip->GetLabel()->SetText(Core::GetText(L"BtnSkip", L"UI"));
    THolder<Anims::CBigerButtonBase> next = GetNextButton();
    next->GetClickEvent().Add(Core::MakeDelegate(this, &CDialogsScreen::OnNext));
    next->GetLabel()->SetText(Core::GetText(L"BtnNext", L"UI"));
    GetScrollArea()->GetClickEvent().Add(Core::MakeDelegate(this, &CDialogsScreen::OnNext));

    m_viewer = Viewer::Create();
    GetViewPlace()->AddChild(m_viewer);
    // Instant: the opening line appears without fades or the appear sound.
    ShowNext(true);
    Core::PlayMusic(MusicTracks::Menu, true, MusicFadeInSeconds);
}

void CDialogsScreen::Update(const float& dt) {
    // Holds a reference to the screen until this update returns.
    THolder<CDialogsScreen> self(this);
    Anims::CDialogsScreen::Update(dt);
    if (m_viewer) m_viewer->Update(dt);
}

void CDialogsScreen::OnChar(wchar_t c) {
    // towupper lets both "m" and "M" through.
    if (std::towupper(static_cast<wint_t>(c)) == L'M') LeaveFor(Navigation::FactoryOf(Navigation::Screen::MainMenu));
}

void CDialogsScreen::OnSkip(THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) { Finish(); }

void CDialogsScreen::OnNext(THolder<Core::UI::CControlBase> control, const Core::Vector2&, Core::Input::Key) {
    // The scroll area is no button, so it has no press sound of its own.
    if (control.Get() == static_cast<Core::UI::CControlBase*>(GetScrollArea().Get())) Core::PlaySound("btnDown", false, 0);
    ShowNext(false);
}

void CDialogsScreen::ShowNext(bool instant) {
    if (m_leaving || !m_viewer) return;
    // With waitForActions set, a click while fades still run is swallowed. The viewer answers true
    // and the dialog does not advance.
    if (!m_viewer->ShowNextLine(instant, true)) Finish();
}

void CDialogsScreen::Finish() { LeaveFor(Navigation::FactoryOf(Navigation::Screen::Mansion)); }

void CDialogsScreen::LeaveFor(THolder<Core::IContainerR> factory) {
    if (m_leaving) return;
    // Set before the transition is requested, so a skip or a key press during the fade cannot
    // queue a second replacement.
    m_leaving = true;
    CTransitionQueue::Instance().ReplaceWithNew(THolder<Core::UI::CScreenBase>(this), factory, CFadeEffect::Create(),
                                                true);
}
