/*
 * Wires the out-of-time dialog's two buttons. Init relabels them from the UI text table and binds
 * yes to a replay and no to a skip. Each handler closes the dialog at once with its result, which
 * the screen that opened it reads.
 */
#include "screens/LooseScreen.h"

#include "anims/hud/Buttons.h"
#include "anims/menus/MenuButtons.h"
#include "core/sound/SoundActions.h"
#include "core/text/TextStore.h"
#include "screens/DialogRules.h"

namespace {
constexpr float kLostFadeInSeconds = 0.5f;
}

Core::THolder<CLooseScreen> CLooseScreen::Create() { return Core::THolder<CLooseScreen>(new CLooseScreen()); }

void CLooseScreen::Init() {
    Anims::CLooseScreen::Init();
    PlaceDialog(*this, DialogLayerStep);
    // Yes means replay. It closes with ResultYes, while skip closes with ResultNo.
    GetYesButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CLooseScreen::OnReplay));
    GetYesButton()->GetButtonBase()->GetLabel()->SetText(Core::GetText(L"BtnReplay", L"UI"));
    GetNoButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CLooseScreen::OnSkip));
    GetNoButton()->GetButtonBase()->GetLabel()->SetText(Core::GetText(L"BtnSkip", L"UI"));
    // Starts "Lost" without looping, fading in over half a second.
    Core::PlaySound("Lost", false, kLostFadeInSeconds);
}

void CLooseScreen::Update(const float& dt) { Anims::CLooseScreen::Update(dt); }

void CLooseScreen::OnReplay(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    CloseDialogAtOnce(*this, Core::UI::ResultYes);
}

void CLooseScreen::OnSkip(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    CloseDialogAtOnce(*this, Core::UI::ResultNo);
}
