#pragma once
// CParticle2: a named particle effect. It loads its emitter settings from
// "Particles\<name>.fgp2" (or ".fgp") and its picture from
// "Images\Particles\<texture number>.png", may stop emitting once its life
// time is spent, and reports that (time-out event) and, on every update
// after, that its last particle has died (finished event). Its owner
// updates it once per frame.

#include <string>

#include "core/tree/Event.h"
#include "core/tree/Holder.h"
#include "core/particles/ParticleImplement.h"
#include "core/render/TextureHold.h"
#include "core/render/TextureResource.h"

namespace Core {

class CParticle2 : public CParticleImplement {
public:
    using ParticleEvent = CEvent1<void, CParticle2*>;

    // A negative life time emits until told to stop.
    explicit CParticle2(float lifeTime);
    ~CParticle2() override;

    // An effect whose files are missing is returned all the same, with the
    // default settings and no picture.
    static THolder<CParticle2> Create(const std::string& name, float lifeTime);

    bool Load(std::string name);
    // The name of the last Load, whether or not its files could be read.
    const std::string& GetName() const { return m_name; }
    void SetLifeTime(float seconds);
    float GetLifeTime() const { return m_lifeTime; }
    bool HasLifeTime() const { return m_hasLifeTime; }

    virtual void Update(const float& dt);
    // A fresh effect with this one's remaining life time; nothing loaded.
    THolder<CComponent> Clone() override;

    ParticleEvent& GetFinishedEvent() { return m_finished; }
    ParticleEvent& GetTimeOutEvent() { return m_timeOut; }
    THolder<CTextureResource> GetTextureResource() const { return m_textureResource; }

private:
    ParticleEvent m_finished;
    ParticleEvent m_timeOut;
    THolder<CTextureResource> m_textureResource;
    CTextureHold m_textureHold;  // the effect draws by the raw handle
    std::string m_name;
    float m_lifeTime = 0;
    bool m_hasLifeTime = false;
};

}  // namespace Core
