/*
 * Holds a card scene and its rank. The scene is placed first, and its current layer recorded.
 */
#include "minigames/cards/CardPuzzlePlayingCard.h"

CCardPuzzlePlayingCard::CCardPuzzlePlayingCard(Core::THolder<CDragable> scene, Core::Vector2 position, int32_t rank)
    : m_scene(std::move(scene)), m_rank(rank), m_initialLayer(m_scene->GetLayer()) {
    m_scene->SetPosition(position);
}
