/*
 * Builds and drives one gear's scene. The constructor looks up a scene named from the record's
 * size and look, then places it at the record's position on the new layer; the destructor destroys
 * it. StartRotation and StopRotation turn the scene either way and move it to the turning layer,
 * and leave the scene alone when none was found.
 */
#include "minigames/gears/Gear2Item.h"

#include <string>

#include "registry/ResourceFolders.h"

CGear2Item::CGear2Item(const CGearItemInfo& info) : m_size(info.Size) {
    if (Core::THolder<Core::IContainerR> factory = Anims::GearsPuzzle::Get(SceneName(info)))
        m_scene = Core::HolderDynamicCast<CGearBaseAnim>(factory->Create());
    if (!m_scene) return;
    m_scene->SetPosition(static_cast<float>(info.Position.First), static_cast<float>(info.Position.Second));
    m_scene->SetLayer(kNewLayer);
}

CGear2Item::~CGear2Item() {
    if (m_scene) m_scene->Destroy();
}

std::string CGear2Item::SceneName(const CGearItemInfo& info) {
    // Mounted gears (Mount above 0) use the look two higher, e.g. size 2, variant 1, mount 1 gives
    // "Gear2_3Anim".
    const int32_t picture = info.Mount > 0 ? info.Variant + 2 : info.Variant;
    return "Gear" + std::to_string(info.Size) + "_" + std::to_string(picture) + "Anim";
}

float CGear2Item::RadiusOfSize(int32_t size) {
    switch (size) {
        case 1: return 71;
        case 2: return 50;
        case 3: return 35;
        case 4: return 25;
        default: return 0;
    }
}

float CGear2Item::GetRadius() const { return RadiusOfSize(m_size); }

void CGear2Item::StartRotation() {
    if (!m_scene) return;
    m_scene->PlayRotation();
    // The sign alone sets the direction, and TryStartGear keeps it opposite to the driver's.
    m_scene->SetSpeed(m_forward ? 1.0f : -1.0f);
    m_scene->SetLayer(kTurningLayer);
    m_rotating = true;
}

void CGear2Item::StopRotation() {
    if (m_scene) m_scene->Stop();
    m_rotating = false;
}
