#include "screens/FitzScreen.h"

#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/text/Format.h"
#include "core/text/StringUtils.h"
#include "core/text/TextStore.h"
#include "core/UI/CreateScreen.h"
#include "game/profile/ProfileManager.h"
#include "hub/dialogs/StoryDialogSelection.h"
#include "screens/DialogRules.h"

Core::THolder<CFitzScreen> CFitzScreen::Create() { return Core::THolder<CFitzScreen>(new CFitzScreen()); }

void CFitzScreen::Init() {
    Anims::CFitzScreen::Init();
    SetPosition(ScreenCentreX, ScreenCentreY);
    m_viewer = Viewer::Create();
    GetPlace()->AddChild(m_viewer);
    // A player who has a name already (a first start cut short before the
    // welcome was saved as seen) goes on as that player: the welcome is
    // marked seen for it, and no name is asked.
    if (GetCurrentDialogKey() == WelcomeKey && !AsksName() && !WasStoryDialogSeen(WelcomeKey, true))
        MarkStoryDialogSeen(WelcomeKey, true);
    // The welcome's meetings count for the player it names.
    if (AsksName()) m_viewer->HoldMeetingsUntilNamed();
    Advance(true);
    SetLayer(InitialLayer);
    SetAlpha(0);
    Fade(0, 1);
}

void CFitzScreen::Fade(float from, float to) {
    m_fading = true;
    SetEnabled(false);
    QueueAction(Core::CreateFadeAction(Core::THolder<Core::CComponent>(this), FadeSeconds,
                                       Core::MakeLineStrategy(from, to), false));
    if (to > 0) QueueAction(Core::CreateExecuteAction(Core::MakeDelegate(this, &CFitzScreen::OnFadedIn)));
    else
        QueueAction(Core::CreateExecuteAction(
            Core::MakeDelegate(static_cast<Core::UI::CScreenBase*>(this), &Core::UI::CScreenBase::Destroy)));
}

void CFitzScreen::OnFadedIn() {
    m_fading = false;
    SetEnabled(true);
}

void CFitzScreen::Update(const float& dt) {
    Anims::CFitzScreen::Update(dt);
    if (m_viewer) m_viewer->Core::CActionWorker::Update(dt);
}

void CFitzScreen::UpdateTree(const float& dt) {
    if (!m_fading || IsEnabled()) {
        Anims::CFitzScreen::UpdateTree(dt);
        return;
    }
    Core::THolder<CFitzScreen> self(this);
    Update(dt);
}

void CFitzScreen::OnClick(const Core::Vector2& mouse, Core::Input::Key key) {
    Anims::CFitzScreen::OnClick(mouse, key);
    if (!m_nameDialog && !m_message) Advance(false);
}

void CFitzScreen::Destroy() {
    m_destroyed = true;
    Anims::CFitzScreen::Destroy();
}

bool CFitzScreen::AsksName() const {
    return GetCurrentDialogKey() == WelcomeKey && CProfileManager::Instance().GetCurrentPlayer().Name.empty();
}

void CFitzScreen::Advance(bool first) {
    const bool welcome = AsksName();
    if (welcome && m_step == 1) {
        // A click before the timer (the overlay has faded in): the name now, once.
        m_step = 2;
        Clear();
        AskName();
        return;
    }
    ++m_step;
    if (m_viewer->ShowNextLine(first, true)) {
        if (welcome && m_step == 1) {
            Core::THolder<Core::CActionBase> wait = RunAction(Core::CWaitAction::Create(NameDelaySeconds));
            wait->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CFitzScreen::AskName)));
        }
        return;
    }
    // The end; a fade still running holds it off until a later click.
    if (!GetActions().empty()) return;
    if (m_closeOnEnd) {
        Fade(1, 0);
    } else {
        OnDestroy();
    }
}

void CFitzScreen::AskName() {
    SetEnabled(false);
    m_nameDialog = Core::UI::CreateScreen<CNewPlayerScreen>();
    m_nameDialog->GetDestroyEvent().Add(Core::MakeDelegate(this, &CFitzScreen::OnScreenClosed));
    m_nameDialog->HideCancelButton();
    PopInDialog(Core::THolder<Core::UI::CScreenBase>(this), m_nameDialog, true);
}

void CFitzScreen::ShowProfileExists(std::wstring name) {
    SetEnabled(false);
    m_message = Core::UI::CreateChildScreen<CMessageScreen>(Core::THolder<Core::UI::CScreenBase>(this));
    m_message->GetDestroyEvent().Add(Core::MakeDelegate(this, &CFitzScreen::OnScreenClosed));
    m_message->SetText(Core::Format(Core::GetText(L"ProfileExists", L"UI"), name));
    PopInDialog(Core::THolder<Core::UI::CScreenBase>(this), m_message);
}

void CFitzScreen::OnScreenClosed(Core::THolder<Core::UI::CControlBase> closed) {
    if (m_destroyed) {
        // The name is asked only by the overlay that goes on with the welcome.
        m_nameDialog = nullptr;
        m_message = nullptr;
        return;
    }
    if (m_nameDialog && closed == Core::THolder<Core::UI::CControlBase>(m_nameDialog)) {
        const std::wstring name = Core::Trim(m_nameDialog->GetTextBox()->GetText(), Core::TrimBoth);
        CProfileManager& profiles = CProfileManager::Instance();
        if (profiles.PlayerExists(name)) {
            ShowProfileExists(name);
        } else {
            profiles.CreatePlayer(name, true);
            profiles.SelectPlayer(name, true);
            profiles.GetCurrentPlayer().RelaxedMode = m_nameDialog->GetRelaxedModeCheck()->IsChecked();
            MarkStoryDialogSeen(GetCurrentDialogKey(), true);
            m_viewer->NoteHeldMeetings();
            // Saved with its mode, the welcome seen and its meetings, so
            // that a start cut short from here on finds the player as named.
            profiles.Save();
            SetEnabled(true);
            m_nameDialog = nullptr;
            ++m_step;
            Advance(false);
        }
    }
    if (m_message && closed == Core::THolder<Core::UI::CControlBase>(m_message) &&
        m_message->GetResult() == Core::UI::ResultYes) {
        m_message = nullptr;
        AskName();
    }
}
