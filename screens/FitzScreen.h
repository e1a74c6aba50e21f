#pragma once
// placeholder class CFitzScreen
// The story window, standing in until it is built: it tells its opener in
// its first frame that the story is over, and goes when it is set to close
// at its end (else it stays, as the real window does).

#include "anims/rooms/DialogScreens.h"
#include "core/tree/Holder.h"
#include "core/UI/CreateScreen.h"

class CFitzScreen : public Anims::CFitzScreen {
public:
    void Update(const float& dt) override {
        Anims::CFitzScreen::Update(dt);
        if (m_ended) return;
        m_ended = true;
        if (m_closeOnEnd)
            Destroy();
        else
            GetDestroyEvent().Invoke(Core::THolder<Core::UI::CControlBase>(this));
    }
    void SetCloseOnEnd(bool close) { m_closeOnEnd = close; }
    bool IsCloseOnEnd() const { return m_closeOnEnd; }

private:
    bool m_closeOnEnd = true;
    bool m_ended = false;
};

// Opens the story window over its owner.
inline Core::THolder<CFitzScreen> ShowFitzScreen(Core::THolder<Core::UI::CScreenBase> owner) {
    return Core::UI::CreateChildScreen<CFitzScreen>(std::move(owner));
}
