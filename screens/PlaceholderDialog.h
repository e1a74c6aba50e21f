#pragma once
// placeholder class CPlaceholderDialog
// The common part of the dialogs that stand in until they are built: the
// dialog pops back out to its owner in its first frame, so whoever opened
// it goes on as if the player had closed it at once.

#include "core/tree/Holder.h"
#include "core/UI/ScreenBase.h"
#include "screens/DialogRules.h"

template <class Base>
class CPlaceholderDialog : public Base {
public:
    void Update(const float& dt) override {
        Base::Update(dt);
        if (m_closing) return;
        m_closing = true;
        PopOutDialog(Core::THolder<Core::UI::CScreenBase>(this));
    }

private:
    bool m_closing = false;
};
