#pragma once
// CCarpetSample: one carpet sample on the board: the scene of its pattern,
// its cell and the pattern's number. A sample taken off keeps its place in
// the game's list (its cell stays taken), its scene emptied.

#include <cstdint>
#include <utility>

#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"

class CCarpetSample : public Core::CRefCount {
public:
    CCarpetSample(Core::THolder<Core::CContainer> scene, Core::Vector2 position, int32_t column, int32_t row,
                  int32_t pattern);

    Core::THolder<Core::CContainer> GetScene() const { return m_scene; }
    bool HasScene() const { return static_cast<bool>(m_scene); }
    std::pair<int32_t, int32_t> GetCell() const { return {m_column, m_row}; }
    int32_t GetPattern() const { return m_pattern; }
    // Takes the sample off the board: its scene leaves the tree and loses
    // its picture, so it can no longer be hit.
    void DestroyScene();

private:
    Core::THolder<Core::CContainer> m_scene;
    int32_t m_column;
    int32_t m_row;
    int32_t m_pattern;
};
