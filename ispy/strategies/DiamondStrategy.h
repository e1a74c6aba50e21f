#pragma once
// CDiamondStrategy: the diamonds, small bonus objects of regular levels. At
// level start a regular level keeps five of them, chosen at random, other
// levels none. A clicked diamond flies in two seconds to the HUD's money
// counter, bursts and fades there under a small pop-up, and leaves the
// scene; once the player's rooms are all open it is worth 25 money.

#include <vector>

#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "game/objects/ISpyGameObject.h"
#include "ispy/BoardStrategyBase.h"

namespace ISpy {

class CDiamondStrategy : public CBoardStrategyBase {
public:
    using ObjectHolder = Core::THolder<CISpyGameObject>;

    static constexpr int RegularLevelDiamonds = 5;
    static constexpr int FlightLayer = 2600;
    static constexpr float FlightSeconds = 2.0f;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float LingerSeconds = 0.3f;
    static constexpr float Money = 25.0f;

    // `flyTarget`: the money counter, in level scene coordinates.
    explicit CDiamondStrategy(const Core::Vector2& flyTarget) : m_flyTarget(flyTarget) {}

    std::vector<int> GetEvents() override;
    // Thins out the diamonds; false (the rule is dropped) when the level has none.
    bool Init() override;
    void OnEvent(int code, const CBoardValueData& value) override;

    void OnDiamondArrived(ObjectHolder diamond);
    void RemoveDiamond(ObjectHolder diamond);

    int GetKeepCount() const { return m_keep; }

private:
    void OnDiamondFound(const ObjectHolder& diamond);

    Core::Vector2 m_flyTarget;
    int m_keep = 0;
};

}  // namespace ISpy
