#pragma once
// CBonusStrategy: pays the speed bonuses of the finds made for the shopper
// cards. Each card find pays the skill bonus the cards worked out and the
// chain bonus, a percentage of the item's price that grows by the chain
// step with every find made within the chain window of the find before and
// falls back to 0 after a slower one. Both are paid at once as one
// BE_AddMoney; then each shows as a pop-up at the item and is announced by
// its own deferred event, behind the board actions queued before.
// Shop levels have no bonuses: the rule declines there.

#include <string>
#include <vector>

#include "core/actions/ActionBase.h"
#include "core/anim/Animation.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "ispy/BoardStrategyBase.h"
#include "platform/ScreenSize.h"

namespace ISpy {

class CBonusStrategy : public CBoardStrategyBase {
public:
    using ActionHolder = Core::THolder<Core::CActionBase>;

    static constexpr int PopupLayer = 301;
    // A pop-up's x stays 80 pixels inside either edge of the screen, and its
    // text at least PopupEdgeGap inside.
    static constexpr float PopupMaxX = Platform::ScreenCentreX - 80.0f;
    static constexpr float PopupEdgeGap = 4.0f;
    static constexpr float FirstPopupDelay = 0.5f;
    static constexpr float ChainAfterSkillDelay = 0.2f;
    static constexpr float EventDelay = 0.4f;  // from a pop-up's show to its event
    static constexpr float ChainPopupDrop = 10.0f;

    std::vector<int> GetEvents() override;
    void OnEvent(int code, const CBoardValueData& value) override;
    // Destroys the pop-ups whose turn has not come: the board drops their actions next.
    void OnDetach() override;
    // Runs the find clock.
    void Update(float dt) override { m_findClock += dt; }
    bool Init() override;

    // Queues the pop-ups of one find at p (screen place of the item).
    void ShowBonuses(const Core::Vector2& p, int price, int skill, int chain);
    // Hangs behind `follow`: a wait of `delay`, then the pop-up of the text
    // `textId` with the amount shows at p and plays once. Returns the last
    // action of that chain.
    ActionHolder ShowBonusPopup(const std::wstring& textId, int amount, Core::Vector2 p, float delay,
                                const ActionHolder& follow);

    float GetChainPercent() const { return m_chainPercent; }
    float GetFindClock() const { return m_findClock; }

private:
    void OnCardItemFound(const CBoardValueData& value);
    // Plays a pop-up whose wait is over; the overlay takes it right after.
    void StartPopup(Core::THolder<Core::CAnimation> popup);

    float m_chainPercent = 0;
    float m_findClock = 0;  // seconds since the last find
    // Pop-ups made and not yet shown: only their queued actions hold them.
    std::vector<Core::THolder<Core::CAnimation>> m_waitingPopups;
};

}  // namespace ISpy
