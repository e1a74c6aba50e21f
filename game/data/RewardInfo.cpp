/*
 * Reads and writes a reward record in one fixed order. Kind comes last, so every field is read
 * whatever the kind.
 */
#include "game/data/RewardInfo.h"

void CRewardInfo::Read(InStream in) {
    in->ReadString(Item);
    FirstCount = in->ReadInt32();
    SecondCount = in->ReadInt32();
    Amount = in->ReadInt32();
    in->ReadString(SecondName);
    // Kind is read after the fields it selects between, and only the caller decides which of them
    // apply.
    Kind = in->ReadInt32();
}

void CRewardInfo::Write(OutStream out) const {
    out->WriteString(Item);
    out->WriteInt32(FirstCount);
    out->WriteInt32(SecondCount);
    out->WriteInt32(Amount);
    out->WriteString(SecondName);
    out->WriteInt32(Kind);
}
