/*
 * Reads and writes a corner blocks level: net size, highest kind, then reward.
 */
#include "game/data/minigames/CornerBlocksLevelInfo.h"

void CCornerBlocksLevelInfo::Read(InStream in) {
    BoardSize.Read(in);
    HighestKind = in->ReadInt32();
    Reward.Read(in);
}

void CCornerBlocksLevelInfo::Write(OutStream out) const {
    BoardSize.Write(out);
    out->WriteInt32(HighestKind);
    Reward.Write(out);
}
