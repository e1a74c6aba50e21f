/*
 * Binds each button to one click handler and turns the handle through the controller's own action
 * queue, which UpdateTree advances after the child controls. A click is dropped while any action
 * is queued. A click on the chosen index fires at once. Any other click queues a rotation followed
 * by an execute action that fires the select event.
 */
#include "hub/TelegraphController.h"

#include "core/actions/ExecuteAction.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"

// Only parts that are controls get the handler; any other part in the list is skipped but still
// holds its index.
void CTelegraphController::Init() {
    CControlBase::Init();
    for (const Core::THolder<Core::CComponent>& part : GetButtons())
        if (auto button = Core::HolderDynamicCast<Core::UI::CControlBase>(part))
            button->GetClickEvent().Add(Core::MakeDelegate(this, &CTelegraphController::OnButtonClick));
}

void CTelegraphController::UpdateTree(const float& dt) {
    Core::THolder<CTelegraphController> self(this);
    CControlBase::UpdateTree(dt);
    CActionWorker::Update(dt);
}

void CTelegraphController::OnButtonClick(Core::THolder<Core::UI::CControlBase> button, const Core::Vector2&,
                                         Core::Input::Key) {
    // A non-empty queue means a turn is still running.
    if (!GetActions().empty()) return;
    int index = IndexOf(button);
    if (index == m_selected) {
        FireSelect();
        return;
    }
    // The turn starts from wherever the handle stands, so it always ends
    // exactly at the button's angle; it is linear in time, like a lever
    // pulled at an even pace.
    Core::THolder<Core::CComponent> handle = GetHandle();
    // For example, index 3 gives 3 × 0.528 − 1.08 = 0.504 radians.
    float to = HandleAngle(index);
    float from = handle ? handle->GetAngle() : to;
    Core::THolder<Core::CActionBase> turn =
        QueueAction(Core::CreateRotateAction(handle, TurnTime, Core::MakeLineStrategy(from, to), false));
    turn->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CTelegraphController::FireSelect)));
    // The index is set now, before the turn ends, so the FireSelect queued above reports this
    // button.
    m_selected = index;
}

int CTelegraphController::IndexOf(const Core::THolder<Core::UI::CControlBase>& control) {
    const Anims::PartList& buttons = GetButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == control) return static_cast<int>(i);
    return 0;
}

void CTelegraphController::FireSelect() {
    Core::THolder<CTelegraphController> self(this);
    m_selectEvent.Invoke(m_selected);
}
