#pragma once
// CPartyChip: one chip of the party game. Its scene is the drag piece of its
// kind with a shadow as its last child; each edge is white or black, and a
// wild chip fits anything. A chip in conflict with a neighbour is tinted
// red. The shadow's lift and drop run on the chip's own worker, one after
// the other.

#include <cstdint>
#include <string>

#include "anims/minigames2/Party.h"
#include "core/actions/ActionWorker.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "game/objects/Dragable.h"

class CPartyChip : public Core::CRefCount, public Core::CActionWorker {
public:
    // Kinds: white, black, black-white, white-black, wild.
    static constexpr int32_t kWild = 4;
    static constexpr std::uint32_t kConflictColour = 0x00FF0000;  // drawn red: the alpha byte is the world alpha
    static constexpr std::uint32_t kPlainColour = 0xFFFFFFFF;
    // Where the shadow lies under a chip at rest and under a lifted one.
    static constexpr float kShadowSeconds = 0.2f;

    explicit CPartyChip(int32_t kind);
    // Takes the chip off the board.
    ~CPartyChip() override;

    Core::THolder<CDragable> GetScene() const { return m_scene; }
    Core::THolder<Anims::CpartyChipShadow> GetShadow() const { return m_shadow; }
    int32_t GetKind() const { return m_kind; }
    bool IsInConflict() const { return m_conflict; }
    // The edges left, top, right, bottom: '0' white, '1' black.
    std::string GetCode() const;
    // Whether this chip fits `other` lying on `side` of it (0 left, 1 below,
    // 2 right, 3 above).
    bool Matches(const Core::THolder<CPartyChip>& other, int side) const;
    // Tints the chip's picture (its first child) red, or back.
    void SetConflict(bool conflict);
    void LiftShadow();
    void DropShadow();

private:
    Core::THolder<CDragable> m_scene;
    Core::THolder<Anims::CpartyChipShadow> m_shadow;
    int32_t m_kind;
    bool m_conflict = false;
};
