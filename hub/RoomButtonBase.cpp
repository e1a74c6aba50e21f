#include "hub/RoomButtonBase.h"

#include "core/anim/Updateble.h"

namespace {

// Runs after the room's own key animators, which fade the name in and out
// with the hover: it sets the name back to opaque in every pose.
class CNameShownAnimator : public Core::IUpdateble {
public:
    explicit CNameShownAnimator(Core::THolder<Core::CComponent> name) : m_name(std::move(name)) {}
    void Update(const float&) override { m_name->SetAlpha(1); }

private:
    Core::THolder<Core::CComponent> m_name;
};

}  // namespace

void CRoomButtonBase::KeepNameShown() {
    if (m_nameKeptShown) return;
    const Core::THolder<Core::CComponent> name = GetNameLabel();
    if (!name) return;
    m_nameKeptShown = true;
    name->SetAlpha(1);
    AddAnimator(Core::THolder<Core::IUpdateble>(new CNameShownAnimator(name)));
}
