#pragma once
// CMarketWindowParent: the market stall of the mansion's HUD and of the
// hidden-object level's HUD. Customers come to it one at a time and buy
// items the player has found and no accepted quest needs; every sale fires
// the sold event with its price (the owners credit the money; the stall
// never changes it). The generated market window builds the look and
// supplies the bubble anchors, the customer's stand point and the open and
// closed looks. The level's HUD locks its hover look and closes it when the
// level is won.

#include <cstdint>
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

enum MarketMode : std::int32_t {
    MM_Regular = 0,    // customers come after each delay
    MM_FirstSale = 1,  // the next customer makes the guaranteed first sale
    MM_Closed = 2,     // no customer comes by the timer
};

class CMarketWindowParent : public Core::UI::CButton, public Core::CActionWorker {
public:
    using SoldEvent = Core::CEvent1<void, int>;

    // The control's update, then the stall's own worker.
    void Update(const float& dt) override;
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

private:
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
};
