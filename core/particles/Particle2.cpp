/*
 * Loads a particle effect from its description file and the numbered texture that file names, and
 * adds a life time on top of the particle engine. While the effect is emitting, the time counts
 * down; at zero the time-out event fires and emission stops. The finished event fires on any
 * Update where emission has stopped and no particles live.
 */
#include "core/particles/Particle2.h"

#include "platform/ContentPathName.h"
#include "platform/ContentReport.h"

namespace Core {

CParticle2::CParticle2(float lifeTime) { SetLifeTime(lifeTime); }

CParticle2::~CParticle2() {
    m_textureResource = nullptr;
    m_finished.Clear();
    m_timeOut.Clear();
}

THolder<CParticle2> CParticle2::Create(const std::string& name, float lifeTime) {
    THolder<CParticle2> effect(new CParticle2(lifeTime));
    effect->Load(name);
    return effect;
}

bool CParticle2::Load(std::string name) {
    m_name = name;
    const std::string base = "Particles\\" + name;
    // The .fgp file is tried only when the .fgp2 file fails to load.
    if (!LoadFile(base + ".fgp2") && !LoadFile(base + ".fgp")) {
        // Named by its first file, which a damaged one has been reported as already.
        const std::string shown = Platform::NormaliseContentPath(base);
        Platform::ReportContentFile(base + ".fgp2", "the file is missing or damaged, and so is '" + shown +
                                                        ".fgp'; the effect is not shown");
        return false;
    }
    // A texture number of 7 gives 'Images\\Particles\\7.png'.
    const std::string picture = "Images\\Particles\\" + std::to_string(GetSettings().textureNumber) + ".png";
    m_textureResource = CTextureResource::CreateFromName(picture, Rect(), CTextureResource::HitRect, 3, 3);
    THolder<CSheet> sheet = m_textureResource->GetSheet();
    m_textureHold = CTextureHold(sheet);  // the effect draws by the handle
    SetTexture(sheet ? sheet->GetTexture() : 0);
    return true;
}

void CParticle2::SetLifeTime(float seconds) {
    m_lifeTime = seconds;
    // A negative time means the effect emits until it is stopped from outside.
    m_hasLifeTime = seconds >= 0;
}

void CParticle2::Update(const float& dt) {
    // Handlers may destroy or release the effect; it lives to the end of the step.
    THolder<CParticle2> self(this);
    CParticleImplement::Update(dt);
    if (m_hasLifeTime && IsEmitting()) {
        // With 2 s and steps of 0.5 s, the fourth step brings the time to 0 and ends emission.
        m_lifeTime -= dt;
        if (m_lifeTime <= 0) {
            if (!m_timeOut.IsEmpty()) m_timeOut.Invoke(this);
            SetEmitting(false);
        }
    }
    if (!IsEmitting() && GetLiveCount() <= 0 && !m_finished.IsEmpty()) m_finished.Invoke(this);
}

THolder<CComponent> CParticle2::Clone() {
    return THolder<CComponent>(new CParticle2(m_lifeTime));
}

}  // namespace Core
