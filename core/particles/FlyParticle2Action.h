#pragma once
// CFlyParticle2Action: moves a particle effect along a path. The flight and
// the effect's life time are the same, so the effect stops emitting as it
// arrives; the action finishes when its last particle has died, and the
// effect is hidden but stays in its parent.

#include <string>

#include "core/actions/ActionBase.h"
#include "core/tree/Container.h"
#include "core/anim/DoBaseStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/tree/Holder.h"
#include "core/particles/Particle2.h"
#include "core/tree/Vector2.h"

namespace Core {

class CFlyParticle2Action : public CActionBase {
public:
    static THolder<CFlyParticle2Action> Create(THolder<CContainer> parent, std::string effectName,
                                               THolder<DoBaseStrategy<Vector2>> path, int layer, float time);

    ~CFlyParticle2Action() override;

    // The flight is not run on a worker: this action's Update drives it.
    void Start() override {}
    void Update(const float& dt) override;
    // Unsubscribes from the effect, which stays in its parent.
    void Stop() override;

    void OnParticleFinished(CParticle2* effect);
    const THolder<CParticle2>& GetEffect() const { return m_effect; }

private:
    CFlyParticle2Action(THolder<CContainer> parent, std::string effectName, THolder<DoBaseStrategy<Vector2>> path,
                        int layer, float time);
    void Unsubscribe();

    THolder<CParticle2> m_effect;
    // Owned by this action alone.
    THolder<CFlyAction> m_fly;
};

}  // namespace Core
