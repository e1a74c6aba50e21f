#pragma once
// placeholder class CLevelStatsScreen
// The level statistics screen, standing in until it is built: it lists
// nothing, earns nothing and closes in its first frame.

#include "core/tree/Event.h"
#include "core/UI/DialogScreen.h"
#include "screens/PlaceholderDialog.h"

class CLevelStatsScreen : public CPlaceholderDialog<Core::UI::CDialogScreen<Core::UI::DialogResult>> {
public:
    using MoneyEarnedEvent = Core::CEvent1<void, int>;
    MoneyEarnedEvent& GetMoneyEarnedEvent() { return m_moneyEarned; }

private:
    MoneyEarnedEvent m_moneyEarned;
};
