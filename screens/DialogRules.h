#pragma once
// How the front end's dialogs stand and come and go. A dialog puts its
// origin on the window's centre and draws a fixed number of layers above
// its owner inside the owner's scene (at that number when it has no owner,
// in a scene of its own). It pops in over its opener and back out to its
// owner with the elastic effect; the opener stays open, disabled, while it
// is up.

#include "core/tree/Holder.h"
#include "core/UI/DialogScreen.h"
#include "core/UI/ScreenBase.h"
#include "platform/ScreenSize.h"

// Every screen stands on the window's centre.
using Platform::ScreenCentreX;
using Platform::ScreenCentreY;

// Layers above the owner: the confirmation over everything else, the
// message, lose and settings dialogs over their screen, the name dialog
// closer to the screen that asks for the name.
inline constexpr int ConfirmLayerStep = 15000;
inline constexpr int DialogLayerStep = 10000;
inline constexpr int NameDialogLayerStep = 1000;

inline constexpr float DialogPopSeconds = 0.6f;

// Centres the dialog and sets its layer to the owner's plus the step.
void PlaceDialog(Core::UI::CScreenBase& dialog, int layerStep);
// The dialog grows in over the opener, which is disabled until it closes.
// With hideShown the dialog stays invisible until its pop-in begins.
void PopInDialog(Core::THolder<Core::UI::CScreenBase> opener, Core::THolder<Core::UI::CScreenBase> dialog,
                 bool hideShown = false);
// The dialog shrinks away and is destroyed (which tells its opener); its
// owner is enabled again.
void PopOutDialog(Core::THolder<Core::UI::CScreenBase> dialog);
// Answers and closes the dialog at once, without an effect (the destroy
// event tells the opener in this call). The dialog is held until the call
// returns, since its opener may drop it when told.
void CloseDialogAtOnce(Core::UI::CDialogScreen<Core::UI::DialogResult>& dialog, Core::UI::DialogResult result);
