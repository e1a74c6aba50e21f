/*
 * Builds a chip's drag scene from one of five kind factories and hangs a shadow under it. Matches
 * compares one character of each chip's four-character edge code. SetConflict tints the first
 * child sprite. The shadow moves are queued on the chip's own action worker, so they only advance
 * while the chip's Update is called.
 */
#include "minigames/party/PartyChip.h"

#include <array>

#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/render/Sprite.h"
#include "registry/ContainerRImplement.h"
#include "core/render/FirstChildSprite.h"

namespace {

const Core::Vector2 kShadowAtRest(6, -1);
const Core::Vector2 kShadowLifted(11, -3);

}  // namespace

CPartyChip::CPartyChip(int32_t kind) : m_kind(kind) {
    // The array index is the kind, so the factory order must match the kind numbers; at() throws
    // std::out_of_range for a kind outside 0 to 4.
    const std::array<Core::THolder<Core::IContainerR>, 5> scenes = {
        Core::ContainerRImplement<Anims::CwhitePartyChip>::Make(),
        Core::ContainerRImplement<Anims::CblackPartyChip>::Make(),
        Core::ContainerRImplement<Anims::CblackwhitePartyChip>::Make(),
        Core::ContainerRImplement<Anims::CwhiteblackPartyChip>::Make(),
        Core::ContainerRImplement<Anims::CwildPartyChip>::Make()};
    // The level check keeps kinds within 0 to 4.
    m_scene = Core::HolderDynamicCast<CDragable>(scenes.at(static_cast<std::size_t>(kind))->Create());
    m_shadow = Anims::CpartyChipShadow::Create();
    m_shadow->SetPosition(kShadowAtRest);
    // The shadow is a child of the scene, so it follows the chip while dragged; layer 0 against
    // the scene's 1 draws it underneath.
    m_scene->AddChild(m_shadow);
    m_scene->SetLayer(1);
    m_shadow->SetLayer(0);
}

CPartyChip::~CPartyChip() {
    if (m_scene) m_scene->Destroy();
}

std::string CPartyChip::GetCode() const {
    switch (m_kind) {
        case 0: return "0000";
        case 1: return "1111";
        case 2: return "1001";
        case 3: return "0110";
        default: return "00000";
    }
}

bool CPartyChip::Matches(const Core::THolder<CPartyChip>& other, int side) const {
    // A wild chip fits before the side is checked, so even a side outside 0 to 3 returns true.
    if (m_kind == kWild || other->m_kind == kWild) return true;
    // This chip's edge facing the side, and the other's edge facing back.
    static constexpr std::size_t own[4] = {0, 3, 2, 1};
    static constexpr std::size_t theirs[4] = {2, 1, 0, 3};
    if (side < 0 || side > 3) return false;
    // Example: black "1111" with white-black "0110" to its right (side 2): own[2] gives '1' and
    // theirs[2] gives index 0, '0', so no fit.
    return GetCode()[own[side]] == other->GetCode()[theirs[side]];
}

void CPartyChip::SetConflict(bool conflict) {
    m_conflict = conflict;
    if (auto picture = Core::FirstChildSprite(m_scene)) {
        picture->SetColor(conflict ? kConflictColour : kPlainColour);
        picture->SetBlendMode(2);
    }
}

void CPartyChip::LiftShadow() {
    // The lift starts from the shadow's current position, so it also works if it follows a drop on
    // the worker, while the drop always starts from the lifted spot.
    QueueAction(Core::CreateMoveAction(m_shadow, kShadowSeconds,
                                       Core::MakeLineStrategy(m_shadow->GetPosition(), kShadowLifted), true));
}

void CPartyChip::DropShadow() {
    QueueAction(
        Core::CreateMoveAction(m_shadow, kShadowSeconds, Core::MakeLineStrategy(kShadowLifted, kShadowAtRest), true));
}
