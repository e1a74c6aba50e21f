#pragma once
// CUpgradePanel: the small window over the mansion map in which the player
// picks a stage of one upgrade item. It shows the item's name, the price it
// charges with a coin, and the three stage buttons with their icons: the
// stage the item shows is ticked and disabled, a stage the player cannot
// pay for swallows presses and shows a "not enough money" hint that follows
// the mouse. The panel never changes the player's data: its events (item
// index and stage) let the main screen preview and buy. The upgrade button
// it was opened from is hidden while it is open and gets its look back when
// the panel goes, unless a purchase dropped it.

#include "anims/panels/UpgradePanel.h"
#include "core/actions/ActionWorker.h"
#include "core/render/Sprite.h"
#include "core/tree/Event.h"
#include "hub/BaseUpgradeButton.h"
#include "hub/UpgradeButton.h"

class CUpgradePanel : public Anims::CUpgradePanelParent, public Core::CActionWorker {
public:
    using StageEvent = Core::CEvent2<void, int, int>;
    using StageClickEvent = Core::CEvent3<void, Core::THolder<CUpgradePanel>, int, int>;

    // What changing the stage of a bought item costs; prices up to it are drawn as one.
    static constexpr int ChangePrice = 50;
    static constexpr std::uint32_t UnaffordableColour = 0xBB0000;
    static constexpr std::uint32_t AffordableColour = 0xFFFFFF;
    static constexpr float UnaffordableIconAlpha = 0.4f;
    static constexpr float HintOffsetX = 25.0f;
    static constexpr const char* OpenedSound = "design_opened";
    static constexpr const char* ClosedSound = "design_closed";

    // Constructs only; the parts are built by Init, when the panel becomes a
    // child control. The item index is a position of the upgrade states.
    static Core::THolder<CUpgradePanel> Create(int itemIndex, Core::THolder<CBaseUpgradeButton> opener);

    void Init() override;
    // The worker, then the hint follows the mouse (no update event).
    void Update(const float& dt) override;
    // "design_closed", then the opener's look comes back.
    void OnDestroy() override;

    StageEvent& GetStageEnterEvent() { return m_stageEnterEvent; }
    StageClickEvent& GetStageClickEvent() { return m_stageClickEvent; }
    StageEvent& GetStageLeaveEvent() { return m_stageLeaveEvent; }

    // The price's colour and each stage's purchasable flag from the money
    // now; a hint whose stage became payable goes. An icon keeps the
    // dimming the opening gave it.
    void RefreshAffordability();
    // The opener leaves the map for good (after a purchase).
    void DropOpener();

    int GetItemIndex() const { return m_itemIndex; }
    Core::THolder<CBaseUpgradeButton> GetOpener() const { return m_opener; }
    Core::THolder<Core::CLabel> GetPriceLabel() const { return m_priceLabel; }
    Core::THolder<Core::CSprite> GetCoin() const { return m_coin; }
    Core::THolder<Anims::CUpgradeButtonHint> GetHint() const { return m_hint; }
    Core::THolder<Core::UI::CControlBase> GetHintedButton() const { return m_hintedButton; }
    // The stage buttons in stage order (1 to 3).
    std::vector<Core::THolder<CUpgradeButton>> GetStageButtons();

private:
    CUpgradePanel(int itemIndex, Core::THolder<CBaseUpgradeButton> opener);

    void OnStageEnter(Core::THolder<Core::UI::CControlBase> button);
    void OnStageLeave(Core::THolder<Core::UI::CControlBase> button);
    void OnStageClick(Core::THolder<Core::UI::CControlBase> button, const Core::Vector2& mouse, Core::Input::Key key);
    void DropHint();
    static float Money();

    StageEvent m_stageEnterEvent;
    StageClickEvent m_stageClickEvent;
    StageEvent m_stageLeaveEvent;
    int m_itemIndex = 0;
    Core::THolder<CBaseUpgradeButton> m_opener;
    Core::THolder<Anims::CUpgradeButtonHint> m_hint;
    Core::THolder<Core::UI::CControlBase> m_hintedButton;
    float m_openerAlpha = 1.0f;
    Core::THolder<Core::CLabel> m_priceLabel;
    Core::THolder<Core::CSprite> m_coin;
};
