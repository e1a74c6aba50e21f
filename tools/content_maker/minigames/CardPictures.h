#pragma once
// The card puzzle's pictures: every face shows its rank and suit in two
// corners and large in the middle (suits 1 spades, 2 hearts, 3 clubs,
// 4 diamonds, hearts and diamonds red; ranks 11 to 14 jack, queen, king,
// ace), the back a blue lattice with a dark middle for the deck's count.

#include <string>

#include "GlyphPainter.h"
#include "PicturePainter.h"

namespace ContentMaker {

// The corner mark of a card: "10", "Q", "A" and so on; "" outside 2 to 14.
std::string CardRankMark(int rank);
// The suit's sign in UTF-8; "" outside 1 to 4.
std::string CardSuitSign(int suit);

RgbaImage PaintCardPicture(const std::string& path, int width, int height, GlyphPainter& painter);

}  // namespace ContentMaker
