#pragma once
// The spot-the-difference game: two copies of a picture side
// by side, ten overlays between them that make the differences. A click on
// an overlay finds it: it swells, shrinks away and leaves a burst of
// particles, and the counter shows "found/total". A ghost cursor mirrors the
// pointer into the other copy, and a press over a picture also clicks the
// mirrored point, so a difference is found from either copy. The game shows
// its own mouse pointer while it runs and gives the player's option back
// when it is completed, skipped or destroyed.

#include <array>
#include <cstdint>
#include <vector>

#include "anims/jigsaw/LelevAnim.h"
#include "anims/minigames3/Difference.h"
#include "game/data/minigames/DifferenceLevelInfo.h"
#include "minigames/MiniGameCoreBase.h"

class CDifferenceMiniGameCore : public CMiniGameCoreBase {
public:
    using Difference = Core::THolder<Core::CComponent>;

    static constexpr int32_t kLevelScenes = 8;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kGhostSeconds = 0.1f;

    // Switches the player's own-cursor option on for the game.
    explicit CDifferenceMiniGameCore(int32_t level);
    ~CDifferenceMiniGameCore() override;

    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    // Finds at most one difference at the window point.
    void OnClick(Core::Vector2 position) override;
    void OnComplete() override;
    CRewardInfo GetReward() override;
    // Moves the ghost cursor and makes the mirrored click; also while locked.
    void UpdateScene(float dt) override;
    void OnSkip() override;

    // Null when the level cannot be played.
    const CDifferenceLevelInfo* GetLevelInfo();

    Core::THolder<Core::CContainer> GetLevelScene() const { return m_levelScene; }
    Core::THolder<Anims::CChostCursor> GetGhostCursor() const { return m_ghost; }
    Core::THolder<Anims::CDifferenceUI> GetCounter() const { return m_counter; }
    // The differences of picture 0 or 1 not found yet, in list order.
    const std::vector<Difference>& GetDifferences(std::size_t picture) const { return m_differences.at(picture); }
    int32_t GetTotal() const { return m_total; }
    int32_t GetFound() const { return m_found; }

private:
    // The level scene's first two children, the pictures (empty when missing).
    Core::THolder<CLelevAnim> Picture(std::size_t index) const;
    void ShowCounter();
    void GiveCursorBack();

    Core::THolder<Core::CContainer> m_levelScene;
    Core::THolder<Anims::CChostCursor> m_ghost;
    bool m_overPictures = false;
    Core::THolder<Anims::CDifferenceUI> m_counter;
    int32_t m_total = 0;
    int32_t m_found = 0;
    std::array<std::vector<Difference>, 2> m_differences;
    bool m_savedCursorOption = false;
    bool m_cursorGivenBack = false;
};
