#pragma once
// CPartySlot: one slot of the party board, an empty container marking its
// centre in the box, and the chip it holds, if any.

#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "minigames/party/PartyChip.h"

class CPartySlot : public Core::CRefCount {
public:
    CPartySlot() : m_scene(Core::CContainer::Create()) {}
    ~CPartySlot() override {
        m_scene->SetVisible(false);
        m_scene->Destroy();
    }

    Core::THolder<Core::CContainer> GetScene() const { return m_scene; }
    Core::THolder<CPartyChip> GetChip() const { return m_chip; }
    void SetChip(Core::THolder<CPartyChip> chip) { m_chip = std::move(chip); }
    void Clear() { m_chip = nullptr; }
    bool IsEmpty() const { return !m_chip; }

private:
    Core::THolder<Core::CContainer> m_scene;
    Core::THolder<CPartyChip> m_chip;
};
