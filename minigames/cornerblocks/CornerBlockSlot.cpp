/*
 * Builds and updates one corner block's scenes, the jellyfish animation and its marker. SetKind
 * swaps both for new ones on a catch, hanging the marker under the jellyfish.
 */
#include "minigames/cornerblocks/CornerBlockSlot.h"

#include "registry/ResourceFolders.h"
#include "core/render/FirstChildSprite.h"

namespace {

// The level check keeps kinds within the folder's four.
Core::THolder<Core::CAnimation> MakeJellyfish(int32_t kind) {
    Core::THolder<Core::IContainerR> factory = Anims::Jellyfishes::At(static_cast<std::size_t>(kind));
    Core::THolder<Core::CAnimation> scene =
        factory ? Core::HolderDynamicCast<Core::CAnimation>(factory->Create()) : nullptr;
    // A missing factory, or a scene that is not a CAnimation, falls back to an empty animation, so
    // m_scene is never null.
    if (!scene) scene = Core::CAnimation::Create();
    scene->SetLayer(CCornerBlockSlot::kLayer);
    return scene;
}

}  // namespace

CCornerBlockSlot::CCornerBlockSlot(int32_t column, int32_t row, int32_t kind)
    : m_scene(MakeJellyfish(kind)), m_marker(Anims::CCornerHitAnim::Create()), m_column(column), m_row(row),
      m_kind(kind) {}

CCornerBlockSlot::~CCornerBlockSlot() {
    // Only a marker that SetKind never hung under a jellyfish is destroyed here.
    if (!m_marker->GetParent()) m_marker->Destroy();
}

void CCornerBlockSlot::SetScale(float sx, float sy) {
    m_scene->SetScale(sx, sy);
    m_marker->SetScale(sx, sy);
}

void CCornerBlockSlot::SetKind(int32_t kind) {
    m_caught = true;
    m_kind = kind;
    // The old scene is held past its Destroy so its scale and position can be copied to the new
    // one.
    const Core::THolder<Core::CAnimation> old = m_scene;
    old->Destroy();
    m_scene = MakeJellyfish(kind);
    m_scene->SetScale(old->GetScale().x, old->GetScale().y);
    m_scene->SetPosition(old->GetPosition());
    m_marker->Destroy();
    m_marker = Anims::CCornerHitAnim::Create();
    m_marker->SetLayer(-1);
    m_scene->AddChild(m_marker);
}

Core::THolder<Core::CSprite> CCornerBlockSlot::GetPicture() const {
    return Core::FirstChildSprite(m_scene);
}
