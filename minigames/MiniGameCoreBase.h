#pragma once
// CMiniGameCoreBase: the rules of one puzzle, as the mini-game screen drives
// them. The screen makes one core for a game and level, gives it the play
// rectangle, calls Start, puts the root at layer 30 under itself and then,
// every frame it is enabled: OnClick for a press of the left button and
// Update (both only while the input is unlocked), the main worker (the core
// itself), UpdateScene, and then it looks at the state. It acts on state 1
// (won) or 2 (lost) only once the main worker is idle, so a core keeps its
// closing animation on that worker; effects that must not hold the end back
// go to the scene worker.

#include <cstdint>
#include <string>
#include <vector>

#include "core/actions/ActionWorker.h"
#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "core/tree/Rect.h"
#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"
#include "game/data/RewardInfo.h"
#include "game/data/minigames/MiniGameLevelCheck.h"

class CMiniGameCoreBase : public Core::CRefCount, public Core::CActionWorker {
public:
    enum State : int32_t { Playing = 0, Won = 1, Lost = 2 };

    // Input stays locked until Start; the play rectangle is all zeros until
    // the screen sets it, so nothing of it may be used here.
    explicit CMiniGameCoreBase(int32_t level);
    // By member order: the scene worker goes first (its actions stopped),
    // then the root is released, then the main worker stops its actions.
    ~CMiniGameCoreBase() override = default;

    // Per-frame rules, called only while the input is unlocked.
    virtual void Update(float dt);
    // Plays the level again from its start.
    virtual void Reset() = 0;
    // No button is bound to it; every core leaves it empty.
    virtual void OnExtraButton() = 0;
    // Builds the level under the root; the base unlocks the input.
    virtual void Start();
    // A press of the left button at a window position, only while unlocked.
    virtual void OnClick(Core::Vector2 position) = 0;
    // Sets state 1, then OnComplete. Also the cheat key's way to win.
    virtual void Complete();
    virtual void OnComplete() = 0;
    // The game index of the mini-game this core plays, given by the table
    // that makes it (CreateMiniGameCore, MiniGameKinds.h); -1 until then.
    virtual int32_t GetGameIndex() { return m_gameIndex; }
    void SetGameIndex(int32_t index) { m_gameIndex = index; }
    // The reward of the level; the base gives an empty record.
    virtual CRewardInfo GetReward();
    // Advances the scene worker; every frame, locked or not.
    virtual void UpdateScene(float dt);
    // After the player confirmed skipping the game.
    virtual void OnSkip();

    Core::THolder<Core::CContainer> GetRoot() const { return m_root; }
    void SetInputLock(bool locked) { m_inputLock = locked; }
    bool IsInputLocked() const { return m_inputLock; }
    int32_t GetState() const { return m_state; }
    int32_t GetLevel() const { return m_level; }
    const Core::Rect& GetPlayRect() const { return m_playRect; }
    void SetPlayRect(const Core::Rect& rect) { m_playRect = rect; }
    Core::CActionWorker& GetMainWorker() { return *this; }
    Core::CActionWorker& GetSceneWorker() { return m_sceneWorker; }
    // True once the level turned out unplayable (reported on the debug
    // sink): the core built nothing and keeps its input locked, and the
    // screen leaves it.
    bool HasContentError() const { return m_contentError; }

protected:
    void SetState(int32_t state) { m_state = state; }
    // Stops every pending step of both workers, so that nothing of the
    // game being left acts on the next one. Every Reset begins with it.
    void ClearWorkers();

    // The record of this core's level, or null when the table lacks it, it
    // cannot be played, or the level lies past the core's `levelScenes`
    // (0: no such limit). A refusal is reported once and locks the core.
    template <class T>
    const T* FindLevelRecord(const std::vector<T>& table, const std::string& gameName, int32_t levelScenes = 0) {
        if (m_contentError) return nullptr;
        if (levelScenes > 0 && m_level >= levelScenes) {
            ReportLevelContentError(gameName, m_level,
                                    "the game has scenes for levels 0 to " + std::to_string(levelScenes - 1));
            RefuseLevel();
            return nullptr;
        }
        const T* record = FindPlayableLevel(table, m_level, gameName);
        if (!record) RefuseLevel();
        return record;
    }

    // Refuses a level whose scenes cannot be played: reported once, the
    // input stays locked.
    void RefuseLevelContent(const std::string& gameName, const std::string& error);

    // The reward of a level record; empty without one.
    template <class T>
    static CRewardInfo RewardOf(const T* record) {
        return record ? record->Reward : CRewardInfo{};
    }

private:
    void RefuseLevel();

    int32_t m_state = Playing;
    bool m_inputLock = true;
    Core::THolder<Core::CContainer> m_root;
    int32_t m_gameIndex = -1;
    int32_t m_level;
    Core::Rect m_playRect;
    Core::CActionWorker m_sceneWorker;
    bool m_contentError = false;
};
