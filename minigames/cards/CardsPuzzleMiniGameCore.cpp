/*
 * Runs the card puzzle. Each deal builds up to 52 card scenes, shuffles them and splits them into
 * a counted stock, which fills the upper piles, and a supply, which fills the lower row. The
 * player drags row cards onto pile tops one rank apart, with ace and two adjacent, and clicks a
 * pile to collect it for points. Every card made is kept in m_allCards so drag callbacks can map a
 * scene back to its card. UpdateStatus, run after each landed drop and each collect, wins once the
 * score passes the record and fails when stock or supply is used up with every pile empty.
 */
#include "minigames/cards/CardsPuzzleMiniGameCore.h"

#include "anims/hud/BonusPopups.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "game/data/GameData.h"
#include "minigames/MiniGameMessage.h"
#include "platform/Random.h"
#include "registry/ResourceFolders.h"

namespace {

using Core::THolder;
using Action = THolder<Core::CActionBase>;

// Layer bands: new cards at 10, waiting deck cards from 41 upward, pile cards from 101, a dragged
// card and bonus popups at 300, collected cards at 0.
constexpr int32_t kMadeLayer = 10;
constexpr int32_t kWaitingLayer = 40;
constexpr int32_t kPileLayer = 100;
constexpr int32_t kDraggedLayer = 300;
constexpr int32_t kCollectedLayer = 0;
constexpr int32_t kBonusLayer = 300;
// Pixels along y added per card in a pile, counting the card itself, for a card dropped onto it.
constexpr float kPileStep = 3;
constexpr float kBonusRise = 50;
constexpr int32_t kSuits = 4;
// 4 × 13 gives the 52 factory indices. Rank is index % 13 + 2.
constexpr int32_t kRanks = 13;

std::wstring Number(int32_t value) { return Core::Format(std::wstring(L"{0}"), value); }

}  // namespace

CCardsPuzzleMiniGameCore::CCardsPuzzleMiniGameCore(int32_t level) : CMiniGameCoreBase(level) {}

const CCardsPuzzleLevelInfo* CCardsPuzzleMiniGameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.CardsPuzzle, "CardsPuzzle");
}

// No record gives a default reward. A score equal to the target already earns TargetReward; only a
// lower one gets BelowTargetReward.
CRewardInfo CCardsPuzzleMiniGameCore::GetReward() {
    const CCardsPuzzleLevelInfo* level = GetLevelInfo();
    if (!level) return {};
    return level->TargetScore > m_score ? level->BelowTargetReward : level->TargetReward;
}

// A place that is not a transform node counts as the origin.
Core::Vector2 CCardsPuzzleMiniGameCore::PositionOf(const THolder<Core::CComponent>& place) const {
    auto node = Core::HolderDynamicCast<Core::CTransformParent>(place);
    return node ? node->GetPosition() : Core::Vector2(0, 0);
}

// Order matters here. Places are read from the table before dealing, m_stockCount must be set
// before Deal splits the deck by it, and UpdateStatus fills both labels once the piles have taken
// their stock cards.
void CCardsPuzzleMiniGameCore::Start() {
    const CCardsPuzzleLevelInfo* level = GetLevelInfo();
    if (!level) return;
    m_table = Anims::CCardPuzzleMainAnim::Create();
    m_scoreLabel = Anims::CCardLabelScore::Create();
    m_scoreLabel->SetPosition(m_table->GetScorePlace()->GetPosition());
    m_table->AddChild(m_scoreLabel);
    GetRoot()->AddChild(m_table);
    ReadPlaces();
    m_record = level->TargetScore;
    m_table->GetRecordLabel()->SetText(Core::Format(Core::GetText(L"CardPuzzleZarodaRecord", L"Minigames"), m_record));

    m_stockCount = kStockCards;
    Deal(false);
    LayOutTable();
    m_score = 0;
    UpdateStatus();
    CMiniGameCoreBase::Start();
}

void CCardsPuzzleMiniGameCore::ReadPlaces() {
    m_pilePositions.clear();
    m_rowPositions.clear();
    for (const auto& place : m_table->GetUpperPlaces()) m_pilePositions.push_back(PositionOf(place));
    for (const auto& place : m_table->GetLowerPlaces()) m_rowPositions.push_back(PositionOf(place));
}

// On a first deal the first m_stockCount shuffled cards become the stock and the rest the supply.
// A redeal sends the whole fresh deck to the supply. Every deck is appended to m_allCards, which
// therefore keeps growing with each redeal.
void CCardsPuzzleMiniGameCore::Deal(bool redeal) {
    BuildDeck();
    Platform::Shuffle(m_deck.begin(), m_deck.end());
    for (std::size_t i = 0; i < m_deck.size(); ++i) {
        if (!redeal && i < static_cast<std::size_t>(m_stockCount)) m_stock.push_back(m_deck[i]);
        else m_supply.push_back(m_deck[i]);
    }
    m_allCards.insert(m_allCards.end(), m_deck.begin(), m_deck.end());
    m_deck.clear();
}

// Factory indices without a draggable scene are skipped, so a deck can hold fewer than 52 cards.
// Each card starts hidden at the reserve back, layer 10, with both drag listeners hooked. Index 12
// gives rank 14, the ace, and index 13 gives rank 2.
void CCardsPuzzleMiniGameCore::BuildDeck() {
    const Core::Vector2 supplyPlace = m_table->GetReserveCardBack()->GetPosition();
    for (int32_t index = 0; index < kSuits * kRanks; ++index) {
        THolder<Core::IContainerR> factory = Anims::PlayingCards::At(static_cast<std::size_t>(index));
        THolder<CDragable> scene = factory ? Core::HolderDynamicCast<CDragable>(factory->Create()) : nullptr;
        if (!scene) continue;
        scene->GetStartDragListeners().Add(Core::MakeDelegate(this, &CCardsPuzzleMiniGameCore::OnCardDragStart));
        scene->GetEndDragListeners().Add(Core::MakeDelegate(this, &CCardsPuzzleMiniGameCore::OnCardDragEnd));
        scene->SetVisible(false);
        scene->SetLayer(kMadeLayer);
        Card card(new CCardPuzzlePlayingCard(scene, supplyPlace, index % kRanks + 2));
        m_deck.push_back(card);
        GetRoot()->AddChild(scene);
    }
}

// count runs across the stock and then the supply, so layers keep rising. With 3 stock cards, the
// first supply card gets layer 44. Every placed card has dragging turned off.
void CCardsPuzzleMiniGameCore::PlaceDeck(bool redeal) {
    int32_t count = 0;
    auto place = [&](const CardList& cards, Core::Vector2 position) {
        for (const Card& card : cards) {
            card->GetScene()->SetDragEnabled(false);
            card->GetScene()->SetPosition(position);
            ++count;
            card->SetLayer(kWaitingLayer + count);
        }
    };
    if (!redeal) place(m_stock, m_table->GetDeckBack()->GetPosition());
    place(m_supply, m_table->GetReserveCardBack()->GetPosition());
}

// Each pile with a known place takes one stock card; piles past the place list stay empty. Each
// row place then takes one supply card, appended to m_row, so m_row must be empty on entry.
void CCardsPuzzleMiniGameCore::LayOutTable() {
    for (CardList& pile : m_piles) pile.clear();
    PlaceDeck(false);
    m_supplyPosition = 0;
    m_stockPosition = 0;
    for (std::size_t pile = 0; pile < m_piles.size() && pile < m_pilePositions.size(); ++pile)
        if (Card card = DealFromStock(m_pilePositions[pile])) m_piles[pile].push_back(card);
    for (const Core::Vector2& place : m_rowPositions) m_row.push_back(DealToRow(place));
}

// Wrapping the toggle in an action lets it run in sequence with a card's flights.
Action CCardsPuzzleMiniGameCore::SetDraggable(const Card& card, bool enabled) {
    return Core::CreateExecuteAction<bool>(Core::MakeDelegate(card->GetScene().Get(), &CDragable::SetDragEnabled),
                                           enabled);
}

// The start point is read when the action is built, not when it begins to run.
Action CCardsPuzzleMiniGameCore::Fly(const Card& card, Core::Vector2 target, float seconds) {
    THolder<CDragable> scene = card->GetScene();
    return Core::CreateMoveAction(scene, seconds, Core::MakeLineStrategy(scene->GetPosition(), target), false);
}

// When the supply is used up, a whole new shuffled deck becomes the supply and is stacked at the
// reserve back. Nullptr comes back only if that deck holds no cards. A card cannot be dragged
// while it flies and becomes draggable on arrival.
CCardsPuzzleMiniGameCore::Card CCardsPuzzleMiniGameCore::DealToRow(Core::Vector2 target) {
    if (m_supplyPosition >= m_supply.size()) {
        m_supply.clear();
        Deal(true);
        PlaceDeck(true);
        m_supplyPosition = 0;
    }
    if (m_supplyPosition >= m_supply.size()) return nullptr;
    Card card = m_supply[m_supplyPosition];
    card->GetScene()->SetVisible(true);
    RunAction(SetDraggable(card, false))
        ->AddNext(Fly(card, target, kDealSeconds))
        ->AddNext(SetDraggable(card, true));
    ++m_supplyPosition;
    return card;
}

// Stops when the counter is below 1 or every stock card has been dealt. The counter is what the
// deck label shows.
CCardsPuzzleMiniGameCore::Card CCardsPuzzleMiniGameCore::DealFromStock(Core::Vector2 target) {
    if (m_stockCount < 1 || m_stockPosition >= m_stock.size()) return nullptr;
    Card card = m_stock[m_stockPosition];
    card->GetScene()->SetVisible(true);
    // A pile card is never draggable.
    RunAction(SetDraggable(card, false))->AddNext(Fly(card, target, kDealSeconds));
    --m_stockCount;
    ++m_stockPosition;
    return card;
}

// Searches every card made, older decks included, because their scenes stay on the root.
CCardsPuzzleMiniGameCore::Card CCardsPuzzleMiniGameCore::FindCard(CDragable* scene) const {
    for (const Card& card : m_allCards)
        if (card->GetScene().Get() == scene) return card;
    return nullptr;
}

// Ranks must differ by one, with ace and two also adjacent. A 7 goes on a 6 or an 8. A 2 goes on
// an ace or a 3. An ace goes on a king or a 2.
bool CCardsPuzzleMiniGameCore::CanStack(const Card& a, const Card& b) {
    const int32_t r = a->GetRank();
    const int32_t s = b->GetRank();
    if (r == 2) return s == 14 || s == 3;
    if (r == 14) return s == 13 || s == 2;
    return r - s == 1 || s - r == 1;
}

// Lifts the card above every pile while it is dragged. The drop sets a pile layer or restores the
// old one.
void CCardsPuzzleMiniGameCore::OnCardDragStart(CDragable* scene) {
    Card card = FindCard(scene);
    if (!card) return;
    card->SetLayer(kDraggedLayer);
}

// Only pile tops whose bounds overlap the card count. One hit is taken as is; none, or more than
// two, gives -1. With two hits, the pile the card fits wins; if it fits both or neither, the
// nearer top card wins, and a tie goes to the lower pile index.
int32_t CCardsPuzzleMiniGameCore::FindTargetPile(const Card& card) const {
    const Core::Rect bounds = card->GetScene()->GetBounds();
    std::vector<int32_t> hits;
    for (int32_t pile = 0; pile < kPiles; ++pile) {
        const CardList& cards = m_piles[static_cast<std::size_t>(pile)];
        if (!cards.empty() && Core::Rect::Intersects(bounds, cards.back()->GetScene()->GetBounds()))
            hits.push_back(pile);
    }
    if (hits.size() == 1) return hits[0];
    if (hits.size() != 2) return -1;
    const Card& first = m_piles[static_cast<std::size_t>(hits[0])].back();
    const Card& second = m_piles[static_cast<std::size_t>(hits[1])].back();
    const bool fitsFirst = CanStack(card, first);
    const bool fitsSecond = CanStack(card, second);
    if (fitsFirst && !fitsSecond) return hits[0];
    if (!fitsFirst && fitsSecond) return hits[1];
    const Core::Vector2 at = card->GetScene()->GetPosition();
    const float toFirst = (first->GetScene()->GetPosition() - at).Length();
    const float toSecond = (second->GetScene()->GetPosition() - at).Length();
    return toSecond < toFirst ? hits[1] : hits[0];
}

// An accepted drop adds the card to the pile at layer 100 + n. It then flies to its fanned place,
// runs UpdateStatus on landing and queues a row refill after kRefillDelay. The card stays in
// m_row, and RefillRow later sees it away from its slot. A rejected drop flies back to where the
// drag began, becomes draggable again and gets its old layer back.
void CCardsPuzzleMiniGameCore::OnCardDragEnd(CDragable* scene) {
    Card card = FindCard(scene);
    if (!card) return;
    const int32_t i = FindTargetPile(card);
    if (i >= 0 && !m_piles[static_cast<std::size_t>(i)].empty() &&
        CanStack(card, m_piles[static_cast<std::size_t>(i)].back())) {
        CardList& pile = m_piles[static_cast<std::size_t>(i)];
        pile.push_back(card);
        const int32_t n = static_cast<int32_t>(pile.size());
        const Core::Vector2 target = m_pilePositions[static_cast<std::size_t>(i)] + Core::Vector2(0, kPileStep * n);
        card->SetLayer(kPileLayer + n);
        RunAction(SetDraggable(card, false))
            ->AddNext(Fly(card, target, kDropSeconds))
            ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CCardsPuzzleMiniGameCore::UpdateStatus)));
        QueueAction(Core::CWaitAction::Create(kRefillDelay))
            ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CCardsPuzzleMiniGameCore::RefillRow)));
        return;
    }
    RunAction(SetDraggable(card, false))
        ->AddNext(Fly(card, scene->GetDragStartPosition(), kDealSeconds))
        ->AddNext(SetDraggable(card, true))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(card.Get(), &CCardPuzzlePlayingCard::RestoreLayer)));
}

// A slot keeps its card only while the card stands exactly on the slot's place; a moved or missing
// card is replaced from the supply.
void CCardsPuzzleMiniGameCore::RefillRow() {
    for (std::size_t k = 0; k < m_row.size() && k < m_rowPositions.size(); ++k) {
        const Core::Vector2 at = m_row[k] ? m_row[k]->GetScene()->GetPosition() : Core::Vector2(0, 0);
        if (m_row[k] && at.x == m_rowPositions[k].x && at.y == m_rowPositions[k].y) continue;
        if (Card card = DealToRow(m_rowPositions[k])) m_row[k] = card;
    }
}

// Only a pile's top card answers a click.
int32_t CCardsPuzzleMiniGameCore::FindClickedPile(Core::Vector2 position) const {
    for (int32_t pile = 0; pile < kPiles; ++pile) {
        const CardList& cards = m_piles[static_cast<std::size_t>(pile)];
        if (!cards.empty() && cards.back()->GetScene()->HitTest(position)) return pile;
    }
    return -1;
}

// Clicks off every pile top are ignored.
void CCardsPuzzleMiniGameCore::OnClick(Core::Vector2 position) {
    const int32_t pile = FindClickedPile(position);
    if (pile < 0) return;
    CollectPile(pile);
    UpdateStatus();
}

// A pile of n cards scores n when n is at least 2: five cards give 5 points, a single card gives
// 0. The emptied pile then takes one stock card while any remain.
void CCardsPuzzleMiniGameCore::CollectPile(int32_t pile) {
    CardList& cards = m_piles[static_cast<std::size_t>(pile)];
    const int32_t n = static_cast<int32_t>(cards.size());
    const int32_t points = n >= 2 ? n : 0;
    if (points > 0) ShowBonus(points, cards.front()->GetScene()->GetPosition());
    m_score += points;
    const Core::Vector2 discard = m_table->GetExitCardBack()->GetPosition();
    for (const Card& card : cards) {
        RunAction(SetDraggable(card, false))->AddNext(Fly(card, discard, kDealSeconds));
        card->SetLayer(kCollectedLayer);
    }
    cards.clear();
    if (m_stockCount > 0)
        if (Card card = DealFromStock(m_pilePositions[static_cast<std::size_t>(pile)])) cards.push_back(card);
}

// The popup shows 50 pixels above the pile's first card and destroys itself when its animation
// stops. The sound is stopped first so quick collects restart it.
void CCardsPuzzleMiniGameCore::ShowBonus(int32_t points, Core::Vector2 position) {
    THolder<Anims::CCardBonusAnim> bonus = Anims::CCardBonusAnim::Create();
    bonus->SetPosition(position.x, position.y - kBonusRise);
    bonus->GetLabel()->SetText(Core::Format(std::wstring(L"+{0}"), points));
    bonus->SetLayer(kBonusLayer);
    bonus->SetDestroyOnStop(true);
    GetRoot()->AddChild(bonus);
    Core::StopSound("reward", 0);
    Core::PlaySound("reward", false, 0);
}

void CCardsPuzzleMiniGameCore::UpdateStatus() {
    // The win is judged first: a collect that both beats the record and
    // empties the last pile wins, and a won game is never lost afterwards.
    if (GetState() != Won && m_score > m_record) OnComplete();
    // Exhausted means the stock counter ran out or every supply card has been dealt.
    const bool exhausted = m_stockCount < 1 || m_supplyPosition >= m_supply.size();
    bool pilesEmpty = true;
    for (const CardList& pile : m_piles) pilesEmpty = pilesEmpty && pile.empty();
    if (GetState() != Won && exhausted && pilesEmpty) ShowOutOfMoves();
    m_scoreLabel->GetScoreLabel()->SetText(Number(m_score));
    m_table->GetDeckCounter()->SetText(Number(m_stockCount));
}

// Input is locked once won, so no further drag or collect changes the score.
void CCardsPuzzleMiniGameCore::OnComplete() {
    Core::StopSound("reward", 0);
    Core::PlaySound("card_end", false, 0);
    if (m_scoreLabel) m_scoreLabel->Play();
    SetState(Won);
    SetInputLock(true);
}

// The failure is set only when the message has run its kOutOfMovesSeconds.
void CCardsPuzzleMiniGameCore::ShowOutOfMoves() {
    Core::PlaySound("jellyfish", false, 0);
    ShowMiniGameMessage(*this, L"TwoMachOutOfMoves", kOutOfMovesSeconds,
                        Core::MakeDelegate(this, &CCardsPuzzleMiniGameCore::SetFailed));
}

// Each card's own worker carries its flights and toggles, so cards move only while this runs.
void CCardsPuzzleMiniGameCore::Update(float dt) {
    CMiniGameCoreBase::Update(dt);
    // Cards made later lie higher and take the mouse first.
    for (std::size_t i = m_allCards.size(); i-- > 0;) {
        const Card card = m_allCards[i];
        card->Update(dt);
        card->GetScene()->UpdateDrag();
    }
}

void CCardsPuzzleMiniGameCore::Reset() {
    // A pending failure of the old game must not fail the new one.
    ClearWorkers();
    m_stock.clear();
    m_supply.clear();
    m_allCards.clear();
    for (CardList& pile : m_piles) pile.clear();
    m_row.clear();
    // Destroying the root's children removes the table and every card scene, so Start rebuilds
    // everything from nothing.
    GetRoot()->DestroyChildren();
    Start();
}
