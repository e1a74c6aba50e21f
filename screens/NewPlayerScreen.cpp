/*
 * Asks for a player name and a play mode, and leaves acting on them to the opener. Init binds OK,
 * Cancel, the name box and the two mode boxes. Each text change re-evaluates whether OK is
 * enabled, and each mode box's change sets the other to its opposite. OK and Cancel only store a
 * result and pop the dialog out through CloseToOwner.
 */
#include "screens/NewPlayerScreen.h"

#include "anims/hud/Buttons.h"
#include "core/text/StringUtils.h"
#include "core/text/TextStore.h"
#include "screens/DialogRules.h"

namespace {

// OK answers 0, as does a dialog closed some other way; Cancel answers 1.
constexpr Core::UI::DialogResult NameGiven = Core::UI::ResultNone;
constexpr Core::UI::DialogResult NameCancelled = Core::UI::ResultCancel;
constexpr Core::Input::Key EnterKey = 13;

}  // namespace

Core::THolder<CNewPlayerScreen> CNewPlayerScreen::Create() {
    return Core::THolder<CNewPlayerScreen>(new CNewPlayerScreen());
}

void CNewPlayerScreen::Init() {
    Anims::CNewPlayerScreen::Init();
    PlaceDialog(*this, NameDialogLayerStep);

    GetOkButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CNewPlayerScreen::OnOk));
    GetOkButton()->GetButtonBase()->GetLabel()->SetText(Core::GetText(L"BtnOk", L"UI"));
    GetOkButton()->AddHotKey(EnterKey);
    GetCancelButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CNewPlayerScreen::OnCancel));
    GetCancelButton()->GetButtonBase()->GetLabel()->SetText(Core::GetText(L"BtnCancel", L"UI"));

    Core::THolder<Anims::CPlayerTextBox> box = GetTextBox();
    box->GetTextChangedEvent().Add(Core::MakeDelegate(this, &CNewPlayerScreen::OnTextChanged));
    box->SetMaxLength(MaxNameLength);
    box->SetKeepFocus(true);
    // Run once here so OK matches the box before any typing; an empty box leaves it disabled.
    UpdateOkButton();

    GetRelaxedModeCheck()->GetCheckedEvent().Add(Core::MakeDelegate(this, &CNewPlayerScreen::OnModeCheckChanged));
    // Relaxed is cleared first, then timed is set; a resulting change event on timed clears
    // relaxed again, so the dialog opens with only timed checked.
    GetRelaxedModeCheck()->SetChecked(false);
    GetTimedModeCheck()->GetCheckedEvent().Add(Core::MakeDelegate(this, &CNewPlayerScreen::OnModeCheckChanged2));
    GetTimedModeCheck()->SetChecked(true);
}

void CNewPlayerScreen::Update(const float& dt) { Anims::CNewPlayerScreen::Update(dt); }

// Setting a box fires its event only on a change, so the other box follows
// once and the chain stops: exactly one of the two stays checked.
void CNewPlayerScreen::OnModeCheckChanged(Core::THolder<Core::UI::CControlBase>) {
    GetTimedModeCheck()->SetChecked(!GetRelaxedModeCheck()->IsChecked());
}

void CNewPlayerScreen::OnModeCheckChanged2(Core::THolder<Core::UI::CControlBase>) {
    GetRelaxedModeCheck()->SetChecked(!GetTimedModeCheck()->IsChecked());
}

void CNewPlayerScreen::OnOk(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    SetResult(NameGiven);
    CloseToOwner();
}

void CNewPlayerScreen::OnCancel(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    SetResult(NameCancelled);
    CloseToOwner();
}

void CNewPlayerScreen::OnTextChanged(Core::THolder<Core::UI::CControlBase>) { UpdateOkButton(); }

void CNewPlayerScreen::UpdateOkButton() {
    // Trimming both ends first means a name of only spaces keeps OK disabled, while " Ann "
    // enables it.
    GetOkButton()->SetEnabled(!Core::Trim(GetTextBox()->GetText(), Core::TrimBoth).empty());
}

void CNewPlayerScreen::CloseToOwner() { PopOutDialog(Core::THolder<Core::UI::CScreenBase>(this)); }

void CNewPlayerScreen::HideCancelButton() {
    // Disabled as well as hidden so it cannot be pressed, and OK moves to x 0, the middle.
    GetCancelButton()->SetEnabled(false);
    GetCancelButton()->SetVisible(false);
    GetOkButton()->SetX(0);
}
