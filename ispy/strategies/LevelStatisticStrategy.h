#pragma once
// CLevelStatisticStrategy: the level's clock and money account. It counts
// the level time down on the HUD clock, sends the half-time warning once,
// plays the low-time warning from 45 s left, and ends the level as lost
// when the time is used up. Every amount of money earned in the level
// arrives as BE_AddMoney and is summed here, with the HUD money counter
// counting up to it; the level record keeps what the level earned. A won
// level pays a time bonus (one coin for about every 12 s left) after a coin
// has flown from the clock to the counter, and hands the diamonds found to
// the player and the trophies. In relaxed mode the clock is hidden and the
// level has no time limit and no time bonus.
//
// The level file's "LevelTime" (a number above 0) and "TimeBonus" (a
// number) are required: without them Init refuses the level with the
// file's name, as no level may run without an end.

#include <cstdint>
#include <vector>

#include "anims/gamehud/Gauges.h"
#include "anims/panels/MainScreenButtons.h"
#include "core/actions/SetNumberAction.h"
#include "core/tree/Holder.h"
#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CLevelStatisticStrategy : public CBoardStrategyBase {
public:
    static constexpr const char* LowTimeSound = "Lowontime";
    static constexpr float LowTimeSeconds = 45.0f;
    static constexpr float LowTimeFadeIn = 0.5f;
    static constexpr double BonusPerSecond = 0.0833;
    static constexpr float CarriedMoneyDelay = 0.1f;
    static constexpr float CountUpSeconds = 0.5f;
    static constexpr float DiamondProgressDelay = 2.0f;
    static constexpr int ShopLevel = 3;

    CLevelStatisticStrategy(Core::THolder<Anims::CclockAnim> clock, Core::THolder<Anims::CMoneyAnim> money);
    ~CLevelStatisticStrategy() override;

    std::vector<int> GetEvents() override;
    void OnEvent(int code, const CBoardValueData& value) override;
    void OnDetach() override;
    void Update(float dt) override;
    bool Init() override;

    // The clock shows the time used so far.
    void UpdateClock();
    // The counter shows the player's money and the level's.
    void UpdateMoneyLabel();
    // Counts the counter from one sum to another, stopping a count still under way.
    void AnimateMoneyLabel(int from, int to);
    // The clock runs down to its end while a coin carries the bonus to the counter.
    void ShowTimeBonus(int bonus);
    void AddDiamondProgress(int count);

    float GetLevelTime() const { return m_levelTime; }
    float GetElapsed() const { return m_elapsed; }
    float GetTimeBonusSetting() const { return m_timeBonusSetting; }
    int32_t GetLevelMoney() const { return m_levelMoney; }
    int32_t GetDiamondsFound() const { return m_diamondsFound; }

private:
    void OnAddMoney(float amount);
    void OnGoodSold(float amount);
    void OnLevelComplete();

    bool m_halfTimeSent = false;
    Core::THolder<Anims::CclockAnim> m_clock;
    Core::THolder<Anims::CMoneyAnim> m_money;
    float m_levelTime = 0;
    float m_elapsed = 0;
    float m_timeBonusSetting = 0;
    Core::THolder<Core::CSetNumberAction> m_countUp;
    int32_t m_levelMoney = 0;
    int32_t m_diamondsFound = 0;
};

}  // namespace ISpy
