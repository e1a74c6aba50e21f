#pragma once
// CCardPuzzlePlayingCard: a card of the card puzzle: its draggable scene and
// its rank (2 to 14, the ace 14). Its own action worker is advanced with the
// game every frame.

#include <cstdint>

#include "core/actions/ActionWorker.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"
#include "game/objects/Dragable.h"

class CCardPuzzlePlayingCard : public Core::CRefCount, public Core::CActionWorker {
public:
    // Puts the scene at the position; the scene's present layer becomes the
    // card's initial layer.
    CCardPuzzlePlayingCard(Core::THolder<CDragable> scene, Core::Vector2 position, int32_t rank);

    Core::THolder<CDragable> GetScene() const { return m_scene; }
    int32_t GetRank() const { return m_rank; }
    int32_t GetLayer() const { return m_scene->GetLayer(); }
    void SetLayer(int32_t layer) { m_scene->SetLayer(layer); }
    void RestoreLayer() { SetLayer(m_initialLayer); }

private:
    Core::THolder<CDragable> m_scene;
    int32_t m_rank;
    int32_t m_initialLayer;
};
