/*
 * Reads and writes gear levels. Each gear is four fields, and a level is a counted gear list, a
 * counted pin list and then its reward.
 */
#include "game/data/minigames/Gears2LevelInfo.h"

void CGearItemInfo::Read(InStream in) {
    Mount = in->ReadInt32();
    Variant = in->ReadInt32();
    Position.Read(in);
    Size = in->ReadInt32();
}

void CGearItemInfo::Write(OutStream out) const {
    out->WriteInt32(Mount);
    out->WriteInt32(Variant);
    Position.Write(out);
    out->WriteInt32(Size);
}

// Gears are read before pins, so the pin count is only reached after every gear record has been
// read.
void CGears2LevelInfo::Read(InStream in) {
    RecordIo::ReadList(in, Gears);
    RecordIo::ReadList(in, Pins);
    Reward.Read(in);
}

void CGears2LevelInfo::Write(OutStream out) const {
    RecordIo::WriteList(out, Gears);
    RecordIo::WriteList(out, Pins);
    Reward.Write(out);
}
