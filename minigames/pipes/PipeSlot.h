#pragma once
// CPipeSlot: one slot cell of the pipes board: the kind and the turn that
// the level gives it (the pipe dealt into it never gets that turn), its
// cell and its position in the board, and the pipe it holds, if any.

#include <cstdint>
#include <string>

#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"
#include "game/data/minigames/PipeLevelInfo.h"
#include "minigames/pipes/Pipe.h"

class CPipeSlot : public Core::CRefCount {
public:
    CPipeSlot(const CPipeSlotInfo& record, Core::Vector2 position, float column, float row);
    ~CPipeSlot() override { ClearPipe(); }

    Core::THolder<CPipe> GetPipe() const { return m_pipe; }
    void SetPipe(Core::THolder<CPipe> pipe) { m_pipe = std::move(pipe); }
    void ClearPipe() { m_pipe = nullptr; }
    bool IsEmpty() const { return !m_pipe; }

    float GetColumn() const { return m_column; }
    float GetRow() const { return m_row; }
    Core::Vector2 GetPosition() const { return m_position; }
    int32_t GetTurn() const { return m_turn; }
    const std::string& GetName() const { return m_name; }

private:
    Core::THolder<CPipe> m_pipe;
    float m_column;
    float m_row;
    Core::Vector2 m_position;
    int32_t m_turn;
    std::string m_name;
};
