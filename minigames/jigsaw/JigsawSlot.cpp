/*
 * Stores a placed puzzle; a null puzzle only empties the slot and leaves layers alone.
 */
#include "minigames/jigsaw/JigsawSlot.h"

void CJigsawSlot::SetPuzzle(Core::THolder<CJigsawPuzzle> puzzle) {
    m_puzzle = std::move(puzzle);
    if (m_puzzle) m_puzzle->GetPiece()->SetLayer(PlacedLayer);
}
