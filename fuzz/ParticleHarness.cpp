// Particle files, in both versions: parsed, then an effect of those
// settings loaded and run for a few frames.
#include "FuzzSupport.h"
#include "core/particles/Particle2.h"
#include "core/particles/ParticleFile.h"

VT_FUZZ_ENTRY {
    Fuzz::Prepare();
    const std::vector<std::uint8_t> bytes = Fuzz::AsBytes(data, size);
    for (const char* name : {"fuzz.fgp2", "fuzz.fgp"}) {
        Core::ParticleFileData parsed;
        Core::ParseParticleFile(name, bytes, parsed);
    }
    Fuzz::WriteContent("Particles/fuzz.fgp2", Fuzz::AsString(data, size));
    Core::THolder<Core::CParticle2> effect = Core::CParticle2::Create("fuzz", 1.0f);
    for (float dt : {0.0f, 0.016f, 0.1f, 0.5f, 1.0f}) effect->Update(dt);
    effect->Render();
    return 0;
}
