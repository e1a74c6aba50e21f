/*
 * Implements the one-shot action that takes a found object out of the scene's object list and
 * finishes within the same Start.
 */
#include "ispy/RemoveGameObjectAction.h"

#include "ispy/ISpyBoard.h"

namespace ISpy {

void CRemoveGameObjectAction::Start() {
    if (m_object && m_board && m_board->GetScene()) m_board->GetScene()->RemoveObject(m_object);
    // The action lets go of the object once it has run, so a finished action keeps nothing alive.
    m_object = nullptr;
    SetFinished();
}

Core::THolder<CRemoveGameObjectAction> MakeRemoveGameObjectAction(CISpyBoard* board,
                                                                  Core::THolder<CISpyGameObject> object) {
    return Core::THolder<CRemoveGameObjectAction>(new CRemoveGameObjectAction(board, std::move(object)));
}

}  // namespace ISpy
