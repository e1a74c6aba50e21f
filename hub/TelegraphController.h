#pragma once
// CTelegraphController: the main menu's telegraph. Command buttons stand on
// an arc and a handle points at the chosen one; a click on another button
// turns the handle there in half a second at an even pace, and then
// reports the button's index through the select event, a click on the
// button already chosen reports at once, and clicks while the handle turns
// are ignored. The generated telegraph scene supplies the buttons and the
// handle.

#include "anims/SceneBuild.h"
#include "core/actions/ActionWorker.h"
#include "core/tree/Event.h"
#include "core/UI/ControlBase.h"

class CTelegraphController : public Core::UI::CControlBase, public Core::CActionWorker {
public:
    using SelectEvent = Core::CEvent1<void, int>;

    // The index the handle points at when the telegraph is made.
    static constexpr int FirstSelected = 2;
    // Seconds the handle takes to turn.
    static constexpr float TurnTime = 0.5f;

    // The handle's angle (radians) when it points at the button of that index.
    static float HandleAngle(int index) { return index * 0.528f - 1.08f; }

    // Subscribes to the click event of every button, in list order.
    void Init() override;
    // The control's tree, then the turn of the handle.
    void UpdateTree(const float& dt) override;

    // The buttons in their order on the arc; a button's index is its place here.
    virtual Anims::PartList& GetButtons() = 0;
    virtual Core::THolder<Core::CComponent> GetHandle() = 0;

    SelectEvent& GetSelectEvent() { return m_selectEvent; }
    int GetSelectedIndex() const { return m_selected; }

    void OnButtonClick(Core::THolder<Core::UI::CControlBase> button, const Core::Vector2& mouse,
                       Core::Input::Key key);
    // The control's place in GetButtons; 0 when it is not there.
    int IndexOf(const Core::THolder<Core::UI::CControlBase>& control);
    void FireSelect();

private:
    SelectEvent m_selectEvent;
    int m_selected = FirstSelected;
};
