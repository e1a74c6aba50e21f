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

namespace {

Core::THolder<Core::CActionBase> Fade(Core::UI::CScreenBase& overlay, float from, float to) {
    return Core::CreateFadeAction(Core::THolder<Core::CComponent>(&overlay), CFitzScreen::FadeSeconds,
                                  Core::MakeLineStrategy(from, to), false);
}

}  // namespace

Core::THolder<CFitzScreen> CFitzScreen::Create() { return Core::THolder<CFitzScreen>(new CFitzScreen()); }

void CFitzScreen::Init() {
    Anims::CFitzScreen::Init();
    SetPosition(ScreenCentreX, ScreenCentreY);
    m_viewer = Viewer::Create();
    GetPlace()->AddChild(m_viewer);
    Advance(true);
    SetLayer(InitialLayer);
    SetAlpha(0);
    QueueAction(Fade(*this, 0, 1));
}

void CFitzScreen::Update(const float& dt) {
    Anims::CFitzScreen::Update(dt);
    if (m_viewer) m_viewer->Core::CActionWorker::Update(dt);
}

void CFitzScreen::OnClick(const Core::Vector2& mouse, Core::Input::Key key) {
    Anims::CFitzScreen::OnClick(mouse, key);
    if (!m_nameDialog && !m_message) Advance(false);
}

void CFitzScreen::Destroy() {
    m_destroyed = true;
    Anims::CFitzScreen::Destroy();
}

void CFitzScreen::Advance(bool first) {
    const bool welcome = GetCurrentDialogKey() == WelcomeKey;
    if (welcome && m_step == 1) {
        // A click before the timer: the name now, once. The opening fade
        // goes with the timer, so the overlay is made fully opaque.
        m_step = 2;
        Clear();
        SetAlpha(1);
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
        QueueAction(Fade(*this, 1, 0));
        QueueAction(Core::CreateExecuteAction(
            Core::MakeDelegate(static_cast<Core::UI::CScreenBase*>(this), &Core::UI::CScreenBase::Destroy)));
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
