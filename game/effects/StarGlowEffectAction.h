#pragma once
// CStarGlowEffectAction: a one-shot glow at a point of a container. Two
// stars spin and fade while the particle effect "starglow" plays twice at
// the same point; when both effects have ended the stars are taken away and
// the action is finished. It runs the stars' and the effects' actions on a
// worker of its own.

#include <list>

#include "anims/hud/Effects.h"
#include "core/actions/ActionBase.h"
#include "core/actions/ActionWorker.h"
#include "core/tree/Container.h"
#include "core/tree/Vector2.h"

class CStarGlowEffectAction : public Core::CActionBase, public Core::CActionWorker {
public:
    using StarHolder = Core::THolder<Anims::CStarGlowAnim>;

    static Core::THolder<CStarGlowEffectAction> Create(Core::THolder<Core::CContainer> container, float x, float y);

    // Both stars and both particle effects begin here.
    void Start() override;
    // Advances the action's own worker.
    void Update(const float& dt) override;
    // A star's particle effect has ended: the star is taken away.
    void OnStarDone(StarHolder star);

    const std::list<StarHolder>& GetStars() const { return m_stars; }

private:
    CStarGlowEffectAction(Core::THolder<Core::CContainer> container, float x, float y);
    void StartStar();

    Core::Vector2 m_position;
    Core::THolder<Core::CContainer> m_container;
    std::list<StarHolder> m_stars;
};
