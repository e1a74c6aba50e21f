#include "screens/MessageScreen.h"

#include "anims/hud/Buttons.h"
#include "anims/menus/MenuButtons.h"
#include "core/text/TextStore.h"
#include "screens/DialogRules.h"

Core::THolder<CMessageScreen> CMessageScreen::Create() { return Core::THolder<CMessageScreen>(new CMessageScreen()); }

void CMessageScreen::Init() {
    Anims::CMessageScreen::Init();
    PlaceDialog(*this, DialogLayerStep);
    GetOkButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CMessageScreen::OnOk));
    GetOkButton()->GetButtonBase()->GetLabel()->SetText(Core::GetText(L"BtnOk", L"UI"));
}

void CMessageScreen::Update(const float& dt) { Anims::CMessageScreen::Update(dt); }

void CMessageScreen::OnOk(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    SetResult(Core::UI::ResultYes);
    PopOutDialog(Core::THolder<Core::UI::CScreenBase>(this));
}
