/*
 * The HUD layer over the mansion's picture works in three stages. Create builds it and runs its
 * creation hook. Init makes the quest panel and binds the eye button and the market's sold, enter
 * and leave events. Update drives the action worker every frame, along with the eye button's idle
 * cycle. A toggle fades each HUD entry, and an execute action chained after the last fade records
 * the new state and clears m_toggling, which together with m_eyeHeld decides whether the eye takes
 * presses. OnDestroy sets m_destroyed and clears the worker before the layer's own teardown, so
 * later sales are credited without a count.
 */
#include "hub/MainScreenUIController.h"

#include <algorithm>
#include <cmath>

#include "core/actions/ExecuteAction.h"
#include "core/actions/SetNumberAction.h"
#include "core/input/InputManager.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "game/profile/ProfileManager.h"

namespace {

// The format is fetched on every call, so the label and the count action both use the text current
// at that moment.
std::wstring MoneyFormat() { return Core::GetText(L"UIMoney", L"UI"); }

}  // namespace

Core::THolder<CMainScreenUIController> CMainScreenUIController::Create() {
    Core::THolder<CMainScreenUIController> controller(new CMainScreenUIController());
    controller->RunOnCreate();
    return controller;
}

CMainScreenUIController::~CMainScreenUIController() { m_questPanel = nullptr; }

void CMainScreenUIController::OnDestroy() {
    m_destroyed = true;
    CActionWorker::Clear();
    CMainScreenUILayer::OnDestroy();
}

std::int64_t CMainScreenUIController::ShownMoney() {
    const float money = CurrentPlayer().Money;
    // Toward zero, within range (a damaged save must not overflow).
    if (std::isnan(money)) return 0;
    // The cast truncates toward zero: 12.9 shows 12 and -3.7 shows -3. The clamp keeps an
    // out-of-range float from reaching an undefined conversion.
    return static_cast<std::int64_t>(std::clamp(money, -9.0e18f, 9.0e18f));
}

void CMainScreenUIController::Init() {
    CMainScreenUILayer::Init();
    // Running Init again destroys the previous quest panel first, so its place holds only one.
    if (m_questPanel) m_questPanel->Destroy();
    m_questPanel = CQuestPanelParent::Create();
    GetQuestPanelPlace()->AddChild(m_questPanel);
    AddControl(m_questPanel);
    GetEyeButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CMainScreenUIController::ToggleHud));
    Core::THolder<Anims::CMarketWindow> market = GetMarketWindow();
    market->GetSoldEvent().Add(Core::MakeDelegate(this, &CMainScreenUIController::OnSold));
    market->GetMouseLeaveEvent().Add(Core::MakeDelegate(this, &CMainScreenUIController::OnMarketLeave));
    market->GetMouseEnterEvent().Add(Core::MakeDelegate(this, &CMainScreenUIController::OnMarketEnter));
    RefreshMoney();
}

void CMainScreenUIController::RefreshMoney() {
    GetMoneyAnim()->GetMoneyLabel()->SetText(Core::Format(MoneyFormat(), ShownMoney()));
}

void CMainScreenUIController::OnSold(int price) {
    // The start value is read before the credit below: with 120 shown and a price of 30, the label
    // counts 120 to 150 over CountSeconds. The player is credited whether or not the count runs.
    const std::int64_t from = ShownMoney();
    // A count started on a label already taken apart would rebuild it
    // outside any tree when the worker finally stops it.
    if (!m_destroyed)
        RunAction(Core::CSetNumberAction::Create(GetMoneyAnim()->GetMoneyLabel(), from, from + price, CountSeconds,
                                                 MoneyFormat()));
    CurrentPlayer().Money += static_cast<float>(price);
}

void CMainScreenUIController::OnMarketEnter(Core::THolder<Core::UI::CControlBase>) {
    GetMarketWindow()->GetTopControl()->ShowHint();
}

void CMainScreenUIController::OnMarketLeave(Core::THolder<Core::UI::CControlBase>) {
    GetMarketWindow()->GetTopControl()->HideHint();
}

void CMainScreenUIController::OnMouseDown(const Core::Vector2&, Core::Input::Key) {}

void CMainScreenUIController::ToggleHud(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    if (m_hudState == HudShown) HideHud();
    else ShowHud();
    // The eye stays disabled until OnHudHidden or OnHudShown clears this flag; HoldEye also
    // respects it.
    m_toggling = true;
    GetEyeButton()->SetEnabled(false);
}

void CMainScreenUIController::HoldEye(bool held) {
    m_eyeHeld = held;
    GetEyeButton()->SetEnabled(!held && !m_toggling);
}

Anims::PartList CMainScreenUIController::HudEntries() {
    Anims::PartList entries = GetControls();
    if (m_questPanel) entries.push_back(m_questPanel);
    return entries;
}

void CMainScreenUIController::HideHud() {
    const Anims::PartList entries = HudEntries();
    Core::THolder<Core::CActionBase> last;
    for (const Core::THolder<Core::CComponent>& entry : entries) {
        // Every fade lasts FadeSeconds, and the completion is chained after the last one started.
        last = RunAction(Core::CreateFadeAction(entry, FadeSeconds, Core::MakeLineStrategy(1.0f, 0.0f), false));
        // At once, not when faded out: a half-drawn HUD takes no press, so a
        // click on Play as it fades neither plays in the middle of the eye
        // view nor is taken at the press and dropped by the fade's end.
        if (auto control = Core::HolderDynamicCast<Core::UI::CControlBase>(entry)) control->SetEnabled(false);
    }
    Core::THolder<Core::CActionBase> done =
        Core::CreateExecuteAction(Core::MakeDelegate(this, &CMainScreenUIController::OnHudHidden));
    // With no entries there is nothing to chain after, so the completion runs directly and the
    // state and eye are still updated.
    if (last) last->AddNext(done);
    else RunAction(done);
}

void CMainScreenUIController::ShowHud() {
    const Anims::PartList entries = HudEntries();
    Core::THolder<Core::CActionBase> last;
    for (const Core::THolder<Core::CComponent>& entry : entries) {
        // Starting from the current alpha lets a show follow a half-finished hide without first
        // jumping to transparent.
        const float from = entry->GetWorldAlpha();
        last = RunAction(Core::CreateFadeAction(entry, FadeSeconds, Core::MakeLineStrategy(from, 1.0f), false));
        // Each control takes presses again only after its own fade ends.
        if (auto control = Core::HolderDynamicCast<Core::UI::CControlBase>(entry))
            last->AddNext(
                Core::CreateExecuteAction<bool>(Core::MakeDelegate(control.Get(), &Core::UI::CControlBase::SetEnabled), true));
    }
    Core::THolder<Core::CActionBase> done =
        Core::CreateExecuteAction(Core::MakeDelegate(this, &CMainScreenUIController::OnHudShown));
    if (last) last->AddNext(done);
    else RunAction(done);
}

void CMainScreenUIController::OnHudHidden() {
    m_hudState = HudHidden;
    m_toggling = false;
    GetEyeButton()->SetEnabled(!m_eyeHeld);
}

void CMainScreenUIController::OnHudShown() {
    m_hudState = HudShown;
    m_toggling = false;
    GetEyeButton()->SetEnabled(!m_eyeHeld);
}

void CMainScreenUIController::Update(const float& dt) {
    Core::THolder<CMainScreenUIController> self(this);
    CActionWorker::Update(dt);
    const Core::Vector2 mouse = Core::CInputManager::Instance().GetMousePos();
    Core::THolder<Anims::CEyeButton> eye = GetEyeButton();
    // Any movement resets the idle timer. The eye fades back in only when it is mostly transparent
    // and no action is running, so a fade is not started over one that is still playing.
    if (mouse.x != m_lastMouse.x || mouse.y != m_lastMouse.y) {
        m_lastMouse = mouse;
        m_idleTime = 0;
        if (eye->GetWorldAlpha() < 0.5f && GetActions().empty()) ShowEyeButton();
    } else {
        m_idleTime += dt;
    }
    // The eye fades out after EyeIdleSeconds of stillness, which is 180 frames at a dt of 1/60.
    // This happens only while the HUD is hidden and the mouse is off the layer, and resetting the
    // timer stops a new fade from starting every frame.
    if (m_idleTime >= EyeIdleSeconds && eye->GetWorldAlpha() > 0 && !HitTest(mouse) && m_hudState == HudHidden) {
        m_idleTime = 0;
        HideEyeButton();
    }
}

void CMainScreenUIController::ShowEyeButton() {
    Core::THolder<Anims::CEyeButton> eye = GetEyeButton();
    RunAction(Core::CreateFadeAction(eye, FadeSeconds, Core::MakeLineStrategy(0.0f, 1.0f), false));
    eye->SetEnabled(!m_eyeHeld);
}

void CMainScreenUIController::HideEyeButton() {
    Core::THolder<Anims::CEyeButton> eye = GetEyeButton();
    RunAction(Core::CreateFadeAction(eye, FadeSeconds, Core::MakeLineStrategy(1.0f, 0.0f), false));
    eye->SetEnabled(false);
}
