/*
 * Reads and writes a jigsaw level: the two band widths, then the reward.
 */
#include "game/data/minigames/JigsawLevelInfo.h"

void CJigsawLevelInfo::Read(InStream in) {
    TopBottomBand = in->ReadInt32();
    SideBand = in->ReadInt32();
    Reward.Read(in);
}

void CJigsawLevelInfo::Write(OutStream out) const {
    out->WriteInt32(TopBottomBand);
    out->WriteInt32(SideBand);
    Reward.Write(out);
}
