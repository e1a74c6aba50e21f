#pragma once
// The card puzzle, a patience against a target score. Four
// piles lie above, five face-up cards below. A lower card dragged onto a
// pile whose top is one rank above or below it (2 and ace neighbours) joins
// the pile, and the supply refills the row. Clicking a pile collects it: one
// point per card for two or more, and a stock card starts the pile again.
// A score above the level's record wins; stock used up and every pile
// collected loses. The supply is a fresh shuffled deck whenever it runs out.

#include <array>
#include <cstdint>
#include <vector>

#include "anims/minigames3/CardPuzzle.h"
#include "game/data/minigames/CardsPuzzleLevelInfo.h"
#include "minigames/MiniGameCoreBase.h"
#include "minigames/cards/CardPuzzlePlayingCard.h"

class CCardsPuzzleMiniGameCore : public CMiniGameCoreBase {
public:
    using Card = Core::THolder<CCardPuzzlePlayingCard>;
    using CardList = std::vector<Card>;

    static constexpr int32_t kPiles = 4;
    static constexpr int32_t kRowPlaces = 5;
    static constexpr int32_t kStockCards = 14;
    static constexpr float kDealSeconds = 0.3f;
    static constexpr float kDropSeconds = 0.15f;
    static constexpr float kRefillDelay = 0.09f;
    static constexpr float kOutOfMovesSeconds = 2.0f;

    explicit CCardsPuzzleMiniGameCore(int32_t level);

    // Advances every card, the latest first, and lets each take the mouse.
    void Update(float dt) override;
    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    void OnClick(Core::Vector2 position) override;
    void OnComplete() override;
    // The record reward once the score is above the record, else the other.
    CRewardInfo GetReward() override;

    // Null when the level cannot be played.
    const CCardsPuzzleLevelInfo* GetLevelInfo();
    static bool CanStack(const Card& a, const Card& b);
    Card FindCard(CDragable* scene) const;
    int32_t FindTargetPile(const Card& card) const;
    int32_t FindClickedPile(Core::Vector2 position) const;
    void CollectPile(int32_t pile);
    void UpdateStatus();
    void SetFailed() { SetState(Lost); }

    Core::THolder<Anims::CCardPuzzleMainAnim> GetTable() const { return m_table; }
    Core::THolder<Anims::CCardLabelScore> GetScoreLabel() const { return m_scoreLabel; }
    const CardList& GetAllCards() const { return m_allCards; }
    const CardList& GetRow() const { return m_row; }
    const CardList& GetStock() const { return m_stock; }
    const CardList& GetSupply() const { return m_supply; }
    const std::array<CardList, kPiles>& GetPiles() const { return m_piles; }
    const std::vector<Core::Vector2>& GetPilePositions() const { return m_pilePositions; }
    const std::vector<Core::Vector2>& GetRowPositions() const { return m_rowPositions; }
    std::size_t GetSupplyPosition() const { return m_supplyPosition; }
    int32_t GetScore() const { return m_score; }
    int32_t GetStockCount() const { return m_stockCount; }
    int32_t GetRecord() const { return m_record; }

    void ReadPlaces();
    void Deal(bool redeal);
    void BuildDeck();
    void PlaceDeck(bool redeal);
    void LayOutTable();
    // The next supply card, sent to the target; a fresh shuffled deck
    // becomes the supply when it has run out.
    Card DealToRow(Core::Vector2 target);
    // Empty when no stock card is left.
    Card DealFromStock(Core::Vector2 target);
    void OnCardDragStart(CDragable* scene);
    void OnCardDragEnd(CDragable* scene);
    void RefillRow();
    void ShowBonus(int32_t points, Core::Vector2 position);
    void ShowOutOfMoves();

private:
    // Starts the card's flight to the target on the main worker; returns it.
    Core::THolder<Core::CActionBase> Fly(const Card& card, Core::Vector2 target, float seconds);
    Core::THolder<Core::CActionBase> SetDraggable(const Card& card, bool enabled);
    Core::Vector2 PositionOf(const Core::THolder<Core::CComponent>& place) const;

    Core::THolder<Anims::CCardPuzzleMainAnim> m_table;
    CardList m_deck;      // only while dealing
    CardList m_allCards;  // every card made since Start, in dealing order
    CardList m_row;       // index: row place
    CardList m_stock;
    CardList m_supply;
    std::array<CardList, kPiles> m_piles;  // bottom card first
    std::size_t m_supplyPosition = 0;
    std::size_t m_stockPosition = 0;
    std::vector<Core::Vector2> m_pilePositions;
    std::vector<Core::Vector2> m_rowPositions;
    int32_t m_score = 0;
    int32_t m_stockCount = 0;
    int32_t m_record = 0;
    Core::THolder<Anims::CCardLabelScore> m_scoreLabel;
};
