/*
 * Streams a piano level: first the int list, then the reward, in the same order both ways.
 */
#include "game/data/minigames/PianoMemoryLevelInfo.h"

void CPianoMemoryLevelInfo::Read(InStream in) {
    RecordIo::ReadInt32List(in, UnusedList);
    Reward.Read(in);
}

void CPianoMemoryLevelInfo::Write(OutStream out) const {
    RecordIo::WriteInt32List(out, UnusedList);
    Reward.Write(out);
}
