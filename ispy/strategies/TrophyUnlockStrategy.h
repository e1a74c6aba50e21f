#pragma once
// CTrophyUnlockStrategy: watches the level for two trophies. Trophy 0 counts
// a run of five finds within five seconds of its first; trophy 3 a level
// completed within sixty seconds of play. It hears every event (BE_Any) and
// acts on finds and on the level's completion; the trophies manager decides
// when a trophy level is reached.
//
// Play time is the sum of the rule's updates, so time before the level
// plays, under an open tutorial page and after its end does not count.

#include <cstdint>
#include <vector>

#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CTrophyUnlockStrategy : public CBoardStrategyBase {
public:
    static constexpr int32_t QuickFinds = 5;
    static constexpr float QuickFindsSeconds = 5.0f;
    static constexpr float QuickLevelSeconds = 60.0f;

    std::vector<int> GetEvents() override;
    void OnEvent(int code, const CBoardValueData& value) override;
    void Update(float dt) override;
    bool Init() override { return true; }
    void OnDetach() override {}

    float GetWindowTime() const { return m_windowTime; }
    int32_t GetRunCount() const { return m_runCount; }
    float GetPlayTime() const { return m_playTime; }

private:
    void OnFind();

    float m_windowTime = -1;  // since the run's first find; below 0 while no run is open
    int32_t m_runCount = 0;
    float m_playTime = 0;
};

}  // namespace ISpy
