/*
 * Implements the placement and pop-in/pop-out helpers for dialogs. Pop-in and pop-out go through
 * CTransitionQueue with a CRubberEffect lasting DialogPopSeconds. CloseDialogAtOnce bypasses the
 * queue and destroys the dialog directly.
 */
#include "screens/DialogRules.h"

#include "game/transitions/RubberEffect.h"
#include "game/transitions/TransitionQueue.h"

void PlaceDialog(Core::UI::CScreenBase& dialog, int layerStep) {
    dialog.SetPosition(ScreenCentreX, ScreenCentreY);
    Core::THolder<Core::UI::CScreenBase> owner = dialog.GetOwnerScreen();
    // E.g. owner layer 200 with ConfirmLayerStep gives 15200.
    dialog.SetLayer((owner ? owner->GetLayer() : 0) + layerStep);
}

void PopInDialog(Core::THolder<Core::UI::CScreenBase> opener, Core::THolder<Core::UI::CScreenBase> dialog,
                 bool hideShown) {
    // A top-level dialog knows its opener, so that its close after the
    // opener's goes unanswered.
    if (dialog && opener && !dialog->GetOwnerScreen()) dialog->SetOpenerScreen(opener);
    CTransitionQueue::Instance().SwitchTo(std::move(opener), std::move(dialog),
                                          CRubberEffect::Create(false, true, DialogPopSeconds, true), false,
                                          hideShown);
}

void PopOutDialog(Core::THolder<Core::UI::CScreenBase> dialog) {
    Core::THolder<Core::UI::CScreenBase> owner = dialog->GetOwnerScreen();
    // The transition runs from the dialog back to its owner, with the effect reversed.
    CTransitionQueue::Instance().SwitchTo(std::move(dialog), std::move(owner),
                                          CRubberEffect::Create(true, false, DialogPopSeconds, true), true, false);
}

void CloseDialogAtOnce(Core::UI::CDialogScreen<Core::UI::DialogResult>& dialog, Core::UI::DialogResult result) {
    Core::THolder<Core::UI::CScreenBase> self(&dialog);
    // The result is set before Destroy so that handlers of the destroy event can read it.
    dialog.SetResult(result);
    dialog.Destroy();
}
