/*
 * Builds the two copies a jigsaw piece carries and moves its shadow. The constructor places the
 * piece, then clones it twice: first a faint black shadow at the resting offset, then an inner
 * copy shrunk in place. Both copies become children of the piece. LiftShadow and DropShadow queue
 * the shadow's moves on the puzzle's own worker.
 */
#include "minigames/jigsaw/JigsawPuzzle.h"

#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/render/Sprite.h"
#include "core/render/FirstChildSprite.h"

namespace {

constexpr std::uint32_t kBlack = 0x00000000;
constexpr float kShadowAlpha = 0.3f;

Core::THolder<Core::CContainer> CopyOf(const Core::THolder<CDragable>& piece) {
    // The clone is cast to a container so it can serve as shadow or inner shape.
    return Core::HolderDynamicCast<Core::CContainer>(piece->Clone());
}

// A copy's picture: its first child.
Core::THolder<Core::CSprite> PictureOf(const Core::THolder<Core::CContainer>& copy) {
    return Core::FirstChildSprite(copy);
}

}  // namespace

CJigsawPuzzle::CJigsawPuzzle(Core::THolder<CDragable> piece, Core::Vector2 position, int32_t id)
    : m_piece(std::move(piece)), m_startPosition(position), m_id(id) {
    m_piece->SetPosition(position);

    m_shadow = CopyOf(m_piece);
    m_shadow->SetPosition(RestingShadow);
    // A copy whose first child is not a sprite keeps its own colours.
    if (auto picture = PictureOf(m_shadow)) {
        picture->SetColor(kBlack);
        picture->SetAlpha(kShadowAlpha);
    }
    m_piece->AddChild(m_shadow);
    m_shadow->SetLayer(-1);

    m_inner = CopyOf(m_piece);
    m_inner->SetPosition(0, 0);
    // The 0.95 multiplies the clone's own scale, so a piece scaled 2 gives 1.9.
    m_inner->SetScale(m_inner->GetScale().x * InnerScale, m_inner->GetScale().y * InnerScale);
    m_piece->AddChild(m_inner);
    m_inner->SetLayer(-1);
}

CJigsawPuzzle::~CJigsawPuzzle() {
    m_piece->SetVisible(false);
    m_piece->Destroy();
}

void CJigsawPuzzle::LiftShadow() {
    QueueAction(Core::CreateMoveAction(m_shadow, ShadowSeconds,
                                       Core::MakeLineStrategy(m_shadow->GetPosition(), LiftedShadow), true));
}

void CJigsawPuzzle::DropShadow() {
    // The move always starts at the lifted offset, not where the shadow stands now.
    QueueAction(Core::CreateMoveAction(m_shadow, ShadowSeconds, Core::MakeLineStrategy(LiftedShadow, RestingShadow),
                                       true));
}
