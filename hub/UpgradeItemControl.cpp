/*
 * Lets one upgrade-item picture at a time own the floating name label, tracked through the static
 * s_named pointer that every instance reads and writes. Each frame, Update hands the name to a
 * hovered control when nobody holds it. It also moves the name from the holder when this picture's
 * hit child lies on a higher layer. OnMouseEnter builds the label lazily in the parent control and
 * fades it in through the control's action worker, and OnMouseLeave fades it out. Clicks count
 * only for the holder, and only when the press barely moved; disabling, destroying and HideName
 * release the label or the name.
 */
#include "hub/UpgradeItemControl.h"

#include <cmath>

#include "core/input/InputManager.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/text/TextStore.h"
#include "game/profile/ProfileManager.h"

// Shared by every instance; null means no name shows. OnMouseLeave, HideName, OnDestroy and the
// destructor each reset it, so a gone control does not stay named.
CUpgradeItemControl* CUpgradeItemControl::s_named = nullptr;

Core::THolder<CUpgradeItemControl> CUpgradeItemControl::Create(Core::THolder<Core::CContainer> picture,
                                                               const std::wstring& name) {
    return Core::THolder<CUpgradeItemControl>(new CUpgradeItemControl(std::move(picture), name));
}

CUpgradeItemControl::CUpgradeItemControl(Core::THolder<Core::CContainer> picture, const std::wstring& name)
    : m_picture(std::move(picture)) {
    SetName(name);
    // A null picture leaves the control childless; TopLayerAt then reports layer 0 for it.
    if (m_picture) AddChild(m_picture);
}

CUpgradeItemControl::~CUpgradeItemControl() {
    if (s_named == this) s_named = nullptr;
}

bool CUpgradeItemControl::IsBought() const {
    CProfileManager& store = CProfileManager::Instance();
    const CUpgradeItemInfo item = store.FindUpgradeItemByName(GetName());
    // An item the game data lacks is never bought (its default record would
    // read the first item's state).
    if (item.Name != GetName()) return false;
    // A missing state record counts as not bought, and so does state 0.
    const int16_t* state = store.GetCurrentPlayer().UpgradeState(item.Index);
    return state && *state > 0;
}

void CUpgradeItemControl::Update(const float& dt) {
    // Keeps this control referenced for the rest of the call, even if the base update or a running
    // action releases other holders of it.
    Core::THolder<CUpgradeItemControl> self(this);
    CControlBase::Update(dt);
    // Advances the name fade started by OnMouseEnter or OnMouseLeave.
    m_worker.Update(dt);
    if (!IsMouseOver()) return;
    // While the name is free, a hovered control asks for it at once. OnMouseEnter still refuses
    // unbought items, so a hovered unbought picture asks again every frame.
    if (!s_named) {
        OnMouseEnter();
        return;
    }
    if (s_named == this) return;
    const Core::Vector2 mouse = Core::CInputManager::Instance().GetMousePos();
    // Compares the layers of the children hit under the mouse in both pictures. For example, this
    // picture hit on layer 12 and the holder's on layer 7 moves the name here; a tie, including 0
    // for no hit, keeps the holder.
    const int mine = TopLayerAt(m_picture, mouse);
    const int theirs = TopLayerAt(s_named->m_picture, mouse);
    if (mine > theirs) {
        // Holds the current owner while its leave handler runs; that handler clears s_named, which
        // the OnMouseEnter right after needs.
        Core::THolder<CUpgradeItemControl> named(s_named);
        named->OnMouseLeave();
        OnMouseEnter();
    }
}

void CUpgradeItemControl::OnMouseEnter() {
    if (s_named || !IsBought()) return;
    CControlBase::OnMouseEnter();
    // Built once and added to this control's parent, not to the control itself, starting at alpha
    // 0 for the fade; without a parent it joins no tree.
    if (!m_nameLabel) {
        m_nameLabel = Anims::CUpgradeNameAnim::Create();
        m_nameLabel->SetAlpha(0);
        m_nameLabel->SetLayer(NameLayer);
        m_nameLabel->GetNameLabel()->SetText(Core::GetText(GetName(), L"Upgrades"));
        if (Core::THolder<Core::UI::CControlBase> parent = GetParentControl()) parent->AddChild(m_nameLabel);
    }
    m_nameLabel->SetVisible(true);
    // The mouse in this control's local coordinates, rounded down to whole pixels: (103.7, 48.2)
    // becomes (103, 48).
    const Core::Vector2 at = WorldToLocal(Core::CInputManager::Instance().GetMousePos());
    m_nameLabel->SetPosition(std::floor(at.x), std::floor(at.y));
    // Fades from the label's current world alpha up to 1 over NameFadeSeconds.
    m_worker.RunAction(Core::CreateFadeAction(m_nameLabel, NameFadeSeconds,
                                              Core::MakeLineStrategy(m_nameLabel->GetWorldAlpha(), 1.0f), false));
    s_named = this;
}

void CUpgradeItemControl::OnMouseLeave() {
    if (s_named != this) return;
    CControlBase::OnMouseLeave();
    // Drops a running fade-in before the fade-out starts, so the two never drive the alpha at
    // once.
    m_worker.Clear();
    if (m_nameLabel)
        m_worker.RunAction(Core::CreateFadeAction(m_nameLabel, NameFadeSeconds,
                                                  Core::MakeLineStrategy(m_nameLabel->GetWorldAlpha(), 0.0f), false));
    s_named = nullptr;
}

void CUpgradeItemControl::OnMouseDown(const Core::Vector2& mouse, Core::Input::Key key) {
    CControlBase::OnMouseDown(mouse, key);
    // Remembered for OnClick's travel test.
    m_pressPoint = mouse;
}

void CUpgradeItemControl::OnClick(const Core::Vector2& mouse, Core::Input::Key key) {
    if (s_named != this) return;
    // The label vanishes at once on a click, without a fade.
    if (m_nameLabel) m_nameLabel->SetVisible(false);
    // A press at (10,10) released at (13,14) travelled 5, which is not below ClickTravel, so no
    // click event fires.
    if (mouse.Distance(m_pressPoint) < ClickTravel) CControlBase::OnClick(mouse, key);
}

void CUpgradeItemControl::SetEnabled(bool enabled) {
    CControlBase::SetEnabled(enabled);
    if (enabled || !m_nameLabel) return;
    // Moved out first, so the member is already empty when the label is destroyed; the next
    // OnMouseEnter builds a fresh one.
    Core::THolder<Anims::CUpgradeNameAnim> label = std::move(m_nameLabel);
    label->Destroy();
}

void CUpgradeItemControl::OnDestroy() {
    CControlBase::OnDestroy();
    // A destroyed control never hears the mouse leave: give the name up.
    if (s_named == this) s_named = nullptr;
    // Same release as in SetEnabled, done after the name is given up.
    if (Core::THolder<Anims::CUpgradeNameAnim> label = std::move(m_nameLabel)) label->Destroy();
}

void CUpgradeItemControl::HideName() {
    // Alpha drops to zero even when another control holds the name; only the holder also gives up
    // the name and stops its fade.
    if (m_nameLabel) m_nameLabel->SetAlpha(0);
    if (s_named != this) return;
    s_named = nullptr;
    m_worker.Clear();
}

int CUpgradeItemControl::TopLayerAt(const Core::THolder<Core::CContainer>& container, const Core::Vector2& point) {
    if (!container) return 0;
    const std::vector<Core::THolder<Core::CComponent>> children = container->GetChildren();
    // The first hit child in the container's list order decides, whatever the layers of the
    // children after it.
    for (const Core::THolder<Core::CComponent>& child : children)
        if (child->HitTest(point)) return child->GetLayer();
    return 0;
}
