#pragma once
// The pipes game's own drag step for its pieces, in place of
// CDragable::UpdateDrag: a press on a piece starts its drag at once (no
// movement threshold, no carrying after a click) and the release ends it.
// As with UpdateDrag, the mouse must rest over the piece with the button up
// for one frame before a press on it counts. Called once per frame for each
// piece; it works on the piece's own drag state.

class CDragable;

void UpdatePipeDrag(CDragable& piece);
