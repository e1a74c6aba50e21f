/*
 * Runs the memory game. Start deals shuffled pairs onto the layout's grid cells, and OnClick turns
 * a card up through chained timed actions. A card moves from m_selected on click to m_opened when
 * its open chain ends, and ResolveCard later removes it from both. Update compares once two cards
 * are opened. A match sends both cards to m_solved and checks for a win. A mismatch turns both
 * back and may cost a strike, and three strikes close every solved card.
 */
#include "minigames/memory/MemoryMiniGameCore.h"

#include <algorithm>
#include <array>

#include "core/actions/AnimationWaitAction.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/render/Device.h"
#include "core/render/Sprite.h"
#include "core/sound/DoPlaySoundAction.h"
#include "core/sound/SoundActions.h"
#include "game/actions/ChangeColorAction.h"
#include "game/data/GameData.h"
#include "platform/Random.h"
#include "registry/ContainerRImplement.h"
#include "core/render/FirstChildSprite.h"

namespace {

using Core::THolder;
using Action = THolder<Core::CActionBase>;

// Starting colour of the side being revealed, set at once before a tint action brightens it.
constexpr std::uint32_t kDimmed = 0xFF646464;
// Each card gets its own layer, kCardLayer plus kCardLayerStep times its index: the card at index
// 3 gets 50 + 3 * 3 = 59.
constexpr int32_t kCardLayer = 50;
constexpr int32_t kCardLayerStep = 3;

// An eased flight of the node's scale.
Action Scale(THolder<Core::CTransformParent> node, float seconds, Core::Vector2 from, Core::Vector2 to) {
    return Core::CreateScaleAction(std::move(node), seconds, Core::MakeLineStrategy(from, to), true);
}

// Red, green and blue together, linearly; alpha stays.
Action Tint(THolder<Core::CSprite> sprite, float seconds, float from, float to) {
    return Core::ChangeColor(std::move(sprite), seconds, Core::MakeLineStrategy(from, to), false);
}

// Binds a card's bool setter and value into an action, so the flag flips at its place in a chain
// rather than when the chain is built.
Action SetFlag(CMemoryCard* card, void (CMemoryCard::*setter)(bool), bool value) {
    return Core::CreateExecuteAction<bool>(Core::MakeDelegate(card, setter), value);
}

}  // namespace

CMemoryMiniGameCore::CMemoryMiniGameCore(int32_t level) : CMiniGameCoreBase(level) {}

const CMemoryLevelInfo* CMemoryMiniGameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.Memory, "Memory");
}

CRewardInfo CMemoryMiniGameCore::GetReward() { return RewardOf(GetLevelInfo()); }

int32_t CMemoryMiniGameCore::CountCards() {
    const CMemoryLevelInfo* level = GetLevelInfo();
    // Each 1 in the layout marks a cell that takes a card; with no level record the count is 0.
    return level ? static_cast<int32_t>(std::count(level->Layout.begin(), level->Layout.end(), 1)) : 0;
}

void CMemoryMiniGameCore::Start() {
    const CMemoryLevelInfo* level = GetLevelInfo();
    // Without a level record nothing is built, not even the board.
    if (!level) return;
    m_board = Anims::CbugBoxAnim::Create();
    GetRoot()->AddChild(m_board);
    CMiniGameCoreBase::Start();

    // Two cards of each picture, dealt at random.
    std::vector<int32_t> pictures;
    const int32_t count = CountCards();
    // i / 2 gives each picture index to two cards: with 6 cards the list is 0,0,1,1,2,2 before
    // shuffling.
    for (int32_t i = 0; i < count; ++i) pictures.push_back(i / 2);
    Platform::Shuffle(pictures.begin(), pictures.end());

    const Core::Vector2 anchor = m_board->GetCardsPlace()->GetPosition();
    int32_t column = 0;
    for (std::size_t j = 0; j < level->Layout.size(); ++j) {
        // The column wraps after kColumns cells and the row is the cell index divided by kColumns:
        // cell 10 sits at column 2, row 1, offset (240, 153) from the anchor.
        const Core::Vector2 cell(kColumnStep * static_cast<float>(column),
                                 kRowStep * static_cast<float>(static_cast<int32_t>(j) / kColumns));
        // m_cards.size() counts the cards dealt so far, so the shuffled pictures are used in
        // order, one per cell marked 1.
        if (level->Layout[j] == 1) AddCard(pictures[m_cards.size()], anchor + cell);
        if (++column == kColumns) column = 0;
    }
    m_strikes = 0;
}

void CMemoryMiniGameCore::AddCard(int32_t picture, Core::Vector2 position) {
    // The level check keeps pictures below 8 (at most 16 cards).
    const std::array<THolder<Core::IContainerR>, 8> faces = {
        Core::ContainerRImplement<Anims::Ccard1>::Make(), Core::ContainerRImplement<Anims::Ccard2>::Make(),
        Core::ContainerRImplement<Anims::Ccard3>::Make(), Core::ContainerRImplement<Anims::Ccard4>::Make(),
        Core::ContainerRImplement<Anims::Ccard5>::Make(), Core::ContainerRImplement<Anims::Ccard6>::Make(),
        Core::ContainerRImplement<Anims::Ccard7>::Make(), Core::ContainerRImplement<Anims::Ccard8>::Make(),
    };
    Card card(new CMemoryCard(picture));
    card->SetCover(Anims::CcellCoverAnim::Create());
    // at throws for a picture outside 0 to 7 rather than reading past the array.
    card->SetFace(faces.at(static_cast<std::size_t>(picture))->Create());
    card->SetPosition(position);
    THolder<Core::CContainer> container = card->GetContainer();
    container->SetLayer(kCardLayer + kCardLayerStep * static_cast<int32_t>(m_cards.size()));
    container->SetVisible(true);
    m_board->AddChild(container);
    m_cards.push_back(card);
}

CMemoryMiniGameCore::Card CMemoryMiniGameCore::GetCardAtPos(Core::Vector2 point) {
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        const Card& card = m_cards[i];
        // Busy cards are skipped, so a turning or solved card never hides a free card later in the
        // list.
        if (!card->HitTest(point) || card->IsBusy()) continue;
        if (Platform::IEngine* engine = Core::CDevice::CurrentEngine())
            engine->Log("GetCardAtPos: Card found. " + std::to_string(i));
        return card;
    }
    return nullptr;
}

void CMemoryMiniGameCore::OnClick(Core::Vector2 position) {
    Card card = GetCardAtPos(position);
    // Only a closed, free card is taken, and at most two wait for comparison; a third click before
    // the pair resolves does nothing.
    if (!card || !card->IsClosed() || m_selected.size() >= 2) return;
    m_selected.push_back(card);
    // The card is compared only once it lies fully face up.
    OpenCard(card)->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMemoryMiniGameCore::AddOpenedCard), card));
}

Core::THolder<Core::CActionBase> CMemoryMiniGameCore::OpenCard(Card card) {
    THolder<Core::CContainer> face = card->GetFace();
    THolder<Anims::CcellCoverAnim> cover = card->GetCover();
    THolder<Core::CSprite> faceSprite = Core::FirstChildSprite(face);
    THolder<Core::CSprite> coverSprite = cover->GetBack();

    // The face starts at zero width so its later scale from (0, 1.05) unfolds it sideways.
    face->SetScale(0, 1.05f);
    Core::PlaySound("memory_open", false, 0);
    card->SetBusy(true);
    if (faceSprite) faceSprite->SetColor(kDimmed);

    // Runs beside the returned chain: after 0.15 s the cover darkens from 255 to 100, then the
    // face, dimmed above, brightens from 100 to 255.
    RunAction(Core::CWaitAction::Create(0.15f))
        ->AddNext(Tint(coverSprite, 0.25f, 255, 100))
        ->AddNext(Tint(faceSprite, 0.25f, 100, 255));

    Action last = RunAction(Scale(cover, 0.15f, {1, 1}, {1.05f, 1.05f}));
    last = last->AddNext(Core::CAnimationWaitAction::Create(
        cover, Core::MakeDelegate(cover.Get(), &Anims::CcellCoverAnim::PlayOpen), false, false, 1));
    last = last->AddNext(SetFlag(card.Get(), &CMemoryCard::SetCoverVisible, false));
    last = last->AddNext(Scale(face, 0.25f, {0, 1.05f}, {1.05f, 1.05f}));
    last = last->AddNext(Scale(face, 0.15f, {1.05f, 1.05f}, {1, 1}));
    // The card counts as open only here and stays busy until the next step, so GetCardAtPos cannot
    // pick it during the turn.
    last = last->AddNext(SetFlag(card.Get(), &CMemoryCard::SetClosed, false));
    return last->AddNext(SetFlag(card.Get(), &CMemoryCard::SetBusy, false));
}

// The reverse of OpenCard: the face folds to zero width, the cover returns and plays its close
// animation, then closed and busy are set; the sound starts 0.15 s in on its own chain.
Core::THolder<Core::CActionBase> CMemoryMiniGameCore::CloseCard(Card card) {
    THolder<Core::CContainer> face = card->GetFace();
    THolder<Anims::CcellCoverAnim> cover = card->GetCover();
    THolder<Core::CSprite> faceSprite = Core::FirstChildSprite(face);
    THolder<Core::CSprite> coverSprite = cover->GetBack();

    card->SetBusy(true);
    if (coverSprite) coverSprite->SetColor(kDimmed);

    RunAction(Core::CWaitAction::Create(0.15f))->AddNext(Core::CActionsPlaySound::Create(1, "memory_close", false, 0));
    RunAction(Core::CWaitAction::Create(0.15f))
        ->AddNext(Tint(faceSprite, 0.25f, 255, 100))
        ->AddNext(Tint(coverSprite, 0.25f, 100, 255));

    Action last = RunAction(Scale(face, 0.15f, {1, 1}, {1.05f, 1.05f}));
    last = last->AddNext(Scale(face, 0.25f, {1, 1}, {0, 1.05f}));
    last = last->AddNext(SetFlag(card.Get(), &CMemoryCard::SetCoverVisible, true));
    last = last->AddNext(Core::CAnimationWaitAction::Create(
        cover, Core::MakeDelegate(cover.Get(), &Anims::CcellCoverAnim::PlayClose), false, false, 1));
    last = last->AddNext(Scale(cover, 0.15f, {1.05f, 1.05f}, {1, 1}));
    last = last->AddNext(SetFlag(card.Get(), &CMemoryCard::SetClosed, true));
    return last->AddNext(SetFlag(card.Get(), &CMemoryCard::SetBusy, false));
}

void CMemoryMiniGameCore::AddOpenedCard(Card card) { m_opened.push_back(card); }

// std::erase removes every equal holder from both lists, freeing a selection slot.
void CMemoryMiniGameCore::ResolveCard(Card card) {
    std::erase(m_opened, card);
    std::erase(m_selected, card);
}

void CMemoryMiniGameCore::Update(float dt) {
    CMiniGameCoreBase::Update(dt);
    // Does work only on a frame when exactly two cards are opened; their removal from the lists
    // happens later, through queued ResolveCard actions.
    if (m_opened.size() != 2) return;
    SetInputLock(true);
    const bool match = m_opened[0]->GetPicture() == m_opened[1]->GetPicture();
    auto resolve = Core::MakeDelegate(this, &CMemoryMiniGameCore::ResolveCard);
    Action last;
    // The loop walks a copy of the pair; ResolveCard erases from m_opened when its action runs.
    const CardList pair = m_opened;
    for (const Card& card : pair) {
        if (match) {
            // On a match each card queues the pair sound and then its release from the lists,
            // joins m_solved and stays busy so it cannot be clicked again.
            last = RunAction(Core::CWaitAction::Create(0.001f))
                       ->AddNext(Core::CDoPlaySoundAction::Create(1, "Memory_pair", false, 0, true))
                       ->AddNext(Core::CreateExecuteAction(resolve, card));
            m_solved.push_back(card);
            card->SetBusy(true);
            CheckComplete();
        } else {
            RunAction(Core::CWaitAction::Create(0.001f))->AddNext(Core::CreateExecuteAction(resolve, card));
            // On a mismatch each card leaves the lists after 0.001 s and turns back; last ends as
            // the second card's close chain.
            last = CloseCard(card);
        }
    }
    // One strike check per wrong pair, after both cards have been sent back.
    if (!match) OnWrongPair();
    // Input opens again when the pair sound has ended or the second card lies face down.
    last->AddNext(Core::CreateExecuteAction<bool>(Core::MakeDelegate(this, &CMiniGameCoreBase::SetInputLock), false));
}

void CMemoryMiniGameCore::OnWrongPair() {
    // A wrong pair before the first found pair costs nothing.
    if (!m_solved.empty()) {
        const Anims::PartList& lamps = m_board->GetLights();
        // The lamp at index m_strikes gets PlayClose; at throws if the strikes outrun the board's
        // lamps.
        if (auto lamp = Core::HolderDynamicCast<Anims::CMemoryLight>(lamps.at(static_cast<std::size_t>(m_strikes))))
            lamp->PlayClose();  // puts the lamp out: one miss more
        ++m_strikes;
    }
    // Below three strikes a wrong pair costs only a lamp.
    if (m_strikes < 3) return;

    // The jellyfish: every found card turns down, and 1.5 s later the lamps
    // light again one after another (PlayOpen lights a lamp).
    SetInputLock(true);
    Core::PlaySound("jellyfish", false, 0);
    // Each solved card turns back on its own chains and becomes playable again.
    for (const Card& card : m_solved) CloseCard(card);
    // Each lamp's PlayOpen is added after this single 1.5 s wait.
    Action wait = RunAction(Core::CWaitAction::Create(1.5f));
    for (const auto& part : m_board->GetLights()) {
        auto lamp = Core::HolderDynamicCast<Anims::CMemoryLight>(part);
        if (!lamp) continue;
        wait->AddNext(Core::CAnimationWaitAction::Create(
            lamp, Core::MakeDelegate(lamp.Get(), &Anims::CMemoryLight::PlayOpen), false, false, 1));
    }
    m_solved.clear();
    // Strikes and found cards start over after the shock.
    m_strikes = 0;
}

void CMemoryMiniGameCore::CheckComplete() {
    // Assumes Won, then falls back to Playing if any card still lies face down; OnComplete runs
    // only when none does.
    SetState(Won);
    for (const Card& card : m_cards)
        if (card->IsClosed()) SetState(Playing);
    if (GetState() == Won) OnComplete();
}

// Winning only locks input; CheckComplete has already set the Won state.
void CMemoryMiniGameCore::OnComplete() { SetInputLock(true); }

void CMemoryMiniGameCore::Reset() {
    // A card still turning would otherwise join the new board's opened cards.
    ClearWorkers();
    m_cards.clear();
    m_opened.clear();
    m_solved.clear();
    m_selected.clear();
    // Start then builds a new board and deals a fresh shuffle; m_cards was emptied first, so
    // layers and picture indices start from 0 again.
    if (m_board) m_board->Destroy();
    Start();
}
