#pragma once
// CActionOnBoardValue: sends a board event when a worker starts it, so that
// an event can wait behind a delay or an animation. It sends a copy of the
// value made when the action was made, and finishes at once.

#include "core/actions/ActionBase.h"
#include "core/tree/Holder.h"
#include "ispy/BoardValueData.h"

namespace ISpy {

class CISpyBoard;

class CActionOnBoardValue : public Core::CActionBase {
public:
    CActionOnBoardValue(CISpyBoard* board, int code, const CBoardValueData& value)
        : m_value(value), m_code(code), m_board(board) {}

    void Start() override;

private:
    CBoardValueData m_value;
    int m_code;
    CISpyBoard* m_board;
};

Core::THolder<CActionOnBoardValue> MakeActionOnBoardValue(CISpyBoard* board, int code, const CBoardValueData& value);

}  // namespace ISpy
