#pragma once
// The corner panel behind the menu button of the mansion, the rooms map and
// the puzzles gallery ("TopPanel.png"). On the gallery the first row of game
// buttons stands close under it, and a button grows while the mouse is over
// it: the panel ends above the highest of them at its full size, clear
// below, so no button lies over it. Read from the gallery's scene, built
// bare, once on the first call, which must come from the main thread.

namespace ContentMaker {

// The rows of the panel's picture, `height` pixels high, that the panel fills.
int CornerPanelRows(int height);

}  // namespace ContentMaker
