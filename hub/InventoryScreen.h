#pragma once
// CInventoryScreen: the inventory dialog over the mansion's main screen.
// It lists the current player's found items on two tabs: those no accepted
// quest asks for (sold at the market, not here) and those accepted quests
// ask for, which are handed in here once their quest has all its items.
// A hand-in completes the quest and takes the item at once; the reward
// flies to the money place as a coin with two particle trails, and is paid
// through the money event when the coin lands, 2 seconds later, while the
// row fades and the rows below it move up.
//
// A reward still in flight when the screen goes is paid as it goes.

#include <vector>

#include "anims/panels/Inventory.h"
#include "core/actions/ActionWorker.h"
#include "core/input/InputKey.h"
#include "core/tree/Event.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "game/effects/UnpaidRewards.h"

class CInventoryScreen : public Anims::CInventoryScreen {
public:
    using MoneyEvent = Core::CEvent1<void, int>;

    static constexpr float PopOutSeconds = 0.6f;
    // The coin's and the trails' flight to the money place.
    static constexpr float RewardFlightSeconds = 2.0f;
    static constexpr int RewardLayer = 100;
    // The row fades after this wait, for this long.
    static constexpr float RowFadeDelay = 1.0f;
    static constexpr float RowFadeSeconds = 0.5f;
    // The rows below move up one row in this time; then the row goes.
    static constexpr float RowCloseSeconds = 0.5f;

    static Core::THolder<CInventoryScreen> Create();

    // Centres the dialog, captions and binds the buttons, builds both tabs
    // from the player's found items and shows the for-sale tab.
    void Init() override;
    // The screen's own update, then the hand-ins' animations.
    void Update(const float& dt) override;
    // Stops the hand-ins' animations and pays the rewards still in flight.
    void OnDestroy() override;

    MoneyEvent& GetMoneyEvent() { return m_moneyEvent; }
    Core::THolder<Anims::CForSaleTabAnim> GetForSaleTab() const { return m_forSaleTab; }
    Core::THolder<Anims::CQuestItemsTabAnim> GetQuestItemsTab() const { return m_questItemsTab; }
    const Core::CActionWorker& GetRewardWorker() const { return m_rewardWorker; }

    void OnExit(Core::THolder<Core::UI::CControlBase> control, const Core::Vector2& mouse, Core::Input::Key key);
    void ShowForSaleTab(Core::THolder<Core::UI::CControlBase> control, const Core::Vector2& mouse,
                        Core::Input::Key key);
    void ShowQuestItemsTab(Core::THolder<Core::UI::CControlBase> control, const Core::Vector2& mouse,
                           Core::Input::Key key);
    void OnHandIn(Core::THolder<Core::UI::CControlBase> button, int questIndex);

private:
    // Builds the two tabs' records from the player's found items.
    void BuildTabs();
    void ShowTab(bool forSale);
    void FireMoneyEvent(int reward);
    // The rows after the handed-in one move up into its place; then it goes.
    void CloseHandedInRow(Core::THolder<Core::UI::CControlBase> button);

    Core::THolder<Anims::CForSaleTabAnim> m_forSaleTab;
    Core::THolder<Anims::CQuestItemsTabAnim> m_questItemsTab;
    Core::CActionWorker m_rewardWorker;
    MoneyEvent m_moneyEvent;
    // Rewards handed in and not yet paid, in hand-in order, and the pop-ups
    // queued behind the flights (until shown, only those actions hold them).
    CUnpaidRewards m_unpaid;
};
