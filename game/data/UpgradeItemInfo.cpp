/*
 * Reads and writes an upgrade item: a wide-string name, its index and a raw four-byte float price.
 */
#include "game/data/UpgradeItemInfo.h"

void CUpgradeItemInfo::Read(InStream in) {
    in->ReadWString(Name);
    Index = in->ReadInt32();
    RecordIo::ReadFloat(in, Price);
}

void CUpgradeItemInfo::Write(OutStream out) const {
    out->WriteWString(Name);
    out->WriteInt32(Index);
    RecordIo::WriteFloat(out, Price);
}
