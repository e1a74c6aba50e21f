/*
 * Streams a two-match level: the order count, then the reward.
 */
#include "game/data/minigames/TwoMachLevelInfo.h"

void CTwoMachLevelInfo::Read(InStream in) {
    Orders = in->ReadInt32();
    Reward.Read(in);
}

void CTwoMachLevelInfo::Write(OutStream out) const {
    out->WriteInt32(Orders);
    Reward.Write(out);
}
