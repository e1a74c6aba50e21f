#pragma once
// CJigsawPuzzle: one piece in play with the two copies it carries, a black
// shadow that lifts while the piece is held and an inner copy at 0.95 of
// its size. Its own worker runs the shadow's motions. Going away, it hides
// the piece and takes it out of its level.

#include <cstdint>

#include "core/actions/ActionWorker.h"
#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"
#include "game/objects/Dragable.h"

class CJigsawPuzzle : public Core::CRefCount, public Core::CActionWorker {
public:
    // The shadow's offset while the piece rests, and while it is held.
    static constexpr Core::Vector2 RestingShadow{-2, 2};
    static constexpr Core::Vector2 LiftedShadow{-6, 6};
    static constexpr float ShadowSeconds = 0.2f;
    static constexpr float InnerScale = 0.95f;

    // Moves the piece to `position` and gives it its copies.
    CJigsawPuzzle(Core::THolder<CDragable> piece, Core::Vector2 position, int32_t id);
    ~CJigsawPuzzle() override;

    Core::THolder<CDragable> GetPiece() const { return m_piece; }
    Core::THolder<Core::CContainer> GetShadow() const { return m_shadow; }
    // The inner copy, which the tangram reads to judge overlaps.
    Core::THolder<Core::CContainer> GetShape() const { return m_inner; }
    Core::Vector2 GetStartPosition() const { return m_startPosition; }
    int32_t GetId() const { return m_id; }

    void LiftShadow();
    void DropShadow();

private:
    Core::THolder<CDragable> m_piece;
    Core::THolder<Core::CContainer> m_shadow;
    Core::THolder<Core::CContainer> m_inner;
    Core::Vector2 m_startPosition;
    int32_t m_id;
};
