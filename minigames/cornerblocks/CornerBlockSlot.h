#pragma once
// CCornerBlockSlot: one block of the corner blocks board: its cell, the kind
// of jellyfish it shows (folder Jellyfishes, index = kind) and whether it has
// been caught. A caught block shows a faint marker under its jellyfish.

#include <cstdint>

#include "anims/minigames3/CornerBlocks.h"
#include "core/anim/Animation.h"
#include "core/render/Sprite.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"

class CCornerBlockSlot : public Core::CRefCount {
public:
    static constexpr int kLayer = 10;

    // The block's jellyfish at layer 10; its marker is made but not shown.
    CCornerBlockSlot(int32_t column, int32_t row, int32_t kind);
    // A marker never shown is the slot's own to free.
    ~CCornerBlockSlot() override;

    Core::THolder<Core::CAnimation> GetScene() const { return m_scene; }
    Core::THolder<Anims::CCornerHitAnim> GetMarker() const { return m_marker; }
    int32_t GetColumn() const { return m_column; }
    int32_t GetRow() const { return m_row; }
    int32_t GetKind() const { return m_kind; }
    bool IsCaught() const { return m_caught; }
    void SetScale(float sx, float sy);
    // Caught: a new jellyfish of the kind in the old one's place, pose and
    // layer, with a new marker one layer under it. The caller puts the new
    // scene on the board.
    void SetKind(int32_t kind);
    // The jellyfish's picture, the scene's first child.
    Core::THolder<Core::CSprite> GetPicture() const;

private:
    Core::THolder<Core::CAnimation> m_scene;
    Core::THolder<Anims::CCornerHitAnim> m_marker;
    int32_t m_column;
    int32_t m_row;
    int32_t m_kind;
    bool m_caught = false;
};
