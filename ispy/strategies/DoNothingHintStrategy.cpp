#include "ispy/strategies/DoNothingHintStrategy.h"

#include "core/particles/PlayParticle2Action.h"
#include "core/paths/DoLineStrategy.h"
#include "game/actions/ChangeColorAction.h"
#include "ispy/BoardEvent.h"
#include "ispy/ISpyBoard.h"
#include "ispy/SpriteShapedParticles.h"
#include "core/render/FirstChildSprite.h"

namespace ISpy {

std::vector<int> CDoNothingHintStrategy::GetEvents() { return {BE_BoardClicked}; }

void CDoNothingHintStrategy::OnEvent(int code, const CBoardValueData&) {
    if (code == BE_BoardClicked) m_idleTime = 0;
}

void CDoNothingHintStrategy::Update(float dt) {
    m_idleTime += dt;
    if (m_idleTime < IdleSeconds) return;
    m_idleTime = 0;  // the next hint comes 15 s later at the earliest, click or no click
    ShowHint();
}

void CDoNothingHintStrategy::ShowHint() {
    CISpyBoard* board = GetBoard();
    const auto target = board->PickObject(false, true);
    if (!target || !target->IsVisible()) return;
    const auto view = target->GetView();
    // An item without a picture has nothing to glow.
    const auto sprite = Core::FirstChildSprite(view);
    if (!sprite) return;

    // Added to the texel, a colour of 0 leaves the picture as it was drawn.
    sprite->SetBlendMode(AddBlend);
    sprite->SetColor(0x00000000);
    auto up = Core::ChangeColor(sprite, GlowSeconds, Core::MakeLineStrategy(0.0f, GlowColour), false);
    up->AddNext(Core::ChangeColor(sprite, GlowSeconds, Core::MakeLineStrategy(GlowColour, 0.0f), false));
    board->RunAction(up);

    Sparkle(view, sprite);
}

void CDoNothingHintStrategy::Sparkle(const Core::THolder<Core::CContainer>& view,
                                     const Core::THolder<Core::CSprite>& sprite) {
    // 10 a second per 64 × 64 pixels of picture.
    auto sparkles = MakeSpriteShapedParticles("castleUpgradeCrystal", 1.0f, sprite, 10.0f);
    if (!sparkles) return;
    view->AddChild(sparkles);
    GetBoard()->RunAction(Core::CPlayParticle2Action::CreateFromParticle(sparkles));
}

}  // namespace ISpy
