#pragma once
// The memory game: cards lie face down on a grid of up to
// eight columns; the player turns two at a time. A pair with one picture
// stays up, any other pair turns back. Once a pair has been found, each
// wrong pair lights one of the board's three lamps; the third gives a
// jellyfish shock that turns every found card down again and puts the lamps
// out. No card face down: won. Every timed step runs on the main worker.

#include <cstdint>
#include <vector>

#include "anims/minigames2/Memory.h"
#include "core/actions/ActionBase.h"
#include "game/data/minigames/MemoryLevelInfo.h"
#include "minigames/MiniGameCoreBase.h"
#include "minigames/memory/MemoryCard.h"

class CMemoryMiniGameCore : public CMiniGameCoreBase {
public:
    using Card = Core::THolder<CMemoryCard>;
    using CardList = std::vector<Card>;

    // Cells of a layout row; a card's step across and down the grid.
    static constexpr int32_t kColumns = 8;
    static constexpr float kColumnStep = 120;
    static constexpr float kRowStep = 153;

    explicit CMemoryMiniGameCore(int32_t level);

    // Resolves a pair as soon as two cards lie face up.
    void Update(float dt) override;
    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    void OnClick(Core::Vector2 position) override;
    void OnComplete() override;
    CRewardInfo GetReward() override;

    // The first card under the point that is not busy, or none.
    Card GetCardAtPos(Core::Vector2 point);
    void AddCard(int32_t picture, Core::Vector2 position);
    // Each returns the last step of the card's turn.
    Core::THolder<Core::CActionBase> OpenCard(Card card);
    Core::THolder<Core::CActionBase> CloseCard(Card card);
    void AddOpenedCard(Card card);
    void ResolveCard(Card card);
    void CheckComplete();
    void OnWrongPair();
    int32_t CountCards();
    // Null when the level cannot be played.
    const CMemoryLevelInfo* GetLevelInfo();

    const CardList& GetCards() const { return m_cards; }
    const CardList& GetOpenedCards() const { return m_opened; }
    const CardList& GetSolvedCards() const { return m_solved; }
    const CardList& GetSelectedCards() const { return m_selected; }
    Core::THolder<Anims::CbugBoxAnim> GetBoard() const { return m_board; }
    int32_t GetStrikes() const { return m_strikes; }

private:
    CardList m_cards;     // in layout order
    CardList m_opened;    // face up, waiting to be compared
    CardList m_solved;    // found since the last shock
    CardList m_selected;  // clicked, pair not resolved yet
    Core::THolder<Anims::CbugBoxAnim> m_board;
    int32_t m_strikes = 0;  // lit lamps
};
