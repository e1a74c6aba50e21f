#include "minigames/lines/PuzzlePoint.h"

#include "core/render/Sprite.h"

namespace {

Core::THolder<Core::CSprite> SpriteOf(const Core::THolder<Core::CContainer>& visual) {
    if (!visual || visual->GetChildren().empty()) return nullptr;
    return Core::HolderDynamicCast<Core::CSprite>(visual->GetChildren().front());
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
