#pragma once
// CPlayParticle2Action: shows a particle effect at a position and plays it
// to its end. The effect is placed in the tree when the action is made;
// when its last particle has died the action finishes and the effect leaves
// the tree.

#include <string>

#include "core/actions/ActionBase.h"
#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "core/particles/Particle2.h"
#include "core/tree/Vector2.h"

namespace Core {

class CPlayParticle2Action : public CActionBase {
public:
    // The effect goes into `parent` at `position`, at the parent's layer + `layer`.
    static THolder<CPlayParticle2Action> Create(THolder<CContainer> parent, std::string effectName,
                                                Vector2 position, int layer, float lifeTime);
    // Plays an effect made elsewhere, without placing it.
    static THolder<CPlayParticle2Action> CreateFromParticle(THolder<CParticle2> effect);

    ~CPlayParticle2Action() override;

    void Start() override {}
    void Update(const float& dt) override;
    // Unsubscribes from the effect, which may outlive the action.
    void Stop() override;

    void OnParticleFinished(CParticle2* effect);
    const THolder<CParticle2>& GetEffect() const { return m_effect; }

private:
    explicit CPlayParticle2Action(THolder<CParticle2> effect);
    void Unsubscribe();

    THolder<CParticle2> m_effect;
};

}  // namespace Core
