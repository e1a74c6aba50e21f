/*
 * Colours a puzzle point's sprite, the first sprite child of its scene object, for the path's
 * states. Each setter looks the sprite up again and does nothing when none is found. Only
 * ResetColour also sets the blend mode before the neutral colour.
 */
#include "minigames/lines/PuzzlePoint.h"

#include "core/render/Sprite.h"
#include "core/render/FirstChildSprite.h"

namespace {

Core::THolder<Core::CSprite> SpriteOf(const Core::THolder<Core::CContainer>& visual) {
    return Core::FirstChildSprite(visual);
}

}  // namespace

CPuzzlePoint::CPuzzlePoint(Core::THolder<Core::CContainer> visual) : m_visual(std::move(visual)) {}

void CPuzzlePoint::SetCurrent() {
    if (auto sprite = SpriteOf(m_visual)) sprite->SetColor(kCurrentColour);
}

void CPuzzlePoint::SetPassed() {
    if (auto sprite = SpriteOf(m_visual)) sprite->SetColor(kPassedColour);
}

void CPuzzlePoint::ResetColour() {
    if (auto sprite = SpriteOf(m_visual)) {
        sprite->SetBlendMode(2);
        sprite->SetColor(kNeutralColour);
    }
}
