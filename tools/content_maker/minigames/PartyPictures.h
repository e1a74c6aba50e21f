#pragma once
// The party puzzle's pictures, painted from its levels and chip codes
// (levels/BoardPuzzleLevels.h): each chip shows the colour of each of its
// four edges, which is what the rule compares (the wild chip a star); each
// level's picture is a table with a seat at every slot of its board, where
// the party core lays the slots out; the board around it is a frame.

#include <string>

#include "PicturePainter.h"

namespace ContentMaker {

// The chip pictures in the order of the chip kinds 0 to 4, transcribed from
// the party scenes (anims/minigames2/Party.scene); a tools test holds them.
inline constexpr const char* PartyChipPictures[] = {"whiteChip", "black", "blackwhiteChip", "whiteblackChip",
                                                    "wildChip"};
// The slots' pitch, as the party core lays them out.
inline constexpr float PartySeatPitch = 96;

RgbaImage PaintPartyPicture(const std::string& path, int width, int height);

}  // namespace ContentMaker
