// The upgrade panel over the mansion's map: opened from an item's buy
// button or from the picture of a bought item, it glides the map so that it
// is in view and keeps the other items and buttons still until it closes.

#include "core/actions/AnimationWaitAction.h"
#include "core/actions/ExecuteAction.h"
#include "core/input/InputManager.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/text/SelectByPrefix.h"
#include "core/text/TextConvert.h"
#include "game/profile/ProfileManager.h"
#include "hub/MainScreen.h"
#include "registry/ResourceFolders.h"

namespace {

// Plays the panel's current segment from its start and waits for its end.
Core::THolder<Core::CAnimationWaitAction> WaitForPanel(const Core::THolder<CUpgradePanel>& panel) {
    return Core::CAnimationWaitAction::Create(panel, nullptr, false, false, 1.0f);
}

}  // namespace

void CMainScreen::OnUpgradeButtonClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& mouse,
                                       Core::Input::Key) {
    if (m_help.IsPointOnHelp(mouse)) return;  // the click belongs to the hint
    if (!sender) return;
    Core::THolder<CBaseUpgradeButton> button = Core::HolderDynamicCast<CBaseUpgradeButton>(sender->GetParentControl());
    if (!button) return;
    ShowUpgradePanel(button->Tag, sender->GetPosition(), button);
}

void CMainScreen::OnUpgradeButtonEnter(Core::THolder<Core::UI::CControlBase>) { SetMapItemsEnabled(false, true); }

void CMainScreen::OnUpgradeButtonLeave(Core::THolder<Core::UI::CControlBase>) {
    if (!m_upgradePanel) SetMapItemsEnabled(true, false);
}

void CMainScreen::OnItemClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2&, Core::Input::Key) {
    if (m_hud->GetQuestPanel()->IsOpen() || m_help.GetClosingHint() >= 0 || m_help.IsHelpShown()) return;
    Core::THolder<CUpgradeItemControl> control = Core::HolderDynamicCast<CUpgradeItemControl>(sender);
    if (!control) return;
    OpenUpgradePanelForItem(control);
    // Only an opened panel keeps the map's items still.
    if (m_upgradePanel) SetMapItemsEnabled(false, false);
}

void CMainScreen::OpenUpgradePanelForItem(Core::THolder<CUpgradeItemControl> control) {
    const std::wstring name = control->GetName();
    Anims::UpdateButtons::EnsureFilled();
    // A button of the item's class only lends its placeholders; it never
    // joins the map. An item without a button class opens no panel.
    Core::THolder<CBaseUpgradeButton> button;
    for (const auto& [entry, factory] :
         Core::SelectByPrefix(Anims::UpdateButtons::s_containerMap, Core::WideToNarrow(name))) {
        if (factory) button = Core::HolderDynamicCast<CBaseUpgradeButton>(factory->Create());
        if (button) break;
    }
    if (!button) return;
    const CUpgradeItemInfo item = CProfileManager::Instance().FindUpgradeItemByName(name);
    ShowUpgradePanel(item.Index, Core::Vector2(0, 0), button);
}

void CMainScreen::ShowUpgradePanel(std::int32_t index, Core::Vector2 position,
                                   Core::THolder<CBaseUpgradeButton> button) {
    if (m_upgradePanel) {
        Core::Vector2 mouse = Core::CInputManager::Instance().GetMousePos();
        if (m_upgradePanel->HitTest(mouse)) return;  // the press was on the open panel
        CloseUpgradePanel(m_upgradePanel, position, Core::Input::Key(0));
    }

    Core::THolder<CUpgradePanel> panel = CUpgradePanel::Create(index, button);
    Core::Vector2 place = position;
    Core::THolder<Core::CComponent> focus;
    if (button) {
        if (Core::THolder<Anims::CControlPlace> first = button->GetPanelPlace()) place = first->GetPosition();
        focus = button->GetFocusPlace();
    }
    panel->SetPosition(place);
    const Core::Vector2 glide = focus ? focus->GetPosition() : place + Core::Vector2(0, PanelGlideDrop);
    ScrollMapTo(glide.x, glide.y, ItemGlideSeconds);

    Core::THolder<Anims::CMainScreenMapLayer> map = GetMapLayer();
    map->AddControl(panel);
    map->AddChild(panel);
    panel->GetStageEnterEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnStageHoverIn));
    panel->GetStageClickEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnStageBought));
    panel->GetStageLeaveEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnStageHoverOut));
    panel->GetReleaseOutsideEvent().Add(Core::MakeDelegate(this, &CMainScreen::CloseUpgradePanel));

    m_upgradePanel = panel;
    panel->SetEnabled(false);
    SetMapItemsEnabled(false, false);
    // The panel takes the mouse only once its opening has played.
    Core::UI::CControlBase* control = panel.Get();
    RunAction(WaitForPanel(panel))
        ->AddNext(Core::CreateExecuteAction<bool>(Core::MakeDelegate(control, &Core::UI::CControlBase::SetEnabled),
                                                  true));
}

void CMainScreen::CloseUpgradePanel(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2&,
                                    Core::Input::Key) {
    // Only the open panel closes: a panel that is still closing (and was
    // enabled by the end of its opening) must not close its successor.
    if (!m_upgradePanel || (sender && sender != m_upgradePanel)) return;
    SetMapItemsEnabled(true, false);
    Core::THolder<CUpgradePanel> panel = m_upgradePanel;
    panel->SetEnabled(false);
    panel->PlayCloseAnimation();
    QueueAction(WaitForPanel(panel))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMainScreen::OnUpgradePanelClosed), panel));
    m_upgradePanel = nullptr;
}

void CMainScreen::OnUpgradePanelClosed(Core::THolder<CUpgradePanel> panel) {
    panel->Destroy();
    // Money that changed while the panel was open refreshed only the panel.
    RefreshAffordability();
}

Core::THolder<Core::CActionBase> CMainScreen::ScrollMapTo(float x, float y, float seconds) {
    Core::THolder<Anims::CMainScreenMapLayer> map = GetMapLayer();
    map->StopScroll();
    map->SetEnabled(false);
    m_scrollTarget = Core::Vector2(-x, -y);
    Core::Vector2 target = m_scrollTarget;
    map->ClampPosition(target.x, target.y);

    CScrollableMapParent* layer = map.Get();
    Core::THolder<Core::CActionBase> move =
        Core::CreateMoveAction(map, seconds, Core::MakeLineStrategy(map->GetPosition(), target), true);
    Core::THolder<Core::CActionBase> enable =
        Core::CreateExecuteAction<bool>(Core::MakeDelegate(layer, &Core::UI::CControlBase::SetEnabled), true);
    Core::THolder<Core::CActionBase> snap =
        Core::CreateExecuteAction(Core::MakeDelegate(layer, &CScrollableMapParent::SnapToPixels));
    RunAction(move)->AddNext(enable)->AddNext(snap);
    m_glideEnd = snap;
    return snap;
}

bool CMainScreen::IsMapGliding() const {
    return m_glideEnd && !m_glideEnd->IsFinished() && !m_glideEnd->IsAbandoned();
}
