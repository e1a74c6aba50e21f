/*
 * Reads and writes a card puzzle level. Both rewards are read through CRewardInfo, then the target
 * score.
 */
#include "game/data/minigames/CardsPuzzleLevelInfo.h"

void CCardsPuzzleLevelInfo::Read(InStream in) {
    TargetReward.Read(in);
    BelowTargetReward.Read(in);
    // TargetScore follows both rewards in the stream.
    TargetScore = in->ReadInt32();
}

void CCardsPuzzleLevelInfo::Write(OutStream out) const {
    TargetReward.Write(out);
    BelowTargetReward.Write(out);
    out->WriteInt32(TargetScore);
}
