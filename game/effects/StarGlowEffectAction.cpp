/*
 * Start calls StartStar twice. Each call adds a star to the container, runs a fly action on the
 * star's angle and alpha, and runs a "starglow" particle action. The particle action is followed
 * by OnStarDone for that star. OnStarDone takes the star away and marks the action finished once
 * m_stars is empty. Completion therefore follows the two particle effects, not the spins.
 */
#include "game/effects/StarGlowEffectAction.h"

#include <numbers>

#include "core/actions/ExecuteAction.h"
#include "core/particles/PlayParticle2Action.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/DoNothingStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/tree/Delegate.h"
#include "platform/Random.h"

namespace {

constexpr float SpinTime = 0.7f;
constexpr float StartAlpha = 0.3f;
constexpr int GlowLayer = 100;
constexpr float GlowLifeTime = 0.5f;

}  // namespace

Core::THolder<CStarGlowEffectAction> CStarGlowEffectAction::Create(Core::THolder<Core::CContainer> container, float x,
                                                                   float y) {
    return Core::THolder<CStarGlowEffectAction>(new CStarGlowEffectAction(std::move(container), x, y));
}

CStarGlowEffectAction::CStarGlowEffectAction(Core::THolder<Core::CContainer> container, float x, float y)
    : m_position(x, y), m_container(std::move(container)) {}

void CStarGlowEffectAction::Start() {
    StartStar();
    StartStar();
}

void CStarGlowEffectAction::StartStar() {
    StarHolder star = Anims::CStarGlowAnim::Create();
    star->SetPosition(m_position);
    star->GetStar()->SetBlendMode(0);
    star->SetAlpha(StartAlpha);
    m_container->AddChild(star);

    // The star turns from a whole number of radians (0 to 4) to between -(pi + 4) and -pi.
    const int r1 = Platform::Rand() % 5;
    const int r2 = Platform::Rand() % 5;
    RunAction(Core::CFlyAction::Create(
        star, SpinTime, Core::MakeDoNothingStrategy<Core::Vector2>(), Core::MakeDoNothingStrategy<Core::Vector2>(),
        Core::MakeLineStrategy<float>(static_cast<float>(r2), -(static_cast<float>(r1) + std::numbers::pi_v<float>)),
        Core::MakeLineStrategy<float>(StartAlpha, 0.0f), false));

    // The effect is placed by its offset from the container's own position. The point (100, 50) in
    // a container at (20, 10) gives (80, 40).
    auto glow = Core::CPlayParticle2Action::Create(m_container, "starglow", m_position - m_container->GetPosition(),
                                                   GlowLayer, GlowLifeTime);
    RunAction(glow);
    // This is chained after the glow, so a star is removed when its particle effect ends, whatever
    // the state of its spin.
    glow->AddNext(Core::CreateExecuteAction<StarHolder>(Core::MakeDelegate(this, &CStarGlowEffectAction::OnStarDone),
                                                        star));
    m_stars.push_back(star);
}

void CStarGlowEffectAction::Update(const float& dt) { Core::CActionWorker::Update(dt); }

void CStarGlowEffectAction::OnStarDone(StarHolder star) {
    m_container->RemoveChild(star);
    star->Destroy();
    m_stars.remove(star);
    // Each star brings one call, so with two stars the second call finishes the action. A star
    // that is not in the list removes nothing from it.
    if (m_stars.empty()) SetFinished();
}
