#pragma once
// CRemoveGameObjectAction: takes a game object out of the level scene's
// object list when a worker starts it, so that a found object stops being
// clickable at a chosen point of an action chain. The object stays in the
// tree and on screen for the actions after it.

#include "core/actions/ActionBase.h"
#include "core/tree/Holder.h"
#include "game/objects/ISpyGameObject.h"

namespace ISpy {

class CISpyBoard;

class CRemoveGameObjectAction : public Core::CActionBase {
public:
    CRemoveGameObjectAction(CISpyBoard* board, Core::THolder<CISpyGameObject> object)
        : m_object(std::move(object)), m_board(board) {}

    // An empty object only finishes.
    void Start() override;

private:
    Core::THolder<CISpyGameObject> m_object;
    CISpyBoard* m_board;
};

Core::THolder<CRemoveGameObjectAction> MakeRemoveGameObjectAction(CISpyBoard* board,
                                                                  Core::THolder<CISpyGameObject> object);

}  // namespace ISpy
