#pragma once
// Waits until a control is clicked. It subscribes to the control's click
// event when it starts and takes its handler back inside the click (or when
// it is stopped first), so no click ever reaches a removed action.

#include "core/actions/ActionBase.h"
#include "core/tree/Holder.h"
#include "core/input/InputKey.h"
#include "core/tree/Vector2.h"

namespace Core {

namespace UI {
class CControlBase;
}

class CWaitClickAction : public CActionBase {
public:
    static THolder<CWaitClickAction> Create(THolder<UI::CControlBase> control);
    void Start() override;
    void Stop() override;
    void OnClick(THolder<UI::CControlBase> control, const Vector2& point, Input::Key key);

private:
    void Unsubscribe();
    THolder<UI::CControlBase> m_control;
};

}  // namespace Core
