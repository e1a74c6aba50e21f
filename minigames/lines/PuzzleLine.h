#pragma once
// CPuzzleLine: a line between two puzzle points. It wraps the line's scene
// object (its sprite is the first child of its first child) and colours it
// as used or blocked; one flag says it carries either colour.

#include <cstdint>

#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "minigames/lines/PuzzlePoint.h"

class CPuzzleLine : public Core::CRefCount {
public:
    static constexpr std::uint32_t kUsedColour = 0xFFFBFF35;
    static constexpr std::uint32_t kBlockedColour = 0xFF404040;
    static constexpr std::uint32_t kNeutralColour = 0xFFFFFFFF;

    // The line does not enter itself in the points' neighbour lists.
    CPuzzleLine(Core::THolder<Core::CContainer> visual, Core::THolder<CPuzzlePoint> endA,
                Core::THolder<CPuzzlePoint> endB);

    // True when the ends are p and q in either order (points by identity).
    bool Joins(const Core::THolder<CPuzzlePoint>& p, const Core::THolder<CPuzzlePoint>& q) const;
    // The end that is not p; empty when p is neither end.
    Core::THolder<CPuzzlePoint> GetOtherEnd(const Core::THolder<CPuzzlePoint>& p) const;
    Core::THolder<Core::CContainer> GetVisual() const { return m_visual; }
    Core::THolder<CPuzzlePoint> GetEndA() const { return m_endA; }
    Core::THolder<CPuzzlePoint> GetEndB() const { return m_endB; }
    bool IsMarked() const { return m_marked; }

    void MarkUsed();
    // White again, only when marked; an unmarked line keeps its colour.
    void ClearUsed();
    void MarkBlocked();
    void ClearBlocked();

private:
    void Paint(std::uint32_t colour, bool marked);

    Core::THolder<Core::CContainer> m_visual;
    Core::THolder<CPuzzlePoint> m_endA;
    Core::THolder<CPuzzlePoint> m_endB;
    bool m_marked = false;
};
