/*
 * Read and Write walk the fields in one order, loop, random sounds, location, delay; changing one
 * means changing both.
 */
#include "game/data/AmbienceInfo.h"

void CAmbienceInfo::Read(InStream in) {
    in->ReadString(Loop);
    RecordIo::ReadTextList(in, RandomSounds);
    in->ReadString(Location);
    Delay = in->ReadInt32();
}

void CAmbienceInfo::Write(OutStream out) const {
    out->WriteString(Loop);
    RecordIo::WriteTextList(out, RandomSounds);
    out->WriteString(Location);
    out->WriteInt32(Delay);
}
