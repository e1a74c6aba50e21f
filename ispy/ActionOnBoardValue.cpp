/*
 * When started, sends its stored event to the board, or nothing if there is no board, and finishes
 * at once. MakeActionOnBoardValue wraps a new action in a holder.
 */
#include "ispy/ActionOnBoardValue.h"

#include "ispy/ISpyBoard.h"

namespace ISpy {

void CActionOnBoardValue::Start() {
    if (m_board) m_board->SendEvent(m_code, m_value);
    SetFinished();
}

Core::THolder<CActionOnBoardValue> MakeActionOnBoardValue(CISpyBoard* board, int code, const CBoardValueData& value) {
    return Core::THolder<CActionOnBoardValue>(new CActionOnBoardValue(board, code, value));
}

}  // namespace ISpy
