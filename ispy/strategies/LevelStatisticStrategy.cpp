/*
 * Runs the level clock and the money count for one board. Init reads the time limit and the bonus
 * setting from the level document, shows the starting money and queues the carried-over money as a
 * BE_AddMoney event. Update then advances m_elapsed each frame while the clock is visible and ends
 * the level as lost unless it is already won. Money arrives through OnEvent: BE_AddMoney grows
 * m_levelMoney, BE_GoodSold adds straight to the player's money, and both animate the HUD counter
 * from the old total to the new one. OnLevelComplete queues the time bonus as one more BE_AddMoney
 * and credits the diamonds counted during play.
 */
#include "ispy/strategies/LevelStatisticStrategy.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/sound/GameSound.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "core/tree/Delegate.h"
#include "core/Xml/XmlException.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/Trophies.h"
#include "ispy/ActionOnBoardValue.h"
#include "ispy/BoardEvent.h"
#include "ispy/ISpyBoard.h"
#include "ispy/MoneyRewardFlight.h"

namespace ISpy {

namespace {

// The whole text of a child element of the level file's root as a number;
// a missing element or one that is no number refuses the level.
float ReadNumber(const Core::Xml::CElement& root, const std::string& name) {
    const std::string text = root.FirstChild(name).Text();
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    while (end && *end != '\0' && std::isspace(static_cast<unsigned char>(*end))) ++end;
    // end == text.c_str() means no digits were read; isfinite refuses the infinity and NaN values
    // that strtof accepts.
    if (text.empty() || end == text.c_str() || *end != '\0' || !std::isfinite(value))
        throw root.Error("\"" + name + "\" is not a number: \"" + text + "\"");
    return value;
}

}  // namespace

CLevelStatisticStrategy::CLevelStatisticStrategy(Core::THolder<Anims::CclockAnim> clock,
                                                 Core::THolder<Anims::CMoneyAnim> money)
    : m_clock(std::move(clock)), m_money(std::move(money)) {}

CLevelStatisticStrategy::~CLevelStatisticStrategy() {
    m_countUp = nullptr;
    m_money = nullptr;
    m_clock = nullptr;
}

std::vector<int> CLevelStatisticStrategy::GetEvents() {
    return {BE_ItemCollected, BE_LevelComplete, BE_AddMoney, BE_DiamondFound, BE_GoodSold};
}

bool CLevelStatisticStrategy::Init() {
    const Core::Xml::CElement root = GetBoard()->GetLevelDocument().Root();
    // Both values must parse before the level runs; a throw here aborts Init.
    m_levelTime = ReadNumber(root, "LevelTime");
    // The negated test refuses zero and negative times, which also keeps UpdateClock's division by
    // m_levelTime away from zero.
    if (!(m_levelTime > 0)) throw root.Error("\"LevelTime\" must be above 0");
    m_timeBonusSetting = ReadNumber(root, "TimeBonus");

    UpdateMoneyLabel();
    // Money carried in from a mini-game joins the level's with the usual count-up.
    const float carried = static_cast<float>(CProfileManager::Instance().GetLevelRequest().FifthValue);
    // The carried money arrives after CarriedMoneyDelay seconds as an ordinary BE_AddMoney and
    // takes the same path as earned money. A carry of 0 animates nothing, because
    // AnimateMoneyLabel returns when from equals to.
    auto wait = Core::CWaitAction::Create(CarriedMoneyDelay);
    wait->AddNext(MakeActionOnBoardValue(GetBoard(), BE_AddMoney, CBoardValueData(carried)));
    GetBoard()->RunAction(wait);

    // A hidden clock stops the whole timer.
    if (CurrentPlayer().RelaxedMode) m_clock->SetVisible(false);
    return true;
}

// The warning is played looping, so it has to be stopped when the rule goes.
void CLevelStatisticStrategy::OnDetach() { Core::StopSound(LowTimeSound, 0); }

void CLevelStatisticStrategy::Update(float dt) {
    // A hidden clock freezes m_elapsed, so the level cannot time out and no warning plays.
    if (!m_clock->IsVisible()) return;
    CISpyBoard& board = *GetBoard();
    if (m_elapsed < m_levelTime) {
        // The clock is drawn before dt is added, so it shows the time as of the previous frame.
        UpdateClock();
        m_elapsed += dt;
        // Example: in a 300 s level the event fires on the first frame where m_elapsed reaches 150
        // s; the flag limits it to one event.
        if (m_elapsed / m_levelTime >= 0.5f && !m_halfTimeSent) {
            m_halfTimeSent = true;
            board.SendEvent(BE_HalfTimePassed, CBoardValueData(m_clock->GetPosition()));
        }
    } else {
        // Clamps the last frame's overshoot so the clock shows exactly full.
        m_elapsed = std::min(m_elapsed, m_levelTime);
        UpdateClock();
        // A level already won keeps its win; either way the warning stays off.
        if (board.GetState() != BS_Won) {
            board.SendEvent(BE_TimeOut, CBoardValueData());
            board.SetState(BS_Lost);
        }
        Core::StopSound(LowTimeSound, 0);
        return;
    }
    // Example: in a 300 s level the loop starts once m_elapsed reaches 255 s; the IsPlaying test
    // keeps it from restarting every frame.
    if (m_levelTime - m_elapsed <= LowTimeSeconds && !Core::CGameSound::Instance().IsPlaying(LowTimeSound))
        Core::PlaySound(LowTimeSound, true, LowTimeFadeIn);
}

void CLevelStatisticStrategy::UpdateClock() { m_clock->SetProgress(m_elapsed / m_levelTime); }

void CLevelStatisticStrategy::OnEvent(int code, const CBoardValueData& value) {
    switch (code) {
        case BE_AddMoney: OnAddMoney(value.number); break;
        case BE_GoodSold: OnGoodSold(value.number); break;
        case BE_DiamondFound: ++m_diamondsFound; break;
        case BE_LevelComplete: OnLevelComplete(); break;
        default: break;
    }
}

void CLevelStatisticStrategy::OnAddMoney(float amount) {
    // The cast truncates, so 2.9 counts as 2 coins.
    const int32_t coins = static_cast<int32_t>(amount);
    const int32_t playerMoney = static_cast<int32_t>(CurrentPlayer().Money);
    // Animates from the total shown before this amount to the total after it; m_levelMoney is
    // updated only afterwards.
    AnimateMoneyLabel(playerMoney + m_levelMoney, coins + m_levelMoney + playerMoney);
    m_levelMoney += coins;
    CLevelRequest& request = CProfileManager::Instance().GetLevelRequest();
    // Example: 5 carried in gives m_levelMoney 5 and SecondValue 0; 12 more earned gives 17 and
    // 12.
    request.SecondValue = m_levelMoney - request.FifthValue;
    UpdateMoneyLabel();
}

// Goods sold go straight into the player's money, not m_levelMoney, so SecondValue does not
// include them.
void CLevelStatisticStrategy::OnGoodSold(float amount) {
    const int32_t playerMoney = static_cast<int32_t>(CurrentPlayer().Money);
    AnimateMoneyLabel(playerMoney + m_levelMoney, static_cast<int32_t>(amount) + m_levelMoney + playerMoney);
    CurrentPlayer().Money += amount;
}

void CLevelStatisticStrategy::OnLevelComplete() {
    Core::StopSound(LowTimeSound, 0);
    CISpyBoard& board = *GetBoard();
    // Relaxed mode and shop levels pay no time bonus and record 0 as ThirdValue.
    if (CurrentPlayer().RelaxedMode || board.GetLevelType() == ShopLevel) {
        CProfileManager::Instance().GetLevelRequest().ThirdValue = 0;
    } else {
        // Example: 60 s left gives 60 × 0.0833 = 4.998, truncated to 4 coins; 12 s or less gives 0
        // and nothing is queued.
        const int bonus =
            static_cast<int>(std::max(0.0, static_cast<double>(m_levelTime - m_elapsed) * BonusPerSecond));
        if (bonus > 0) {
            // The steps run in order: ShowTimeBonus starts the clock animation and the flying
            // coin, a wait of MoneyRewardSeconds follows, and then the bonus arrives as
            // BE_AddMoney, which adds it to m_levelMoney and the counter.
            auto show = Core::CreateExecuteAction(Core::MakeDelegate(this, &CLevelStatisticStrategy::ShowTimeBonus), bonus);
            show->AddNext(Core::CWaitAction::Create(MoneyRewardSeconds))
                ->AddNext(MakeActionOnBoardValue(&board, BE_AddMoney, CBoardValueData(static_cast<float>(bonus))));
            board.QueueAction(show);
        }
    }
    if (m_diamondsFound > 0) {
        // Gems are credited at once; the trophy progress follows DiamondProgressDelay seconds
        // later.
        CurrentPlayer().Gems += m_diamondsFound;
        auto wait = Core::CWaitAction::Create(DiamondProgressDelay);
        wait->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CLevelStatisticStrategy::AddDiamondProgress),
                                                static_cast<int>(m_diamondsFound)));
        board.RunAction(wait);
    }
}

void CLevelStatisticStrategy::UpdateMoneyLabel() {
    const float shown = static_cast<float>(m_levelMoney) + CurrentPlayer().Money;
    m_money->GetMoneyLabel()->SetText(Core::Format(Core::GetText(L"UIMoney", L"UI"), shown));
}

void CLevelStatisticStrategy::AnimateMoneyLabel(int from, int to) {
    // A count still running is stopped so two counts never write the label together; the new count
    // starts from the given sum, not from where the old one stopped.
    if (m_countUp && !m_countUp->IsFinished()) m_countUp->Stop();
    if (to == from) return;
    m_countUp = Core::CSetNumberAction::Create(m_money->GetMoneyLabel(), from, to, CountUpSeconds,
                                               Core::GetText(L"UIMoney", L"UI"));
    GetBoard()->RunAction(m_countUp);
}

void CLevelStatisticStrategy::ShowTimeBonus(int bonus) {
    // Example: 240 of 300 s used with a range end of 100 starts the animation at 80, so it plays
    // only the unused part.
    m_clock->SetRangeStart(m_elapsed / m_levelTime * m_clock->GetRangeEnd());
    m_clock->Play();
    FlyMoneyReward(*GetBoard(), m_clock->GetPosition(), m_money,
                   Core::Format(Core::GetText(L"TimeBonus", L"UI"), bonus));
}

void CLevelStatisticStrategy::AddDiamondProgress(int count) {
    CTrophies::Instance().AddProgress(Trophy::GemsGained, static_cast<float>(count));
}

}  // namespace ISpy
