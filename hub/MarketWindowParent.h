#pragma once
// CMarketWindowParent: the market stall of the mansion's HUD and of the
// hidden-object level's HUD. Customers come to it one at a time and buy
// items the player has found and no accepted quest needs; every sale fires
// the sold event with its price (the owners credit the money; the stall
// never changes it). The generated market window builds the look and
// supplies the bubble anchors, the customer's stand point and the open and
// closed looks. The level's HUD locks its hover look and closes it when the
// level is won. Every sale runs on the stall's own worker: the price rises
// from the stall, stands and fades before the next one; a price still
// waiting when the stall is destroyed is paid then, so no sale is lost.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "anims/SceneBuild.h"
#include "core/actions/ActionWorker.h"
#include "core/particles/Particle2.h"
#include "core/tree/Event.h"
#include "core/UI/Button.h"
#include "game/effects/BackAnimationPlayer.h"
#include "game/effects/FramedAnimation.h"
#include "game/save/PlayerRecords.h"
#include "game/effects/UnpaidRewards.h"

enum MarketMode : std::int32_t {
    MM_Regular = 0,    // customers come after each delay
    MM_FirstSale = 1,  // the next customer makes the guaranteed first sale
    MM_Closed = 2,     // no customer comes by the timer
};

class CMarketWindowParent : public Core::UI::CButton, public Core::CActionWorker {
public:
    using SoldEvent = Core::CEvent1<void, int>;

    static constexpr const char* BubblesEffect = "marketBubblesUp";
    static constexpr const char* SoldSound = "new_goodsold";
    static constexpr int CustomerLayer = 904;
    static constexpr int SaleLayer = 900;

    // Bubbles at every anchor, the goods, the mode (closed for a player with
    // one level played or nothing to sell) and the passers-by.
    void Init() override;
    // The control's update, then the stall's own worker, the bubbles, the
    // passers-by and the customer; without a customer the next one is tried
    // once the delay has passed (never by the timer while closed).
    void Update(const float& dt) override;
    // Pays the sales still waiting, then leaves the tree.
    void Destroy() override;
    // The button's hover handling, unless the hover look is locked.
    void OnMouseEnter() override;
    void OnMouseLeave() override;

    // The anchors at which bubbles rise.
    virtual Anims::PartList& GetBubblePlaces() = 0;
    // Where a buying customer stands, in the window's own coordinates.
    virtual Core::THolder<Core::CComponent> GetStandPoint() = 0;
    // The look of a stall with goods, and of an empty one.
    virtual void ShowOpen() = 0;
    virtual void ShowClosed() = 0;

    // The goods again from the player's found items, less those an accepted
    // quest needs; shows the open or the closed look. The mode stays.
    void LoadGoods();
    // Brings a buying customer, unless one is at the stall.
    void SpawnCustomer();
    // The next customer buys one item at once, at a price that affords the
    // first upgrade.
    void StartFirstSale();
    // No customer comes by the timer any more.
    void CloseMarket() { m_mode = MM_Closed; }
    void SetHoverLocked(bool locked) { m_hoverLocked = locked; }
    bool IsHoverLocked() const { return m_hoverLocked; }
    MarketMode GetMode() const { return m_mode; }
    // Handlers get the price of every sale.
    SoldEvent& GetSoldEvent() { return m_soldEvent; }

    // The customer definition n of the game data: "marketCustomer{n}".
    static std::string GetCustomerName(int n);
    // True with the chance percent / 100 (one draw of the project generator;
    // 100 still fails on the generator's highest value).
    static bool RollChance(int percent);

    const std::vector<CInventoryItem>& GetGoods() const { return m_goods; }
    Core::THolder<CFramedAnimation> GetCustomer() const { return m_customer; }
    Core::THolder<CBackAnimationPlayer> GetCustomerPlayer() const { return m_customerPlayer; }
    const std::vector<Core::THolder<Core::CParticle2>>& GetBubbles() const { return m_bubbles; }
    float GetSpawnDelay() const { return m_spawnDelay; }

private:
    void CreateCustomerPlayer();
    // The customer stands at the stall: the sales, then the walk away.
    void OnCustomerArrived(Core::THolder<Core::CActionBase> leave);
    void OnItemSold(int price);
    void OnCustomerLeft();
    // One sale of goods[index]: its price, queued show, trophies, and the
    // item gone from the goods and the player's found items.
    void Sell(size_t index, bool firstSale);


    SoldEvent m_soldEvent;
    // The items on sale: copies of the player's found items.
    std::vector<CInventoryItem> m_goods;
    std::vector<Core::THolder<Core::CParticle2>> m_bubbles;
    // The passers-by.
    Core::THolder<CBackAnimationPlayer> m_customerPlayer;
    // Number of customer definitions, "marketCustomer1" to "marketCustomer7".
    std::int32_t m_customerKinds = 7;
    // The buying customer at the stall, if any.
    Core::THolder<CFramedAnimation> m_customer;
    // Seconds without a customer, and after how many the next is tried.
    float m_spawnTimer = 0;
    float m_spawnDelay = 1.0f;
    MarketMode m_mode = MM_Regular;
    bool m_hoverLocked = false;
    // Prices of the queued sales whose sold event has not fired yet, and the
    // sale notices queued behind the customer's actions (until shown, only
    // those actions hold them).
    CUnpaidRewards m_unpaid;
};
