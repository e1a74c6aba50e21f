/*
 * Runs a pair-matching board. Start lays out a full board of random chips, puts each chip's kind
 * into a shuffled order pool, and draws two orders from that pool. Update turns mouse presses into
 * picking a chip and then a neighbour, either by clicking twice or by dragging. A neighbouring
 * pair of the two ordered kinds completes an order: both chips are marked used, rows made only of
 * used chips drop out, new random rows fall in from above, and new orders are drawn. The game is
 * won when the order count runs out, and failure is announced when no neighbouring pair matches
 * the orders.
 */
#include "minigames/twomatch/TwoMachMinigameCore.h"

#include "core/render/Device.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "game/data/GameData.h"
#include "minigames/MiniGameMessage.h"
#include "minigames/PieceFlights.h"
#include "platform/DebugSink.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "registry/ResourceFolders.h"

namespace {

// The order pictures follow the board chips in the folder.
constexpr int32_t kOrderPictures = CTwoMachMinigameCore::kKinds;
constexpr float kDropSeconds = 0.5f;
constexpr float kOutOfMovesSeconds = 2;

Core::THolder<Core::CContainer> CreateChip(int32_t index) {
    // A missing factory at that index gives null instead of a chip.
    Core::THolder<Core::IContainerR> factory = Anims::TwoMachItems::At(static_cast<std::size_t>(index));
    return factory ? factory->Create() : nullptr;
}

}  // namespace

CTwoMachMinigameCore::CTwoMachMinigameCore(int32_t level) : CMiniGameCoreBase(level) {}

const CTwoMachLevelInfo* CTwoMachMinigameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.TwoMach, "TwoMach");
}

// The reward is the level record's own, looked up on each call.
CRewardInfo CTwoMachMinigameCore::GetReward() { return RewardOf(GetLevelInfo()); }

void CTwoMachMinigameCore::Start() {
    const CTwoMachLevelInfo* level = GetLevelInfo();
    // Without a level record nothing is built.
    if (!level) return;
    m_wallpaper = Anims::CTwoMachWallpaper::Create();
    GetRoot()->AddChild(m_wallpaper);
    m_boardOrigin = m_wallpaper->GetBoardPlace()->GetPosition();
    m_ordersLeft = level->Orders;
    ShowOrdersLeft();
    // A positive count fills the whole board downward from its origin.
    FillRows(kRows);
    NewOrders();
    CMiniGameCoreBase::Start();
}

void CTwoMachMinigameCore::ShowOrdersLeft() {
    m_wallpaper->GetOrdersCountLabel()->SetText(Core::Format(std::wstring(L"{0}"), m_ordersLeft));
}

void CTwoMachMinigameCore::FillRows(int32_t n) {
    float y0 = m_boardOrigin.y;
    // A negative count builds that many rows above the board: with n = -2, the rows start at
    // origin.y minus two row steps. Their indexes still run from 0, so they fill the top board
    // cells that ShiftDown emptied.
    if (n < 0) {
        n = -n;
        y0 = m_boardOrigin.y - static_cast<float>(n) * kRowStep;
    }
    for (int32_t r = 0; r < n; ++r) {
        for (int32_t c = 0; c < kColumns; ++c) {
            // Scales Rand into 0..kKinds-1, with the 64-bit product keeping Rand()*kKinds from
            // overflowing. For example, with kKinds 4 and RandMax 32767, a Rand of 20000 gives
            // 80000/32768 = 2.
            const int32_t kind = static_cast<int32_t>(static_cast<int64_t>(Platform::Rand()) * kKinds /
                                                      (Platform::RandMax + 1));
            const Core::Vector2 position(m_boardOrigin.x + static_cast<float>(c) * kColumnStep,
                                         y0 + static_cast<float>(r) * kRowStep);
            Slot slot(new CTwoMachSlot(CreateChip(kind), position, c, r, kind));
            // The board is stored column by column, with cell (c, r) at c*kRows + r.
            m_board[static_cast<std::size_t>(c * kRows + r)] = slot;
            GetRoot()->AddChild(slot->GetAnimation());
            // Every new chip's kind also enters the order pool, which is reshuffled after each
            // fill.
            m_orderPool.push_back(kind);
        }
    }
    Platform::Shuffle(m_orderPool.begin(), m_orderPool.end());
}

void CTwoMachMinigameCore::NewOrders() {
    Core::Vector2 place = m_wallpaper->GetOrdersPlace()->GetPosition();
    for (Slot& order : m_orders) {
        // The old order's scene is destroyed before the order is replaced.
        if (order) order->GetAnimation()->Destroy();
        // The pool holds every unused board chip but the current orders,
        // and at most 28 chips go without a full row: it is never empty here.
        const int32_t kind = m_orderPool.back();
        m_orderPool.pop_back();
        // The order shows the picture at kind + kOrderPictures but keeps the plain kind for
        // matching.
        order = Slot(new CTwoMachSlot(CreateChip(kind + kOrderPictures), place, 0, 0, kind));
        GetRoot()->AddChild(order->GetAnimation());
        place.y += CTwoMachMinigameCore::kOrderStep;
    }
    // Each new pair of orders is checked against the board, so a board with no matching neighbour
    // pair fails.
    if (GetState() != Won && !HasMove()) OutOfMoves();
}

bool CTwoMachMinigameCore::HasMove() const {
    const int32_t a = m_orders[0]->GetKind(), b = m_orders[1]->GetKind();
    // Looks at every vertical and horizontal neighbour pair for the two ordered kinds in either
    // order; empty cells and negative kinds never match.
    auto matches = [&](const Slot& p, const Slot& q) {
        if (!p || !q) return false;
        const int32_t x = p->GetKind(), y = q->GetKind();
        return x >= 0 && y >= 0 && ((x == a && y == b) || (x == b && y == a));
    };
    for (int32_t r = 0; r < kRows; ++r) {
        for (int32_t c = 0; c < kColumns; ++c) {
            if (r + 1 < kRows && matches(GetSlot(c, r), GetSlot(c, r + 1))) return true;
            if (c + 1 < kColumns && matches(GetSlot(c, r), GetSlot(c + 1, r))) return true;
        }
    }
    return false;
}

void CTwoMachMinigameCore::OutOfMoves() {
    Core::PlaySound("jellyfish", false, 0);
    // The input stays open: the player may still pick chips, but none match.
    ShowMiniGameMessage(*this, L"TwoMachOutOfMoves", kOutOfMovesSeconds,
                        Core::MakeDelegate(this, &CTwoMachMinigameCore::SetFailed));
}

void CTwoMachMinigameCore::SelectSlot(const Slot& slot) {
    if (!slot->IsSelected()) slot->Select();
}

void CTwoMachMinigameCore::DeselectSlot(const Slot& slot) {
    if (slot->IsSelected()) slot->Deselect();
}

void CTwoMachMinigameCore::Update(float dt) {
    CMiniGameCoreBase::Update(dt);
    Platform::IEngine* engine = Core::CDevice::CurrentEngine();
    if (!engine) return;
    Core::Vector2 mouse;
    engine->GetMousePos(mouse.x, mouse.y);
    // m_buttonWasDown holds the last frame's state of key 1, so a new press can be told apart from
    // a held one.
    const bool down = engine->KeyHeld(1);

    // On a new press there are four cases. A pair-completing hit finishes an order. Hitting the
    // selection again drops it. Hitting another cell moves the selection there. A press off the
    // board clears the selection.
    if (down && !m_buttonWasDown) {
        const Slot hit = FindCellAt(mouse);
        if (hit && m_selected) {
            if (CheckPair(hit)) {
                CompleteOrder(hit);
                m_selected = nullptr;
            } else if (hit == m_selected) {
                DeselectSlot(m_selected);
                m_selected = nullptr;
            } else {
                DeselectSlot(m_selected);
                m_selected = hit;
                SelectSlot(hit);
            }
        } else if (hit) {
            m_selected = hit;
            SelectSlot(hit);
        } else if (m_selected) {
            DeselectSlot(m_selected);
            m_selected = nullptr;
        }
    }
    // While the button is held, dragging over a cell that pairs with the selection highlights it
    // as the partner, and moving off it deselects the partner.
    if (down && m_selected) {
        const Slot hit = FindCellAt(mouse);
        if (hit && CheckPair(hit)) {
            if (m_partner && m_partner != hit) DeselectSlot(m_partner);
            m_partner = hit;
            SelectSlot(hit);
        } else if (m_partner) {
            DeselectSlot(m_partner);
            m_partner = nullptr;
        }
    }
    // Releasing over a partner completes the order, so a drag from one chip to its neighbour works
    // like two clicks.
    if (m_buttonWasDown && !down) {
        if (m_selected && m_partner) {
            CompleteOrder(m_partner);
            m_selected = nullptr;
        }
        m_partner = nullptr;
    }
    m_buttonWasDown = down;
}

CTwoMachMinigameCore::Slot CTwoMachMinigameCore::FindCellAt(Core::Vector2 window) const {
    for (int32_t r = 0; r < kRows; ++r) {
        for (int32_t c = 0; c < kColumns; ++c) {
            const Slot& slot = GetSlot(c, r);
            if (slot && slot->GetAnimation()->HitTest(window)) return slot;
        }
    }
    return nullptr;
}

bool CTwoMachMinigameCore::CheckPair(const Slot& hit) const {
    // Only a neighbour of the selection can pair, and only as the two order kinds in either order:
    // with orders 3 and 5, a selection of 5 with a hit of 3 pairs.
    if (!m_selected || !hit->IsNeighbour(m_selected->GetColumn(), m_selected->GetRow())) return false;
    const int32_t a = m_orders[0]->GetKind(), b = m_orders[1]->GetKind();
    const int32_t h = hit->GetKind(), s = m_selected->GetKind();
    return (h == a && s == b) || (h == b && s == a);
}

void CTwoMachMinigameCore::CompleteOrder(const Slot& item) {
    SetInputLock(true);
    --m_ordersLeft;
    Platform::DebugOutput(Core::Format(std::string("Orders completed {0}\n"), m_ordersLeft));
    // Used chips stay on the board until every cell in their row is used or empty.
    m_selected->MarkUsed();
    item->MarkUsed();
    RemoveFullRows();
    // Because Won is set before NewOrders, the last order never announces out of moves.
    if (m_ordersLeft < 1) SetState(Won);
    NewOrders();
    ShowOrdersLeft();
    // The rows may still be dropping; the player may pick chips meanwhile.
    if (GetState() != Won) SetInputLock(false);
}

void CTwoMachMinigameCore::RemoveFullRows() {
    int32_t removed = 0;
    int32_t lowest = -1;
    for (int32_t r = 0; r < kRows; ++r) {
        bool full = true;
        for (int32_t c = 0; c < kColumns && full; ++c) {
            const Slot& slot = GetSlot(c, r);
            // A row counts as full when each of its cells is empty or used.
            full = !slot || slot->IsUsed();
        }
        if (!full) continue;
        Platform::DebugOutput("\n\n Before shift " + std::to_string(r));
        // Rows are scanned top to bottom, and each shift changes only the rows above the one
        // removed, so the rows still to be checked stay put. lowest ends as the bottom-most
        // removed row.
        ShiftDown(r);
        lowest = r;
        ++removed;
    }
    if (removed == 0) return;
    // With two rows removed, the new rows start two steps above the board, and DropRows moves
    // everything down to the lowest removed row by two steps.
    FillRows(-removed);
    DropRows(lowest, removed);
    Platform::DebugOutput("\n After shift");
}

void CTwoMachMinigameCore::ShiftDown(int32_t row) {
    for (int32_t c = 0; c < kColumns; ++c) {
        for (int32_t r = row; r > 0; --r) {
            Slot& below = m_board[static_cast<std::size_t>(c * kRows + r)];
            below = m_board[static_cast<std::size_t>(c * kRows + r - 1)];
            // Each cell above the removed row moves one index down, and row 0 of each column is
            // left empty for the refill.
            if (below) below->MoveDown(1);
        }
        m_board[static_cast<std::size_t>(c * kRows)] = nullptr;
    }
}

void CTwoMachMinigameCore::DropRows(int32_t lowest, int32_t count) {
    const Core::Vector2 drop(0, static_cast<float>(count) * kRowStep);
    for (int32_t r = 0; r <= lowest; ++r) {
        for (int32_t c = 0; c < kColumns; ++c) {
            const Slot& slot = GetSlot(c, r);
            if (!slot) continue;
            Core::THolder<Core::CContainer> scene = slot->GetAnimation();
            // Each remaining scene flies down by count row steps over kDropSeconds, from wherever
            // it stands now.
            RunAction(MakePositionFlight(scene, kDropSeconds, scene->GetPosition() + drop, true));
        }
    }
}

void CTwoMachMinigameCore::Reset() {
    // The main worker is left alone: a failure already announced still
    // comes, as the pop-up promised.
    m_orderPool.clear();
    // The selection and partner are cleared so no slot from the old board stays picked, and Start
    // then builds a new wallpaper, board and orders on the emptied root.
    m_selected = nullptr;
    m_partner = nullptr;
    GetRoot()->DestroyChildren();
    Start();
}
