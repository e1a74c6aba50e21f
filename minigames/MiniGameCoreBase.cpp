/*
 * Gives the mini-game core its default hooks and its one-time refusal of an unplayable level.
 */
#include "minigames/MiniGameCoreBase.h"

CMiniGameCoreBase::CMiniGameCoreBase(int32_t level) : m_root(Core::CContainer::Create()), m_level(level) {}

void CMiniGameCoreBase::Update(float) {}

void CMiniGameCoreBase::Start() { m_inputLock = false; }

void CMiniGameCoreBase::Complete() {
    m_state = Won;
    OnComplete();
}

CRewardInfo CMiniGameCoreBase::GetReward() { return {}; }

void CMiniGameCoreBase::UpdateScene(float dt) { m_sceneWorker.Update(dt); }

void CMiniGameCoreBase::OnSkip() {}

// The scene worker is cleared first, then the main worker, which is the core itself.
void CMiniGameCoreBase::ClearWorkers() {
    m_sceneWorker.Clear();
    Clear();
}

void CMiniGameCoreBase::RefuseLevel() {
    m_contentError = true;
    m_inputLock = true;
}

void CMiniGameCoreBase::RefuseLevelContent(const std::string& gameName, const std::string& error) {
    // A second refusal is dropped, so only the first error is reported.
    if (m_contentError) return;
    ReportLevelContentError(gameName, m_level, error);
    RefuseLevel();
}
