#pragma once
// One card of the memory game: a container on the board holding the card's
// back (first child) over its picture (second child), with the two flags
// the core turns it by. Busy: turning, or found and waiting for a shock;
// a busy card cannot be picked. Closed: lying face down.

#include <cstdint>

#include "anims/minigames2/Memory.h"
#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "core/tree/Vector2.h"

class CMemoryCard : public Core::CRefCount {
public:
    explicit CMemoryCard(int32_t picture);
    // Takes the back and the picture out of the container and the container
    // off the board.
    ~CMemoryCard() override;

    void SetCover(Core::THolder<Anims::CcellCoverAnim> cover);
    void SetFace(Core::THolder<Core::CContainer> face);
    void SetPosition(const Core::Vector2& position);
    // The back's picture decides, also while the back is hidden.
    bool HitTest(const Core::Vector2& point);

    Core::THolder<Core::CContainer> GetContainer() const { return m_container; }
    Core::THolder<Anims::CcellCoverAnim> GetCover() const { return m_cover; }
    Core::THolder<Core::CContainer> GetFace() const { return m_face; }

    void SetBusy(bool busy) { m_busy = busy; }
    void SetClosed(bool closed) { m_closed = closed; }
    void SetCoverVisible(bool visible);
    bool IsBusy() const { return m_busy; }
    bool IsClosed() const { return m_closed; }
    // 0 to 7: shown by Ccard1 to Ccard8.
    int32_t GetPicture() const { return m_picture; }

private:
    bool m_busy = false;
    bool m_closed = true;
    Core::THolder<Anims::CcellCoverAnim> m_cover;
    Core::THolder<Core::CContainer> m_face;
    Core::THolder<Core::CContainer> m_container;
    int32_t m_picture;
};
