#pragma once
// CPuzzlePoint: a dot of a figure the player traces along lines (the bus
// lines and squid games). It wraps the dot's scene object, whose first
// child is its sprite, and colours that sprite for the path's states; the
// game that owns the points keeps the rules.

#include <cstdint>
#include <vector>

#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"

class CPuzzlePoint : public Core::CRefCount {
public:
    static constexpr std::uint32_t kCurrentColour = 0xFF0A68FF;
    static constexpr std::uint32_t kPassedColour = 0xFF598F1F;
    static constexpr std::uint32_t kNeutralColour = 0xFFFFFFFF;

    explicit CPuzzlePoint(Core::THolder<Core::CContainer> visual);

    Core::THolder<Core::CContainer> GetVisual() const { return m_visual; }
    // The end of the path.
    void SetCurrent();
    // On the path, no longer its end.
    void SetPassed();
    void ResetColour();
    // A copy: the point offers no way to add to its own list, which stays empty.
    std::vector<Core::THolder<CPuzzlePoint>> GetNeighbours() const { return m_neighbours; }

private:
    std::vector<Core::THolder<CPuzzlePoint>> m_neighbours;
    Core::THolder<Core::CContainer> m_visual;
};
