#pragma once
// The smallest text a player must read, as drawn in the 1024 x 768 window:
// the height of a line of it (its font's glyph cell times the label's
// drawn scale, at the label's full size). It is the size of the smallest
// caption of the level's HUD, the items counter (Boris_11, 14 pixels a
// line, at 0.8): every text a player must read is drawn at least this tall.

namespace ContentMaker {

constexpr float LegibleLineHeight = 11;

}  // namespace ContentMaker
