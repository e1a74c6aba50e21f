// The main screen's market: a click on the stall opens the inventory
// dialog over the screen, after the quest panel has slid away.
#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/UI/CreateScreen.h"
#include "game/transitions/RubberEffect.h"
#include "game/transitions/TransitionQueue.h"
#include "hub/InventoryScreen.h"
#include "hub/MainScreen.h"

void CMainScreen::OnMarketClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    Core::THolder<CQuestPanelParent> quests = m_hud->GetQuestPanel();
    if (!quests->IsOpen()) {
        OpenInventory();
        return;
    }
    quests->Close();
    RunAction(Core::CWaitAction::Create(InventoryDelay))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMainScreen::OpenInventory)));
}

void CMainScreen::OpenInventory() {
    const Core::THolder<Core::UI::CScreenBase> self(this);
    Core::THolder<CInventoryScreen> inventory = Core::UI::CreateChildScreen<CInventoryScreen>(self);
    inventory->GetMoneyEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnMoneyGained));
    CTransitionQueue::Instance().SwitchTo(self, inventory, CRubberEffect::Create(false, true, 0.6f, false), false,
                                          false);
}
