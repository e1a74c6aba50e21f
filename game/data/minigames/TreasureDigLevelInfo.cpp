/*
 * Streams a treasure dig level: board size, jellyfish count, then the reward, in that order both
 * ways.
 */
#include "game/data/minigames/TreasureDigLevelInfo.h"

void CTreasureDigLevelInfo::Read(InStream in) {
    BoardSize.Read(in);
    Jellyfish = in->ReadInt32();
    Reward.Read(in);
}

void CTreasureDigLevelInfo::Write(OutStream out) const {
    BoardSize.Write(out);
    out->WriteInt32(Jellyfish);
    Reward.Write(out);
}
