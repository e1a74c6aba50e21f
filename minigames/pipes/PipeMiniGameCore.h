#pragma once
// The pipes game: a board of 76-pixel cells, each locked or a
// slot of one pipe kind, with a start and an end marker. Every slot is
// dealt a pipe of its kind turned wrongly; then, more the higher the level,
// some slots are emptied and loose pieces lie along the play rectangle's
// left and right edges. A click turns a dealt pipe a quarter turn; loose
// pieces are dragged into empty slots, and a press and release on the spot
// turns them. Won when every slot holds a pipe, every open end meets an
// open end or a terminal, and both terminals are reached. One second after
// the win every pipe in a slot lights up.

#include <cstdint>
#include <vector>

#include "anims/minigames2/Pipes.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "game/data/minigames/PipeLevelInfo.h"
#include "minigames/MiniGameCoreBase.h"
#include "minigames/pipes/Pipe.h"
#include "minigames/pipes/PipeSlot.h"

class CDragable;

class CPipeMiniGameCore : public CMiniGameCoreBase {
public:
    using Pipe = Core::THolder<CPipe>;
    using Slot = Core::THolder<CPipeSlot>;

    static constexpr float kCellSize = 76;
    // A drop this near an empty slot snaps into it; a release this near the
    // drag's start turns the piece.
    static constexpr float kSnapDistance = 30;
    static constexpr int kLockedLayer = 10;
    static constexpr int kDealtLayer = 100;
    static constexpr int kLooseLayer = 120;  // plus the number of slots
    static constexpr int kDraggedLayer = 200;
    static constexpr int kDroppedLayer = 195;
    static constexpr float kSnapSeconds = 0.15f;
    static constexpr float kFlyBackSeconds = 0.2f;
    static constexpr float kHighlightDelay = 1.0f;
    // Loose pieces lie in bands this wide at the left and right edges.
    static constexpr int kScatterBand = 200;

    explicit CPipeMiniGameCore(int32_t level);

    // The pieces' drags, in the pipes' order.
    void Update(float dt) override;
    void Reset() override;
    void OnExtraButton() override {}
    void Start() override;
    // Turns a dealt pipe under the point.
    void OnClick(Core::Vector2 position) override;
    // Locks the input; a second later every pipe in a slot lights up.
    void OnComplete() override;
    CRewardInfo GetReward() override;

    // Null when the level cannot be played.
    const CPipeLevelInfo* GetLevelInfo();
    void BuildBoard();
    void DealPipes();
    void MakeLoosePieces();
    Pipe MakeLoosePipe(const std::string& name, int32_t avoidTurn, int layer);
    void TurnPipe(Pipe pipe);
    void OnPipeDragStart(CDragable* piece);
    void OnPipeDragEnd(CDragable* piece);
    // Completes the level when the board is solved.
    void CheckSolved();
    bool CheckSlot(const Slot& slot, float column, float row);
    bool IsTerminal(float column, float row);
    // Whether a neighbouring slot's pipe opens towards the cell.
    bool IsTerminalConnected(float column, float row);
    Slot FindSlotAt(float column, float row);
    Slot FindSlotNear(Core::Vector2 position);
    Slot FindSlotOfPipe(const Pipe& pipe);
    Pipe FindPipeByPiece(CDragable* piece);
    // The centre of a cell in the box.
    Core::Vector2 CellPosition(float column, float row) const;

    // Dealt pipes in slot order, then the loose pieces as made.
    const std::vector<Pipe>& GetPipes() const { return m_pipes; }
    // In cell order until the loose pieces are made, then shuffled.
    const std::vector<Slot>& GetSlots() const { return m_slots; }
    Core::THolder<Anims::CpipeBoxAnim> GetBox() const { return m_box; }
    Core::THolder<Anims::CpipeStartAnim> GetStartMarker() const { return m_startMarker; }
    Core::THolder<Anims::CpipeEndAnim> GetEndMarker() const { return m_endMarker; }

private:
    // The end of a flight back from outside the play rectangle.
    void ReturnToSlot(Pipe pipe, Slot slot);

    std::vector<Pipe> m_pipes;
    std::vector<Slot> m_slots;
    Core::THolder<Anims::CpipeBoxAnim> m_box;
    Core::THolder<Anims::CpipeStartAnim> m_startMarker;
    Core::THolder<Anims::CpipeEndAnim> m_endMarker;
    Core::Vector2 m_origin{0, 0};
    // The slot the piece being dragged was lifted out of, if any.
    Slot m_liftedSlot;
};
