#include "screens/ConfirmScreen.h"

void CConfirmScreen::Update(const float& dt) {
    Anims::CConfirmScreen::Update(dt);
    if (m_answered) return;
    m_answered = true;
    SetResult(Core::UI::ResultYes);
    Destroy();
}
