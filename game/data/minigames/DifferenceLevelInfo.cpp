/*
 * Reads and writes a level consisting of a single reward record.
 */
#include "game/data/minigames/DifferenceLevelInfo.h"

void CDifferenceLevelInfo::Read(InStream in) {
    Reward.Read(in);
}

void CDifferenceLevelInfo::Write(OutStream out) const {
    Reward.Write(out);
}
