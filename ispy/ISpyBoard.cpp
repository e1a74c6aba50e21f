/*
 * Implements the board. The constructor loads the two XML documents. Start hands the rules the
 * scene, and events go out through a per-code subscription map followed by the BE_Any list. Locks
 * are folded into a bit mask that decides which workers and rules Update advances, and rules can
 * look objects up in the scene. Start must come after every AddStrategy: a rule added later is
 * updated but never given the board or subscribed. Shutdown detaches the rules before the root
 * container is destroyed.
 */
#include "ispy/ISpyBoard.h"

#include <algorithm>

#include "game/profile/ProfileManager.h"
#include "ispy/ObjectKinds.h"
#include "platform/Random.h"

namespace ISpy {

// The data document loads first because its member is declared before the level document's.
CISpyBoard::CISpyBoard(const std::string& dataFile, const std::string& levelFile)
    : m_dataDocument(Core::Xml::CDocument::Load(dataFile)),
      m_levelDocument(Core::Xml::CDocument::Load(levelFile)) {}

CISpyBoard::~CISpyBoard() {
    // Running actions stop while the rules and the scene they touch still live.
    Core::CActionWorker::Clear();
}

int CISpyBoard::GetLevelType() const {
    const std::string type = m_levelDocument.Root().AttributeOr<std::string>("LevelType", "");
    if (type == "LT_SpecialTaskLevel") return 1;
    if (type == "LT_Shop") return 3;
    return 0;
}

std::string CISpyBoard::GetBackground() const {
    return m_dataDocument.Root().AttributeOr<std::string>("Background", "");
}

// The current player's count is read on every call: 0 completed levels gives 10, 39 gives 15, 40
// gives 20.
int CISpyBoard::GetItemsCount() const {
    const int completed = CProfileManager::Instance().GetCurrentPlayer().RegularLevelsCompleted;
    if (completed == 0) return 10;
    return completed < 40 ? 15 : 20;
}

// Empty holders are ignored, so a factory that yields nothing leaves the order of the other rules
// intact.
void CISpyBoard::AddStrategy(StrategyHolder strategy) {
    if (strategy) m_strategies.push_back(std::move(strategy));
}

// The overlay is added after the scene so it draws above it; with no scene the root holds only the
// overlay.
void CISpyBoard::Start(Core::THolder<CLevelScene> scene) {
    m_scene = std::move(scene);
    m_root = Core::CContainer::Create();
    if (m_scene) m_root->AddChild(m_scene);
    m_overlay = Core::CContainer::Create();
    m_root->AddChild(m_overlay);

    // The index advances only when a rule is kept, because after an erase the next rule has moved
    // into slot i. A refused rule is erased before its OnDetach, and the local holder keeps it
    // alive through that call.
    for (std::size_t i = 0; i < m_strategies.size();) {
        StrategyHolder strategy = m_strategies[i];
        if (strategy->SetBoard(this)) {
            // There is one subscription per listed code, so a code that appears twice in GetEvents
            // delivers that event to the rule twice.
            for (int code : strategy->GetEvents()) m_subscriptions[code].push_back(strategy);
            ++i;
        } else {
            m_strategies.erase(m_strategies.begin() + static_cast<std::ptrdiff_t>(i));
            strategy->OnDetach();
        }
    }
}

void CISpyBoard::SendEvent(int code, const CBoardValueData& value) {
    // Copies: a handler may drop the rules, and each rule is held through its call.
    auto deliver = [&](int list) {
        const auto subscribed = m_subscriptions.find(list);
        if (subscribed == m_subscriptions.end()) return;
        const std::vector<StrategyHolder> strategies = subscribed->second;
        for (const StrategyHolder& strategy : strategies) strategy->OnEvent(code, value);
    };
    deliver(code);
    // BE_Any subscribers get every code, while sending BE_Any itself delivers just once, to its
    // own list.
    if (code != BE_Any) deliver(BE_Any);
}

void CISpyBoard::DetachStrategies() {
    // Subscriptions go first, so an event sent from an OnDetach reaches no rule.
    m_subscriptions.clear();
    std::vector<StrategyHolder> strategies;
    // The swap empties m_strategies before any OnDetach runs, so GetStrategies shows no rules
    // during detachment.
    strategies.swap(m_strategies);
    for (const StrategyHolder& strategy : strategies) strategy->OnDetach();
    strategies.clear();
    Core::CActionWorker::Clear();
}

void CISpyBoard::Shutdown() {
    DetachStrategies();
    // The root and the overlay end with the board; the level scene leaves
    // them and stays with whoever holds it.
    if (m_root) {
        // The scene is removed only if it is still parented to this root, so a scene that has been
        // moved elsewhere stays where it is.
        if (m_scene && m_scene->GetParent() == m_root) m_root->RemoveChild(m_scene);
        m_root->Destroy();
    }
    // A second Shutdown destroys nothing, because the root is already null.
    m_root = nullptr;
}

void CISpyBoard::Update(float dt) {
    m_helpWorker.Update(dt);
    if (!(m_lockMask & BL_Effects)) m_effectsWorker.Update(dt);
    if (!(m_lockMask & BL_MainWorker)) Core::CActionWorker::Update(dt);
    // The workers advance in any state; only the rules depend on BS_Playing.
    if (m_state != BS_Playing || (m_lockMask & BL_Strategies)) return;
    // Iterating a copy lets a rule's Update add or detach rules without invalidating the loop.
    const std::vector<StrategyHolder> strategies = m_strategies;
    for (const StrategyHolder& strategy : strategies) strategy->Update(dt);
}

void CISpyBoard::OnClick(const Core::Vector2& position) {
    m_lastClick = position;
    m_clickHeld = true;
    // The position and the held flag are set before the event, so handlers can read GetLastClick
    // and IsClickHeld.
    SendEvent(FilterClick(position) ? BE_BoardClicked : BE_HudClicked, CBoardValueData(position));
}

bool CISpyBoard::FilterClick(const Core::Vector2& position) {
    return !m_clickFilter || !m_clickFilter->HitTest(position);
}

void CISpyBoard::SendMouseMove(const Core::Vector2& position) {
    if (m_lockMask & BL_BoardInput) return;
    SendEvent(BE_MouseMove, CBoardValueData(position));
}

// Only releases the held flag; the position is ignored and no event is sent.
void CISpyBoard::ClearClick(const Core::Vector2&) { m_clickHeld = false; }

void CISpyBoard::SetState(BoardState state) {
    m_state = state;
    // Listeners are told even when the new state equals the old one.
    m_stateChanged.Invoke(state);
}

void CISpyBoard::AddLock(int value) {
    // Example: adding BL_Effects twice and removing it once clears both entries and the bit.
    m_locks.insert(m_locks.begin(), value);
    UpdateLockMask();
    m_lockChanged.Invoke(this);
}

void CISpyBoard::RemoveLock(int value) {
    std::erase(m_locks, value);
    UpdateLockMask();
    m_lockChanged.Invoke(this);
}

void CISpyBoard::UpdateLockMask() {
    // The mask is the OR of all entries, so a bit shared by two different values stays set until
    // both are removed.
    m_lockMask = 0;
    for (int value : m_locks) m_lockMask |= value;
}

Core::THolder<CISpyGameObject> CISpyBoard::FindObjectByName(const std::string& name) const {
    Core::THolder<CISpyGameObject> found;
    if (!m_scene) return found;
    for (const auto& object : m_scene->GetObjects())
        if (object->GetObjectName() == name) found = object;
    return found;
}

Core::THolder<CISpyGameObject> CISpyBoard::PickObject(bool shuffle, bool visibleOnly) const {
    if (!m_scene) return {};
    // Only objects with both the Clickable and Item kinds are candidates.
    CLevelScene::ObjectList items = m_scene->CollectObjectsWithAll({Kinds::Clickable, Kinds::Item});
    if (shuffle) Platform::Shuffle(items.begin(), items.end());
    for (const auto& item : items)
        if (!item->IsFound() && (!visibleOnly || item->IsVisible())) return item;
    return {};
}

void CISpyBoard::RemoveObjectWithShadow(const std::string& name) {
    Core::THolder<CISpyGameObject> object = FindObjectByName(name);
    if (!object) return;
    // A null shadow, when no object has the shadow name, is skipped in the loop.
    Core::THolder<CISpyGameObject> shadow = FindObjectByName(ShadowNameOf(object->GetObjectName()));
    for (const auto& gone : {object, shadow}) {
        if (!gone) continue;
        m_scene->RemoveObject(gone);
        m_scene->DetachObject(gone);
    }
}

}  // namespace ISpy
