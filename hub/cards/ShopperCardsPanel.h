#pragma once
// CShopperCardsPanel: the row of card places of a regular hidden-object
// level. Cards wait in a queue until a place is free; a shown card counts
// its time on view, takes the found items it wants, and once complete pays
// its price and a time bonus, folds away and frees its place 0.7 s later.
// The panel also drives the trophies for fast cards, for cards completed
// in place order and for the price classes. The level's card rule owns it,
// updates it every frame and makes the card views in its root container.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "anims/SceneBuild.h"
#include "core/actions/ActionWorker.h"
#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"
#include "game/cards/ShopperCard.h"
#include "game/objects/ISpyGameObject.h"
#include "hub/cards/ShopperCardSlot.h"

class CShopperCardsPanel : public Core::CRefCount, public Core::CActionWorker {
public:
    static constexpr int SlotCount = 5;
    static constexpr float ClearDelay = 0.7f;
    static constexpr float HighlightAlpha = 0.5f;
    static constexpr const char* CompleteSound = "new task";
    // Cards in a row with a time bonus, and cards in slot order, that count
    // for their trophies; items of one price class that count for one.
    static constexpr int FastCardsRun = 5;
    static constexpr int InOrderRun = 4;
    static constexpr float PriceClassItems = 20.0f;

    // One slot per place (the first five), at the place's position and
    // layer. The root container joins the places' parent at its origin, so
    // views placed at a slot's position sit on the place.
    explicit CShopperCardsPanel(const Anims::PartList& places);
    ~CShopperCardsPanel() override;

    // Advances the panel's actions, counts the shown cards' time and fills
    // every free place, in place order, while cards wait.
    void Update(float dt);
    // The card waits, its view hidden, until a place is free.
    void AddCard(Core::THolder<CShopperCard> card);

    // Points the object at the first shown card (in place order) that wants
    // it; removes nothing.
    bool AimItemAtCard(Core::THolder<CISpyGameObject> object);
    // Gives the object to the first shown card that wants it. When that
    // completes the card, money, bonus and caption are filled and the card
    // leaves; otherwise they stay as they were.
    bool CollectItem(Core::THolder<CISpyGameObject> object, float& money, float& bonus, std::wstring& caption);

    // The shown card whose view is hit at the point; empty when none.
    Core::THolder<CShopperCard> GetCardAtPos(const Core::Vector2& point);
    // Lights the plate of the card under the point, and no other.
    void HighlightCardAt(const Core::Vector2& point);
    void ClearHighlights();

    // No place shows a card (the waiting ones are not counted).
    bool AllSlotsEmpty() const;
    // Cards waiting plus cards shown.
    std::int32_t GetCardsLeft() const;
    // The parent of the card views.
    Core::THolder<Core::CContainer> GetRootContainer() const { return m_root; }

    const std::vector<Core::THolder<CShopperCardSlot>>& GetSlots() const { return m_slots; }
    // Place position 1 to 5 of a slot: the places are numbered left to right,
    // which is not their order in the row.
    static std::int32_t GetSlotPosition(int slotIndex);
    // The bonus percent of the time-bonus table for seconds on view; 0 when
    // no row covers them.
    static float GetTimeBonusPercent(float seconds);

private:
    void PlaceCard(const Core::THolder<CShopperCardSlot>& slot);
    void CompleteCard(int slotIndex);
    void ClearSlot(int slotIndex);
    // What the completing object pays, by the price list and its price
    // class (the fourth part of its name; empty when it has none).
    static float PriceOf(const CISpyGameObject& object, std::string& priceClass);
    static void CheckPriceClassTrophy();

    std::deque<Core::THolder<CShopperCard>> m_waiting;
    std::vector<Core::THolder<CShopperCardSlot>> m_slots;
    bool m_building = false;
    std::int32_t m_orderStreak = 0;
    std::int32_t m_lastOrderPosition = -100;
    std::int32_t m_fastStreak = 0;
    Core::THolder<Core::CContainer> m_root;
};
