/*
 * Reads and writes the flag and both integers in the same order, each as it is.
 */
#include "game/data/OptionalRange.h"

void COptionalRange::Read(InStream in) {
    Flag = in->ReadBool();
    First = in->ReadInt32();
    Second = in->ReadInt32();
}

void COptionalRange::Write(OutStream out) const {
    out->WriteBool(Flag);
    out->WriteInt32(First);
    out->WriteInt32(Second);
}
