/*
 * Reads and writes one trophy level as three 32-bit integers and a bool, in the same order both
 * ways.
 */
#include "game/data/TrophyLevel.h"

void CTrophyLevel::Read(InStream in) {
    Threshold = in->ReadInt32();
    Trophy = in->ReadInt32();
    Reward = in->ReadInt32();
    Flag = in->ReadBool();
}

void CTrophyLevel::Write(OutStream out) const {
    out->WriteInt32(Threshold);
    out->WriteInt32(Trophy);
    out->WriteInt32(Reward);
    out->WriteBool(Flag);
}
