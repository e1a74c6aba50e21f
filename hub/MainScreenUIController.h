#pragma once
// CMainScreenUIController: the HUD over the mansion's picture. It creates
// the quest panel in its place; the eye button fades the whole HUD, quest
// panel included, out and back in (taking presses only while it is wholly
// shown), and while the HUD is hidden the eye
// comes back when the mouse moves and fades again after three seconds
// without movement (unless the mouse rests on the layer). The money counter
// shows the player's money and counts up to the new sum when the market
// sells an item, whose price is credited at once. The market's roof shows
// its hint while the mouse is over the stall.

#include <cstdint>

#include "anims/panels/MainScreen.h"
#include "core/actions/ActionWorker.h"
#include "hub/QuestPanelParent.h"

class CMainScreenUIController : public Anims::CMainScreenUILayer, public Core::CActionWorker {
public:
    enum HudState : std::int32_t { HudShown = 0, HudHidden = 1 };

    static constexpr float FadeSeconds = 0.5f;
    static constexpr float CountSeconds = 0.5f;
    static constexpr float EyeIdleSeconds = 3.0f;

    // Constructed, with its creation hook run (its parts become child controls).
    static Core::THolder<CMainScreenUIController> Create();
    ~CMainScreenUIController() override;

    // Creates the quest panel, binds the eye button and the market, shows the money.
    void Init() override;
    // The worker, then the eye button's own cycle while the HUD is hidden
    // (no update event, no tool tip).
    void Update(const float& dt) override;
    // The worker stops first: a money count still running ends on the
    // label while the label's tree is whole. Sales paid after that (the
    // market pays what is still on its way as it goes) are only credited.
    void OnDestroy() override;
    // The layer takes no presses of its own; its parts do.
    void OnMouseDown(const Core::Vector2& mouse, Core::Input::Key key) override;

    // The eye button's click: hides or shows the HUD.
    void ToggleHud(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse, Core::Input::Key key);
    Core::THolder<CQuestPanelParent> GetQuestPanel() const { return m_questPanel; }
    // The money counter shows the player's money, truncated.
    void RefreshMoney();
    // The market's sale: counted up on the label, credited at once; once the
    // HUD is being taken apart it is credited without the count.
    void OnSold(int price);
    void OnMarketEnter(Core::THolder<Core::UI::CControlBase> market);
    void OnMarketLeave(Core::THolder<Core::UI::CControlBase> market);
    void HideHud();
    void ShowHud();
    void OnHudHidden();
    void OnHudShown();
    void SetHudState(std::int32_t state) { m_hudState = state; }
    std::int32_t GetHudState() const { return m_hudState; }
    void ShowEyeButton();
    void HideEyeButton();
    // While held the eye button takes no presses, whatever the fades do; the
    // main screen holds it while its eye view glides, so that a press cannot
    // toggle the HUD without the view. Letting go gives it back its input,
    // unless the HUD is still fading.
    void HoldEye(bool held);

    // The money as the counter writes it.
    static std::int64_t ShownMoney();

private:
    CMainScreenUIController() = default;
    // The eleven parts and the quest panel.
    Anims::PartList HudEntries();

    std::int32_t m_hudState = HudShown;
    Core::THolder<CQuestPanelParent> m_questPanel;
    Core::Vector2 m_lastMouse;
    float m_idleTime = 0;
    bool m_destroyed = false;
    bool m_eyeHeld = false;
    // From a toggle until its fades have ended.
    bool m_toggling = false;
};
