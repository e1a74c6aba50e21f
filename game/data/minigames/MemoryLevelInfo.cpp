/*
 * Reads and writes a memory level: the counted card layout, then the reward.
 */
#include "game/data/minigames/MemoryLevelInfo.h"

void CMemoryLevelInfo::Read(InStream in) {
    RecordIo::ReadInt32List(in, Layout);
    Reward.Read(in);
}

void CMemoryLevelInfo::Write(OutStream out) const {
    RecordIo::WriteInt32List(out, Layout);
    Reward.Write(out);
}
