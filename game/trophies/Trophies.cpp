/*
 * Counts the current player's trophy progress, unlocks the levels loaded from the game data, pays
 * their rewards into the player's money and shows a pop-up notice for each unlock. Counters live
 * in the player's profile. The level tables are built on first use, one per trophy number, each
 * sorted by threshold. Notices that come close together wait in m_pending behind wait actions on
 * this worker and are shown one by one, while m_showing holds those on screen until their finished
 * event. Every unlock except one of LevelsUnlocked itself also increments the LevelsUnlocked
 * counter.
 */
#include "game/trophies/Trophies.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "anims/gamehud/TrophyPopUp.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/render/Device.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "platform/DebugSink.h"

namespace {

// The trophies whose counters grow by amounts rather than steps.
bool IsProgressTrophy(uint32_t trophy) {
    return trophy == Trophy::GemsGained || trophy == Trophy::SalesEarnings || trophy == Trophy::MoneyEarned;
}

int32_t SaturatedSum(int32_t counter, float amount) {
    // The sum is taken in double and truncated toward zero, so a counter of 10 plus 2.7 gives 12.
    // A NaN sum fails the lower test and gives the minimum.
    const double sum = std::trunc(static_cast<double>(counter) + static_cast<double>(amount));
    if (!(sum >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(sum);
}

}  // namespace

CTrophies& CTrophies::Instance() {
    static CTrophies trophies;
    return trophies;
}

void CTrophies::ResetForTests() {
    CTrophies& trophies = Instance();
    trophies.Clear();
    trophies.m_levels.clear();
    trophies.m_lastNoticeTime.reset();
    trophies.m_stackCount = 0;
    trophies.m_lastNotice = nullptr;
}

void CTrophies::Clear() {
    Core::CActionWorker::Clear();
    // Nothing else holds a notice that waits, and the root scene holds only
    // the sprites of one that shows: both would outlive their last link.
    std::vector<Core::THolder<Core::CAnimation>> notices;
    notices.swap(m_showing);
    notices.insert(notices.end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
    // The notices are destroyed from a local list, so both member lists are already empty when
    // Destroy runs.
    for (const auto& notice : notices) notice->Destroy();
}

int32_t* CTrophies::Counter(uint32_t trophy) {
    // Numbers at or above Trophy::Count have no counter, and the callers return without changing
    // anything.
    if (trophy >= Trophy::Count) return nullptr;
    return CProfileManager::Instance().GetCurrentPlayer().TrophyCounter(static_cast<int32_t>(trophy));
}

const CTrophyLevel* CTrophies::FirstLevel(uint32_t trophy) const {
    // The front is the lowest threshold after the sort in EnsureLoaded.
    if (trophy >= m_levels.size() || m_levels[trophy].empty()) return nullptr;
    return &m_levels[trophy].front();
}

void CTrophies::EnsureLoaded() {
    // After the first load the list holds Trophy::Count tables, so a non-empty list means the
    // tables are loaded.
    if (!m_levels.empty()) return;
    m_stackCount = 0;
    // One table per trophy number, whatever the player's counter list holds.
    m_levels.assign(Trophy::Count, {});
    for (const CTrophyLevel& level : CGameData::Instance().TrophyLevels) {
        if (level.Trophy < 0 || level.Trophy >= static_cast<int32_t>(Trophy::Count)) {
            Platform::DebugOutput("A trophy level of the game data names trophy " + std::to_string(level.Trophy) +
                                  "; trophies are numbered 0 to 31, so it is left out.\n");
            continue;
        }
        m_levels[static_cast<size_t>(level.Trophy)].push_back(level);
    }
    // stable_sort keeps levels with equal thresholds in their game-data order.
    for (auto& table : m_levels)
        std::stable_sort(table.begin(), table.end(),
                         [](const CTrophyLevel& a, const CTrophyLevel& b) { return a.Threshold < b.Threshold; });
}

int32_t CTrophies::Increment(uint32_t trophy) {
    EnsureLoaded();
    int32_t* counter = Counter(trophy);
    if (!counter) return 0;
    const bool firstReport = *counter == 0;
    // The counter stops at the int32 maximum instead of wrapping.
    if (*counter < std::numeric_limits<int32_t>::max()) ++*counter;
    const int32_t value = *counter;

    int32_t reward = 0;
    for (const CTrophyLevel& level : m_levels[trophy]) {
        // A level is shown when its threshold equals the new value, or, on the first increment of
        // a zero counter, when its Flag is false. For example, going from 0 to 1 with levels {1,
        // Flag set} and {5, Flag clear} shows both.
        if (level.Threshold != value && (level.Flag || !firstReport)) continue;
        // Several levels in one call each show a notice; only the last one's reward is paid.
        reward = level.Reward;
        ShowUnlocked(static_cast<int32_t>(trophy), level.Threshold, level.Reward);
        // LevelsUnlocked is skipped here, so counting an unlock never calls back into its own
        // counting.
        if (trophy != Trophy::LevelsUnlocked) CountUnlock();
    }
    // The reward is paid once, after the loop; a reward of zero pays nothing.
    PayReward(reward);
    return reward;
}

int32_t CTrophies::AddProgress(uint32_t trophy, float amount) {
    EnsureLoaded();
    if (!IsProgressTrophy(trophy)) return 0;
    int32_t* counter = Counter(trophy);
    if (!counter) return 0;
    const int32_t old = *counter;
    *counter = SaturatedSum(old, amount);

    int32_t reward = 0;
    const CTrophyLevel* first = FirstLevel(trophy);
    // Only the first level of these trophies is ever tested.
    if (first && old < first->Threshold &&
        static_cast<double>(old) + static_cast<double>(amount) >= static_cast<double>(first->Threshold)) {
        // The crossing is tested on the unclamped double sum. With old 90, amount 15.5 and
        // threshold 100, the sum is 105.5, so the level unlocks; later calls start at or above 100
        // and never unlock it again.
        reward = first->Reward;
        ShowUnlocked(static_cast<int32_t>(trophy), first->Threshold, reward);
        CountUnlock();
    }
    PayReward(reward);
    return reward;
}

void CTrophies::CheckMoneyTrophy() {
    EnsureLoaded();
    const CTrophyLevel* first = FirstLevel(Trophy::MoneyReached);
    int32_t* counter = Counter(Trophy::MoneyReached);
    if (!first || !counter) return;
    const float money = CProfileManager::Instance().GetCurrentPlayer().Money;
    // The level unlocks only while the counter is below the threshold and the money has reached
    // it. NaN money fails the test.
    if (*counter >= first->Threshold || !(money >= static_cast<float>(first->Threshold))) return;
    // The counter stands at the threshold from now on, so the test never holds again.
    *counter = first->Threshold;
    const CTrophyLevel level = *first;
    ShowUnlocked(Trophy::MoneyReached, level.Threshold, level.Reward);
    CountUnlock();
    PayReward(level.Reward);
}

std::vector<CTrophyLevel> CTrophies::GetLevelList() {
    EnsureLoaded();
    std::vector<CTrophyLevel> list;
    // The levels are flattened in trophy order, with each trophy's levels by rising threshold.
    for (const auto& table : m_levels) list.insert(list.end(), table.begin(), table.end());
    return list;
}

void CTrophies::PayReward(int32_t reward) {
    // A reward of zero or below leaves the money unchanged.
    if (reward > 0) CProfileManager::Instance().GetCurrentPlayer().Money += static_cast<float>(reward);
}

void CTrophies::CountUnlock() { Increment(Trophy::LevelsUnlocked); }

void CTrophies::ShowUnlocked(int32_t trophy, int32_t threshold, int32_t reward) {
    Core::THolder<Anims::CTrophyPopUpAnim> notice = Anims::CTrophyPopUpAnim::Create();
    Core::Vector2 place(NoticeX, NoticeY);
    // Stacked notices go down by the height of the card's frame.
    const float step = notice->GetPopUp()->GetFrame()->GetScale().y;

    Platform::IEngine* engine = Core::CDevice::CurrentEngine();
    // Without an engine the time is 0.
    const float now = engine ? engine->GetTime() : 0.0f;
    // A notice that comes within NoticeSeconds of the previous one is stacked: the first goes one
    // frame height lower, the second two heights lower. It waits, stopped, behind a queued
    // StackDelaySeconds wait whose end shows one pending notice.
    if (m_lastNoticeTime && now - *m_lastNoticeTime < NoticeSeconds) {
        ++m_stackCount;
        place.y += static_cast<float>(m_stackCount) * step;
        notice->Stop();  // it waits, stopped, for its turn
        Core::THolder<Core::CActionBase> wait = QueueAction(Core::CWaitAction::Create(StackDelaySeconds));
        wait->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CTrophies::ShowNextNotice)));
        // Notices are inserted at the front and taken from the back, so pending notices show in
        // the order they arrived.
        m_pending.insert(m_pending.begin(), notice);
    } else {
        m_stackCount = 0;
        m_showing.push_back(notice);
        PlayUnlockSound();
    }
    // The time is recorded for every notice, stacked or not, so a steady burst keeps stacking.
    m_lastNoticeTime = now;

    // A threshold above 1 picks the plural text key; for example, trophy 3 with threshold 5 uses
    // the key Trophy_3_plural.
    const std::wstring id = threshold > 1 ? Core::Format(L"Trophy_{0}_plural", trophy) : Core::Format(L"Trophy_{0}", trophy);
    Core::THolder<Core::CLabel> title = notice->GetPopUp()->GetNameLabel();
    title->SetWrapWidth(TitleWrapWidth);
    // The text is taken from the Trophies table, and the threshold fills its first placeholder.
    title->SetText(Core::Format(Core::GetText(id, L"Trophies"), threshold));
    notice->GetPopUp()->GetRewardLabel()->SetText(Core::Format(L"{0}", reward));

    // Not a child of any screen: it lies above them all and removes itself when its timeline ends.
    notice->SetDestroyOnStop(true);
    // OnNoticeFinished removes the notice from m_showing when its timeline ends.
    notice->GetFinishedEvent().Add(Core::MakeDelegate(this, &CTrophies::OnNoticeFinished));
    notice->SetLayer(NoticeLayer);
    notice->SetPosition(place);
    notice->SetScene(Core::CDevice::Instance().GetRootScene());
    m_lastNotice = notice;
}

void CTrophies::ShowNextNotice() {
    // When nothing is pending, nothing is shown or heard.
    if (m_pending.empty()) return;
    Core::THolder<Core::CAnimation> notice = m_pending.back();
    m_pending.pop_back();
    m_showing.push_back(notice);
    // The stopped notice starts playing now, and its unlock sound plays with it rather than when
    // it was queued.
    notice->Play();
    PlayUnlockSound();
}

// A notice plays once: its timeline's end stops and destroys it.
void CTrophies::OnNoticeFinished(Core::THolder<Core::CAnimation> notice) { std::erase(m_showing, notice); }

void CTrophies::PlayUnlockSound() { Core::PlaySound(UnlockSound, false, 0.0f); }

// The stack delays advance only through this call.
void CTrophies::Update(const float* dt) { Core::CActionWorker::Update(*dt); }
