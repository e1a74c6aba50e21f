#pragma once
// CJigsawSlot: the place of one jigsaw piece, where the piece stood in the
// assembled object before it was scattered. It holds the piece's puzzle
// once the piece has snapped in.

#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"
#include "minigames/jigsaw/JigsawPuzzle.h"

class CJigsawSlot : public Core::CRefCount {
public:
    // A placed piece lies under every loose one.
    static constexpr int PlacedLayer = 32;

    explicit CJigsawSlot(Core::Vector2 position) : Position(position) {}

    Core::THolder<CJigsawPuzzle> GetPuzzle() const { return m_puzzle; }
    bool IsEmpty() const { return !m_puzzle; }
    void Clear() { m_puzzle = nullptr; }
    // Holds the puzzle and lays its piece down on the placed layer.
    void SetPuzzle(Core::THolder<CJigsawPuzzle> puzzle);

    const Core::Vector2 Position;

private:
    Core::THolder<CJigsawPuzzle> m_puzzle;
};
