#pragma once
// CTrophies: the one trophies manager. Game code reports events by trophy
// number (0 to 31); the manager advances the current player's counter,
// decides which levels of the trophy unlock, pays their money rewards and
// shows a notice for each above every screen, with the sound "trophy_win".
// Trophy 31 counts the levels unlocked of all other trophies. Notices that
// come within 6 seconds of the previous one stack below it and start one
// second apart; the manager is an action worker for those waits, stepped
// by the frame while the game is not paused. The manager keeps every
// notice it has made until it stops, so Clear can destroy those still
// waiting or showing.
//
// The level tables come from the game data's trophy levels, sorted by
// threshold, built on first use and kept for the run.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/actions/ActionWorker.h"
#include "core/anim/Animation.h"
#include "core/tree/Holder.h"
#include "game/data/TrophyLevel.h"
#include "game/trophies/TrophyNumbers.h"

class CTrophies : public Core::CActionWorker {
public:
    static constexpr float NoticeSeconds = 6.0f;
    static constexpr float StackDelaySeconds = 1.0f;
    static constexpr float NoticeX = 900.0f;
    static constexpr float NoticeY = 74.0f;
    static constexpr int NoticeLayer = 999999;
    static constexpr float TitleWrapWidth = 252.0f;
    static constexpr const char* UnlockSound = "trophy_win";

    static CTrophies& Instance();
    // Tests: tables, notices and waits dropped.
    static void ResetForTests();
    // Stops the waits, as the worker's Clear does, and destroys the notices
    // still waiting or showing.
    void Clear();

    // One step of trophy t: the levels it reaches unlock (on its first
    // report also every level whose progress flag is clear). The reward of
    // the last level unlocked is paid and returned; 0 when none.
    int32_t Increment(uint32_t trophy);
    // Trophies 16, 24 and 25 only: adds the amount (truncated) and unlocks
    // the first level when the untruncated sum crosses it.
    int32_t AddProgress(uint32_t trophy, float amount);
    // Trophy 26: its first level once the player's money reaches it.
    void CheckMoneyTrophy();
    // Every level of every trophy, trophy by trophy, by threshold.
    std::vector<CTrophyLevel> GetLevelList();
    // Shows one notice; pays nothing.
    void ShowUnlocked(int32_t trophy, int32_t threshold, int32_t reward);
    void Update(const float* dt);

    // The notices waiting, stopped, for their turn (newest first).
    const std::vector<Core::THolder<Core::CAnimation>>& GetPendingNotices() const { return m_pending; }
    // The last notice made (for tests and the trophies screen's preview).
    Core::THolder<Core::CAnimation> GetLastNotice() const { return m_lastNotice; }

private:
    CTrophies() = default;

    void EnsureLoaded();
    void PayReward(int32_t reward);
    void CountUnlock();
    void ShowNextNotice();
    void OnNoticeFinished(Core::THolder<Core::CAnimation> notice);
    void PlayUnlockSound();
    // The current player's counter of the trophy; null outside 0..31.
    static int32_t* Counter(uint32_t trophy);
    const CTrophyLevel* FirstLevel(uint32_t trophy) const;

    std::vector<std::vector<CTrophyLevel>> m_levels;
    std::optional<float> m_lastNoticeTime;
    int32_t m_stackCount = 0;
    std::vector<Core::THolder<Core::CAnimation>> m_pending;
    std::vector<Core::THolder<Core::CAnimation>> m_showing;  // playing, until they stop
    Core::THolder<Core::CAnimation> m_lastNotice;
};
