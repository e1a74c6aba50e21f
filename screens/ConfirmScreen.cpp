/*
 * Builds the yes/no confirmation dialog and its opener. Init places it ConfirmLayerStep layers
 * above its owner and binds each button to a handler. Each handler stores its answer and destroys
 * the dialog at once through CloseDialogAtOnce. ShowConfirmScreen creates it as a child of the
 * given owner.
 */
#include "screens/ConfirmScreen.h"

#include "anims/hud/Buttons.h"
#include "anims/menus/MenuButtons.h"
#include "core/text/TextStore.h"
#include "core/UI/CreateScreen.h"
#include "screens/DialogRules.h"

Core::THolder<CConfirmScreen> CConfirmScreen::Create() { return Core::THolder<CConfirmScreen>(new CConfirmScreen()); }

void CConfirmScreen::Init() {
    Anims::CConfirmScreen::Init();
    // With no owner, PlaceDialog counts from layer 0, so the dialog lands on layer 15000.
    PlaceDialog(*this, ConfirmLayerStep);
    GetYesButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CConfirmScreen::OnYes));
    GetYesButton()->GetButtonBase()->GetLabel()->SetText(Core::GetText(L"BtnYes", L"UI"));
    GetNoButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CConfirmScreen::OnNo));
    GetNoButton()->GetButtonBase()->GetLabel()->SetText(Core::GetText(L"BtnNo", L"UI"));
}

void CConfirmScreen::Update(const float& dt) { Anims::CConfirmScreen::Update(dt); }

void CConfirmScreen::OnYes(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    CloseDialogAtOnce(*this, Core::UI::ResultYes);
}

void CConfirmScreen::OnNo(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    CloseDialogAtOnce(*this, Core::UI::ResultNo);
}

Core::THolder<CConfirmScreen> ShowConfirmScreen(Core::THolder<Core::UI::CScreenBase> owner) {
    return Core::UI::CreateChildScreen<CConfirmScreen>(std::move(owner));
}
