#include "ispy/strategies/TrophyUnlockStrategy.h"

#include "game/trophies/Trophies.h"
#include "ispy/BoardEvent.h"

namespace ISpy {

std::vector<int> CTrophyUnlockStrategy::GetEvents() { return {BE_Any}; }

void CTrophyUnlockStrategy::Update(float dt) {
    m_playTime += dt;
    if (m_windowTime >= 0) m_windowTime += dt;
}

void CTrophyUnlockStrategy::OnEvent(int code, const CBoardValueData&) {
    if (code == BE_ItemClicked) {
        OnFind();
    } else if (code == BE_LevelComplete && m_playTime <= QuickLevelSeconds) {
        CTrophies::Instance().Increment(Trophy::QuickLevel);
    }
}

void CTrophyUnlockStrategy::OnFind() {
    ++m_runCount;
    if (m_windowTime < 0) {
        m_windowTime = 0;  // this find opens the run
        return;
    }
    if (m_runCount == QuickFinds && m_windowTime <= QuickFindsSeconds) CTrophies::Instance().Increment(Trophy::QuickFinds);
    // The first find after five seconds closes the run; the next find opens a new one.
    if (m_windowTime >= QuickFindsSeconds) {
        m_windowTime = -1;
        m_runCount = 0;
    }
}

}  // namespace ISpy
