#pragma once
// CUpgradeItemControl: the picture of one upgrade item on the mansion map,
// in the stage it shows. While the mouse is over a bought item its name
// floats at the mouse; one name shows at a time, and where pictures overlap
// the picture whose part under the mouse lies on the higher layer takes the
// name over. A click (a press that travelled less than 5 pixels, so not a
// drag of the map) on the named item fires the click event.
//
// The item's name is the control's component name (GetName): the key of the
// item in the game data and its text id in "Upgrades".

#include <string>

#include "anims/panels/UpgradePanel.h"
#include "core/actions/ActionWorker.h"
#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "core/UI/ControlBase.h"

class CUpgradeItemControl : public Core::UI::CControlBase {
public:
    static constexpr float ClickTravel = 5.0f;
    static constexpr int NameLayer = 300;
    static constexpr float NameFadeSeconds = 0.3f;

    // The picture becomes the control's only child; nothing else is built.
    static Core::THolder<CUpgradeItemControl> Create(Core::THolder<Core::CContainer> picture, const std::wstring& name);
    ~CUpgradeItemControl() override;

    // The control's update and the name fades; takes the name when the
    // mouse is over this picture and no other shows one, or when this
    // picture's part under the mouse lies higher than the named one's.
    void Update(const float& dt) override;
    // Shows the name, for a bought item while no other name shows.
    void OnMouseEnter() override;
    // Fades the name out, for the named control only.
    void OnMouseLeave() override;
    void OnMouseDown(const Core::Vector2& mouse, Core::Input::Key key) override;
    // Hides the name and fires the click when the press barely moved.
    void OnClick(const Core::Vector2& mouse, Core::Input::Key key) override;
    // Disabling destroys the name label; the next hover makes a new one.
    void SetEnabled(bool enabled) override;
    void OnDestroy() override;

    // Name at alpha 0, no longer the named control.
    void HideName();

    // The layer of the first child of the container hit at the point, else 0.
    static int TopLayerAt(const Core::THolder<Core::CContainer>& container, const Core::Vector2& point);
    // The control whose name shows, or null.
    static CUpgradeItemControl* GetNamedControl() { return s_named; }

    Core::THolder<Core::CContainer> GetPicture() const { return m_picture; }
    Core::THolder<Anims::CUpgradeNameAnim> GetNameLabel() const { return m_nameLabel; }
    // Whether the player has bought the item (its state is above 0).
    bool IsBought() const;

private:
    CUpgradeItemControl(Core::THolder<Core::CContainer> picture, const std::wstring& name);

    Core::THolder<Core::CContainer> m_picture;
    Core::CActionWorker m_worker;
    Core::THolder<Anims::CUpgradeNameAnim> m_nameLabel;
    Core::Vector2 m_pressPoint;

    static CUpgradeItemControl* s_named;
};
