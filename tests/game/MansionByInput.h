#pragma once
// The mansion played by input: its map dragged until a control lies in
// view, clear of the HUD, and a bought item's catalog opened from its
// picture.

#include <optional>

#include "PlayDriver.h"
#include "core/UI/ControlBase.h"
#include "core/tree/Vector2.h"

namespace MansionByInput {

// Drags the map of the mansion on top until the control can be clicked; the
// point to click it at, or none when the map will not bring it into view.
std::optional<Core::Vector2> BringIntoView(PlayDriver& play, const Core::THolder<Core::UI::CControlBase>& control);

// Clicks the picture of a bought item; the catalog of its stages is open after.
void OpenCatalog(PlayDriver& play, int item);

}  // namespace MansionByInput
