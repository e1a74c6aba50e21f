#pragma once
// The upgrade items' designs: a design's icon in the catalog and its picture
// on the mansion's map share a colour of their own, so the player tells the
// three designs apart before buying and sees afterwards which one stands.

#include <optional>
#include <string>

#include "PicturePainter.h"

namespace ContentMaker {

// The colour of a design's icon ("Images/MainScreen/UpdateIcons/...", design
// n by the first digit of the file name) or of its stage picture
// ("Images/MainScreen/UpdateAnims/...", picture n + 1 shows design n; picture
// 1, the item before any purchase, gets a worn grey). Empty for any other path.
std::optional<Colour> DesignColour(const std::string& path);

}  // namespace ContentMaker
