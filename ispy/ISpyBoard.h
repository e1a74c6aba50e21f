#pragma once
// CISpyBoard: the model and the event bus of one hidden-object level. It
// keeps the level's data and level documents, owns the level scene and the
// two containers through which the scene and the effects above it reach the
// screen, holds the level's rules (strategies) and delivers every event to
// them, runs three action workers, and keeps the level's state, its locks
// and the items found.
//
// Events are delivered at once: first to the rules subscribed to the code,
// in the order they were added, then to those subscribed to BE_Any. An event
// sent from inside a handler is delivered completely before that handler
// goes on. An event that must wait is an CActionOnBoardValue on a worker.
//
// The board itself is the main worker: rules run their visible reactions on
// it, and the game screen ends a level only once it is idle.

#include <string>
#include <unordered_map>
#include <vector>

#include "core/actions/ActionWorker.h"
#include "core/tree/Component.h"
#include "core/tree/Container.h"
#include "core/tree/Event.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"
#include "core/Xml/XmlDocument.h"
#include "game/objects/ISpyGameObject.h"
#include "game/save/PlayerRecords.h"
#include "ispy/BoardEvent.h"
#include "ispy/BoardState.h"
#include "ispy/BoardStrategyBase.h"
#include "ispy/BoardValueData.h"
#include "ispy/LevelScene.h"

namespace ISpy {

class CISpyBoard : public Core::CRefCount, public Core::CActionWorker {
public:
    using StrategyHolder = Core::THolder<CBoardStrategyBase>;
    using LockChangedEvent = Core::CEvent1<void, CISpyBoard*>;
    using StateChangedEvent = Core::CEvent1<void, BoardState>;

    // Loads the data file, then the level file. A missing or malformed file
    // throws the XML wrapper's CXmlException naming it; no board is made.
    CISpyBoard(const std::string& dataFile, const std::string& levelFile);
    ~CISpyBoard() override;

    // Documents and the questions several rules ask of them.
    const Core::Xml::CDocument& GetDataDocument() const { return m_dataDocument; }
    const Core::Xml::CDocument& GetLevelDocument() const { return m_levelDocument; }
    // "LevelType": "LT_RegularLevel" 0, "LT_SpecialTaskLevel" 1, "LT_Shop" 3, anything else 0.
    int GetLevelType() const;
    // "Background" of the data file: the room scene behind the level ("" when missing).
    std::string GetBackground() const;
    // The cards of a regular level: 10 before the player's first completed
    // regular level, 15 below 40 of them, 20 from 40 on.
    int GetItemsCount() const;

    // Rules and events.
    void AddStrategy(StrategyHolder strategy);
    // Keeps the scene, makes the root (scene, then overlay) and starts the
    // rules in order: each is initialised and subscribed, or dropped.
    void Start(Core::THolder<CLevelScene> scene);
    void SendEvent(int code, const CBoardValueData& value);
    // Unsubscribes every rule, tells each (OnDetach), drops them and clears
    // the main worker. The help and effects workers are left alone.
    void DetachStrategies();
    // DetachStrategies, then the root container is released.
    void Shutdown();
    const std::vector<StrategyHolder>& GetStrategies() const { return m_strategies; }

    // Frame and input.
    // Help worker; effects worker unless BL_Effects; main worker unless
    // BL_MainWorker; then the rules, while playing and not BL_Strategies.
    void Update(float dt);
    // A press: BE_BoardClicked when the board takes it, else BE_HudClicked.
    void OnClick(const Core::Vector2& position);
    // True when the click is the board's: no filter, or the filter is not hit there.
    bool FilterClick(const Core::Vector2& position);
    void SetClickFilter(Core::THolder<Core::CComponent> filter) { m_clickFilter = std::move(filter); }
    // BE_MouseMove, unless board input is locked.
    void SendMouseMove(const Core::Vector2& position);
    void ClearClick(const Core::Vector2& position);
    bool IsClickHeld() const { return m_clickHeld; }
    const Core::Vector2& GetLastClick() const { return m_lastClick; }

    // State and locks; each change is told to its listeners.
    void SetState(BoardState state);
    BoardState GetState() const { return m_state; }
    // Holds the value once more (at the front of the list).
    void AddLock(int value);
    // Drops every entry equal to the value.
    void RemoveLock(int value);
    void UpdateLockMask();
    // Whether every one of the bits is set.
    bool IsLocked(int bits) const { return (m_lockMask & bits) == bits; }
    int GetLockMask() const { return m_lockMask; }
    LockChangedEvent& GetLockChangedEvent() { return m_lockChanged; }
    StateChangedEvent& GetStateChangedEvent() { return m_stateChanged; }

    // Scene, containers and workers.
    Core::THolder<Core::CContainer> GetRoot() const { return m_root; }
    // Drawn above the scene; rules add their effects to it.
    Core::THolder<Core::CContainer> GetOverlay() const { return m_overlay; }
    const Core::THolder<CLevelScene>& GetScene() const { return m_scene; }
    // Advanced whatever the locks (the tutorial runs on it).
    Core::CActionWorker& GetHelpWorker() { return m_helpWorker; }
    Core::CActionWorker& GetEffectsWorker() { return m_effectsWorker; }
    Core::CActionWorker& GetMainWorker() { return *this; }

    // The last object of the scene's list with exactly that name.
    Core::THolder<CISpyGameObject> FindObjectByName(const std::string& name) const;
    // The first clickable item (in scene order, or shuffled) that is wanted
    // now and, with visibleOnly, visible; empty when there is none.
    Core::THolder<CISpyGameObject> PickObject(bool shuffle, bool visibleOnly) const;
    // Takes the object and its shadow out of the list and the tree.
    void RemoveObjectWithShadow(const std::string& name);
    // The items found in the level, for the end-of-level screens.
    std::vector<CInventoryItem>& GetLevelStats() { return m_foundItems; }

private:
    LockChangedEvent m_lockChanged;
    StateChangedEvent m_stateChanged;
    Core::Xml::CDocument m_dataDocument;
    Core::Xml::CDocument m_levelDocument;
    Core::CActionWorker m_helpWorker;
    Core::CActionWorker m_effectsWorker;
    std::vector<StrategyHolder> m_strategies;
    std::unordered_map<int, std::vector<StrategyHolder>> m_subscriptions;
    Core::THolder<CLevelScene> m_scene;
    BoardState m_state = BS_NotStarted;
    Core::THolder<Core::CContainer> m_root;
    Core::THolder<Core::CContainer> m_overlay;
    Core::Vector2 m_lastClick{0, 0};
    bool m_clickHeld = false;
    std::vector<int> m_locks;
    int m_lockMask = 0;
    std::vector<CInventoryItem> m_foundItems;
    Core::THolder<Core::CComponent> m_clickFilter;
};

}  // namespace ISpy
