#pragma once
// CInvisiblePaintSlot: one cell of the invisible painting's grid, or one of
// its clue numbers: the scene standing at the slot's place, the overlay
// shown on it (a cell's paint, a clue's digits), two indices and, for a
// cell, whether it is painted.

#include <cstdint>

#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"

class CInvisiblePaintSlot : public Core::CRefCount {
public:
    static constexpr int32_t kEmpty = 0;
    static constexpr int32_t kPainted = 2;

    // Puts the scene at the position; no overlay, empty.
    CInvisiblePaintSlot(Core::THolder<Core::CContainer> animation, Core::Vector2 position, int32_t first,
                        int32_t second);
    ~CInvisiblePaintSlot() override;

    Core::THolder<Core::CContainer> GetAnimation() const { return m_animation; }
    // The old overlay leaves the tree; the new one becomes the scene's last child.
    void SetOverlay(Core::THolder<Core::CContainer> overlay);
    const Core::THolder<Core::CContainer>& GetOverlay() const { return m_overlay; }
    // Shows the paint and marks the cell painted.
    void Paint();
    // Marks it empty and takes the overlay out of the tree.
    void Clear();
    bool IsEmpty() const { return m_state == kEmpty; }
    // The scene's first child (a clue's back picture).
    Core::THolder<Core::CComponent> GetPicture() const;
    const Core::Vector2& GetPosition() const { return m_position; }
    // A cell's column and row; a column clue's column and index; a row clue's index and row.
    int32_t GetFirst() const { return m_first; }
    int32_t GetSecond() const { return m_second; }
    int32_t GetState() const { return m_state; }

private:
    Core::THolder<Core::CContainer> m_animation;
    Core::THolder<Core::CContainer> m_overlay;
    Core::Vector2 m_position;
    int32_t m_first;
    int32_t m_second;
    int32_t m_state = kEmpty;
};
