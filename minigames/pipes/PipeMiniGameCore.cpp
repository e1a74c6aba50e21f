/*
 * Runs the pipes game. Start builds the board's locked cells and slots from the level record,
 * deals a pipe into each slot, then empties some slots and scatters loose pieces. Update drives
 * every piece's drag; clicks turn dealt pipes, and the drag-end listener snaps, sends back or
 * turns loose pieces. Turns and snaps end in CheckSolved. m_slots and m_pipes back every lookup;
 * Reset clears both before Start rebuilds them.
 */
#include "minigames/pipes/PipeMiniGameCore.h"

#include <cmath>

#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/sound/SoundActions.h"
#include "game/data/GameData.h"
#include "game/objects/Dragable.h"
#include "minigames/pipes/PipeDrag.h"
#include "platform/Random.h"
#include "minigames/PlayArea.h"

namespace {

using Core::THolder;
using Action = THolder<Core::CActionBase>;

// A straight-line move of the piece from one point to another over the given seconds.
Action Fly(const THolder<CDragable>& piece, float seconds, Core::Vector2 from, Core::Vector2 to) {
    return Core::CreateMoveAction(piece, seconds, Core::MakeLineStrategy(from, to), false);
}

// Wrapped as an action so a chain can turn dragging off and on around a snap flight.
Action SetDragEnabled(CDragable* piece, bool enabled) {
    return Core::CreateExecuteAction<bool>(Core::MakeDelegate(piece, &CDragable::SetDragEnabled), enabled);
}

}  // namespace

CPipeMiniGameCore::CPipeMiniGameCore(int32_t level) : CMiniGameCoreBase(level) {}

// Every caller treats a null record as a level that cannot be played.
const CPipeLevelInfo* CPipeMiniGameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.Pipe, "Pipes");
}

CRewardInfo CPipeMiniGameCore::GetReward() { return RewardOf(GetLevelInfo()); }

// Example: column 2, row 1 lies at m_origin + (152, 76).
Core::Vector2 CPipeMiniGameCore::CellPosition(float column, float row) const {
    return m_origin + Core::Vector2(kCellSize * column, kCellSize * row);
}

// The order matters. BuildBoard needs m_box, DealPipes needs the slots, and MakeLoosePieces
// empties slots that were already dealt. Without a level record nothing is built and the base
// Start is not called.
void CPipeMiniGameCore::Start() {
    if (!GetLevelInfo()) return;
    m_box = Anims::CpipeBoxAnim::Create();
    GetRoot()->AddChild(m_box);
    BuildBoard();
    DealPipes();
    MakeLoosePieces();
    CMiniGameCoreBase::Start();
}

void CPipeMiniGameCore::BuildBoard() {
    // Only reached from Start after its null check, so the dereference has a record.
    const CPipeLevelInfo& level = *GetLevelInfo();
    m_origin = m_box->GetGridPlace()->GetPosition();

    m_startMarker = Anims::CpipeStartAnim::Create();
    m_startMarker->SetPosition(CellPosition(static_cast<float>(level.Start.Cell.First),
                                            static_cast<float>(level.Start.Cell.Second)));
    m_startMarker->SetAngle(level.Start.Angle);
    m_box->AddChild(m_startMarker);
    m_endMarker = Anims::CpipeEndAnim::Create();
    m_endMarker->SetPosition(
        CellPosition(static_cast<float>(level.End.Cell.First), static_cast<float>(level.End.Cell.Second)));
    m_endMarker->SetAngle(level.End.Angle);
    m_box->AddChild(m_endMarker);

    // The board's cells only: the level check counts slot records there.
    const int32_t columns = level.BoardSize.First;
    // Cells run row by row: with 3 columns, k = 4 is column 1, row 1. Each non-zero cell takes the
    // next Slots record in order.
    const std::size_t cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(level.BoardSize.Second);
    std::size_t record = 0;
    int32_t column = 0, row = 0;
    for (std::size_t k = 0; k < cells; ++k) {
        const Core::Vector2 at = CellPosition(static_cast<float>(column), static_cast<float>(row));
        if (level.Cells[k] == 0) {
            THolder<Anims::CpipelockedAnim1> locked = Anims::CpipelockedAnim1::Create();
            locked->SetPosition(at);
            // Adding k to the layer puts later locked cells above earlier ones.
            locked->SetLayer(kLockedLayer + static_cast<int>(k));
            m_box->AddChild(locked);
        } else {
            m_slots.push_back(
                Slot(new CPipeSlot(level.Slots[record++], at, static_cast<float>(column), static_cast<float>(row))));
        }
        if (++column == columns) {
            column = 0;
            ++row;
        }
    }
}

void CPipeMiniGameCore::DealPipes() {
    int layer = kDealtLayer;
    for (const Slot& slot : m_slots) {
        // The slot's own turn is the one the dealt pipe must not start in.
        Pipe pipe(new CPipe(slot->GetName(), slot->GetTurn()));
        THolder<CPipeItemBaseAnim> scene = pipe->GetView();
        scene->SetPosition(slot->GetPosition());
        // Dealt pipes take layers upward from kDealtLayer, in slot order.
        scene->SetLayer(layer++);
        m_box->AddChild(scene);
        scene->GetStartDragListeners().Add(Core::MakeDelegate(this, &CPipeMiniGameCore::OnPipeDragStart));
        scene->GetEndDragListeners().Add(Core::MakeDelegate(this, &CPipeMiniGameCore::OnPipeDragEnd));
        // A dealt pipe turns by clicks and is never dragged.
        scene->SetDragEnabled(false);
        m_pipes.push_back(pipe);
        slot->SetPipe(pipe);
    }
}

// This leaves drag enabled and sets no position; MakeLoosePieces places the piece.
CPipeMiniGameCore::Pipe CPipeMiniGameCore::MakeLoosePipe(const std::string& name, int32_t avoidTurn, int layer) {
    Pipe pipe(new CPipe(name, avoidTurn));
    THolder<CPipeItemBaseAnim> scene = pipe->GetView();
    scene->SetLayer(layer);
    m_box->AddChild(scene);
    scene->GetStartDragListeners().Add(Core::MakeDelegate(this, &CPipeMiniGameCore::OnPipeDragStart));
    scene->GetEndDragListeners().Add(Core::MakeDelegate(this, &CPipeMiniGameCore::OnPipeDragEnd));
    m_pipes.push_back(pipe);
    return pipe;
}

void CPipeMiniGameCore::MakeLoosePieces() {
    // Starts above every possible dealt layer, so loose pieces draw over the board.
    int layer = kLooseLayer + static_cast<int>(m_slots.size());
    // After the shuffle, which slots supply pieces and which are emptied is random, and m_slots is
    // no longer in cell order.
    Platform::Shuffle(m_slots.begin(), m_slots.end());

    // Slots 0 .. n - 1 each get a loose piece of their kind; the upper half
    // of n .. 1 is emptied, each emptied slot getting one more.
    std::vector<Pipe> pieces;
    // Example, level 0: n = 4, so slots 0 to 3 each give a loose piece. Then j runs 4 and 3 (it
    // stops at j > 2), emptying those two slots and adding a piece for each: 6 loose pieces and 2
    // empty slots. With n slots or fewer, no piece is made and every slot stays dealt.
    const int32_t n = GetLevel() + 4;
    if (n >= 0 && static_cast<std::size_t>(n) < m_slots.size()) {
        for (int32_t i = 0; i < n; ++i) {
            const Slot& slot = m_slots[static_cast<std::size_t>(i)];
            pieces.push_back(MakeLoosePipe(slot->GetName() + "_t", slot->GetTurn(), layer++));
        }
        for (int32_t j = n; j > n / 2 + n % 2; --j) {
            const Slot& slot = m_slots[static_cast<std::size_t>(j)];
            // The dealt pipe's scene is destroyed before the slot is cleared.
            if (Pipe dealt = slot->GetPipe()) dealt->GetView()->Destroy();
            pieces.push_back(MakeLoosePipe(slot->GetName() + "_t", slot->GetTurn(), layer++));
            slot->ClearPipe();
        }
    }

    const Core::Rect& area = GetPlayRect();
    for (const Pipe& piece : pieces) {
        const float y = area.minY + ScatterOffset(area.maxY - area.minY, EmptySpanDraw::Draw);
        float x = 0;
        // A piece on the rectangle's top or bottom edge may lie anywhere across its width. Any
        // other piece goes into a kScatterBand-wide band at the left or right edge, chosen at
        // random.
        if (y == area.minY || y == area.maxY) {
            x = area.minX + ScatterOffset(area.maxX - area.minX, EmptySpanDraw::Draw);
        } else if (Platform::Rand() % 2 == 0) {
            x = area.minX + static_cast<float>(Platform::Rand() % kScatterBand);
        } else {
            x = area.maxX - static_cast<float>(Platform::Rand() % kScatterBand);
        }
        piece->GetView()->SetPosition(Core::Vector2(x, y));
    }

    // Slot 0 is never emptied above (j stays above 0), so the first shuffled slot still holds its
    // dealt pipe.
    if (!m_slots.empty())
        if (Pipe first = m_slots.front()->GetPipe()) first->AddCrystal();
}

void CPipeMiniGameCore::Update(float dt) {
    CMiniGameCoreBase::Update(dt);
    // The base update runs first, and pipes without a scene are skipped.
    for (std::size_t i = 0; i < m_pipes.size(); ++i) {
        THolder<CPipeItemBaseAnim> scene = m_pipes[i]->GetView();
        if (scene) UpdatePipeDrag(*scene);
    }
}

void CPipeMiniGameCore::OnClick(Core::Vector2 position) {
    for (std::size_t i = 0; i < m_pipes.size(); ++i) {
        const Pipe pipe = m_pipes[i];
        THolder<CPipeItemBaseAnim> scene = pipe->GetView();
        // Every dealt pipe under the point turns; the loop does not stop at the first hit. Loose
        // pieces have drag enabled, so clicks skip them.
        if (scene && !scene->IsDragEnabled() && scene->HitTest(position)) TurnPipe(pipe);
    }
}

void CPipeMiniGameCore::TurnPipe(Pipe pipe) {
    Core::PlaySound("pipe", false, 0.0f);
    Action turn = pipe->MakeTurnAction();
    // Quick turns play one after another; each is judged after its first phase.
    QueueAction(turn);
    // The check is chained after the turn is queued, as a follow-up of its first phase.
    turn->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CPipeMiniGameCore::CheckSolved)));
}

void CPipeMiniGameCore::OnPipeDragStart(CDragable* piece) {
    const Pipe pipe = FindPipeByPiece(piece);
    if (!pipe) return;
    // The slot is cleared during the drag, so a check run meanwhile sees it empty.
    piece->SetLayer(kDraggedLayer);
    m_liftedSlot = FindSlotOfPipe(pipe);
    if (m_liftedSlot) m_liftedSlot->ClearPipe();
}

void CPipeMiniGameCore::OnPipeDragEnd(CDragable* piece) {
    const Pipe pipe = FindPipeByPiece(piece);
    if (!pipe) return;
    const Slot lifted = m_liftedSlot;
    m_liftedSlot = nullptr;
    piece->SetLayer(kDroppedLayer);
    // Holds the piece for the actions built below.
    const THolder<CDragable> scene(piece);
    const Core::Vector2 at = piece->GetPosition();
    const Core::Vector2 start = piece->GetDragStartPosition();
    const Core::Rect& area = GetPlayRect();
    const bool inside = IsInsideRect(area, at);

    if (!inside) {
        // A drop outside the play rectangle flies the piece back to where its drag began.
        Action back = RunAction(Fly(scene, kFlyBackSeconds, at, start));
        // A piece lifted out of a slot goes back into it, so the board never
        // shows a placed piece over an empty slot.
        if (lifted)
            back->AddNext(Core::CreateExecuteAction<Pipe, Slot>(
                Core::MakeDelegate(this, &CPipeMiniGameCore::ReturnToSlot), pipe, lifted));
        return;
    }
    const Slot slot = FindSlotNear(at);
    // Only the first slot within kSnapDistance counts, and only if it is empty. Otherwise the
    // piece stays where dropped and its old slot stays empty. Dragging is off during the snap
    // flight, and the slot takes the pipe only after the flight.
    if (slot && slot->IsEmpty()) {
        RunAction(SetDragEnabled(piece, false))
            ->AddNext(Fly(scene, kSnapSeconds, at, slot->GetPosition()))
            ->AddNext(SetDragEnabled(piece, true))
            ->AddNext(Core::CreateExecuteAction<Pipe>(Core::MakeDelegate(slot.Get(), &CPipeSlot::SetPipe), pipe))
            ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CPipeMiniGameCore::CheckSolved)));
    }
    // A press and release without moving, distance 0, turns the piece. This happens whether or not
    // it also snapped.
    if (Core::Vector2::Distance(start, at) <= kSnapDistance) TurnPipe(pipe);
}

void CPipeMiniGameCore::ReturnToSlot(Pipe pipe, Slot slot) {
    // Not when the piece was caught again in flight, nor into a filled slot.
    if (CDragable::s_current == pipe->GetView().Get()) return;
    // The pipe must also not already sit in another slot.
    if (slot->IsEmpty() && !FindSlotOfPipe(pipe)) slot->SetPipe(pipe);
}

void CPipeMiniGameCore::CheckSolved() {
    // Turns queued before the win are judged after it; the win stands once.
    if (GetState() == Won) return;
    const CPipeLevelInfo* level = GetLevelInfo();
    if (!level) return;
    for (int32_t r = 0; r < level->BoardSize.Second; ++r) {
        for (int32_t c = 0; c < level->BoardSize.First; ++c) {
            const float column = static_cast<float>(c), row = static_cast<float>(r);
            const Slot slot = FindSlotAt(column, row);
            // Cells without a slot, the locked ones, are skipped. One empty or mismatched slot
            // ends the check.
            if (slot && (slot->IsEmpty() || !CheckSlot(slot, column, row))) return;
        }
    }
    // Both terminals must touch an opening pipe, so a closed board that misses a marker does not
    // win.
    if (IsTerminalConnected(static_cast<float>(level->Start.Cell.First), static_cast<float>(level->Start.Cell.Second)) &&
        IsTerminalConnected(static_cast<float>(level->End.Cell.First), static_cast<float>(level->End.Cell.Second)))
        OnComplete();
}

bool CPipeMiniGameCore::CheckSlot(const Slot& slot, float column, float row) {
    const Pipe pipe = slot->GetPipe();
    if (!pipe) return false;
    struct Side {
        float dc, dr;
        bool open;
        bool (CPipe::*facing)() const;
    };
    // For each side: the offset to the neighbour, whether this pipe opens there, and the
    // neighbour's opening that faces back.
    const Side sides[] = {{-1, 0, pipe->OpensLeft(), &CPipe::OpensRight},
                          {0, -1, pipe->OpensTop(), &CPipe::OpensBottom},
                          {1, 0, pipe->OpensRight(), &CPipe::OpensLeft},
                          {0, 1, pipe->OpensBottom(), &CPipe::OpensTop}};
    for (const Side& side : sides) {
        const float c = column + side.dc, r = row + side.dr;
        if (const Slot neighbour = FindSlotAt(c, r)) {
            const Pipe other = neighbour->GetPipe();
            // A closed side must face a closed side too. An elbow open left and top needs its
            // right neighbour closed on the left, not just its left neighbour open on the right.
            if (!other || ((*other).*side.facing)() != side.open) return false;
        } else if (side.open && !IsTerminal(c, r)) {
            return false;
        }
    }
    return true;
}

bool CPipeMiniGameCore::IsTerminal(float column, float row) {
    const CPipeLevelInfo* level = GetLevelInfo();
    if (!level) return false;
    // Cells compare as floats made from the integer cell numbers, so matches are exact.
    const auto is = [&](const CPipeMarkerInfo& marker) {
        return static_cast<float>(marker.Cell.First) == column && static_cast<float>(marker.Cell.Second) == row;
    };
    return is(level->Start) || is(level->End);
}

bool CPipeMiniGameCore::IsTerminalConnected(float column, float row) {
    const auto opens = [&](float c, float r, bool (CPipe::*towards)() const) {
        const Slot slot = FindSlotAt(c, r);
        const Pipe pipe = slot ? slot->GetPipe() : nullptr;
        return pipe && ((*pipe).*towards)();
    };
    // True as soon as one of the four neighbours opens towards the cell.
    return opens(column - 1, row, &CPipe::OpensRight) || opens(column, row - 1, &CPipe::OpensBottom) ||
           opens(column + 1, row, &CPipe::OpensLeft) || opens(column, row + 1, &CPipe::OpensTop);
}

CPipeMiniGameCore::Slot CPipeMiniGameCore::FindSlotAt(float column, float row) {
    // A linear search; the slots' columns and rows are whole numbers stored as floats, so ==
    // matches.
    for (const Slot& slot : m_slots)
        if (slot->GetColumn() == column && slot->GetRow() == row) return slot;
    return nullptr;
}

CPipeMiniGameCore::Slot CPipeMiniGameCore::FindSlotNear(Core::Vector2 position) {
    // Returns the first slot in the shuffled order within kSnapDistance, empty or not.
    for (const Slot& slot : m_slots)
        if (Core::Vector2::Distance(slot->GetPosition(), position) <= kSnapDistance) return slot;
    return nullptr;
}

CPipeMiniGameCore::Slot CPipeMiniGameCore::FindSlotOfPipe(const Pipe& pipe) {
    for (const Slot& slot : m_slots)
        if (slot->GetPipe() == pipe) return slot;
    return nullptr;
}

CPipeMiniGameCore::Pipe CPipeMiniGameCore::FindPipeByPiece(CDragable* piece) {
    for (const Pipe& pipe : m_pipes)
        if (pipe->GetView().Get() == piece) return pipe;
    return nullptr;
}

void CPipeMiniGameCore::OnComplete() {
    // The Won state stops any CheckSolved queued from earlier turns.
    SetState(Won);
    SetInputLock(true);
    // Every pipe in a slot lights up together, once the wait has passed.
    for (const Slot& slot : m_slots) {
        const Pipe pipe = slot->GetPipe();
        if (!pipe || !pipe->GetView()) continue;
        // Each pipe gets its own wait of kHighlightDelay, so all highlights start together.
        RunAction(Core::CWaitAction::Create(kHighlightDelay))
            ->AddNext(Core::CreateExecuteAction(
                Core::MakeDelegate(pipe->GetView().Get(), &CPipeItemBaseAnim::PlayHighlight)));
    }
}

void CPipeMiniGameCore::Reset() {
    // Actions are cleared before the scenes they point at are destroyed. The rebuild by Start then
    // deals fresh random turns and a fresh shuffle.
    ClearWorkers();
    m_liftedSlot = nullptr;
    m_pipes.clear();
    m_slots.clear();
    if (m_box) m_box->Destroy();
    m_box = nullptr;
    m_startMarker = nullptr;
    m_endMarker = nullptr;
    GetRoot()->DestroyChildren();
    Start();
}
