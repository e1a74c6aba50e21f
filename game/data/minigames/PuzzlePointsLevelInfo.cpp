/*
 * Streams a points level. Each point is read as its link list and then its position. The level is
 * read as the point list and then the reward.
 */
#include "game/data/minigames/PuzzlePointsLevelInfo.h"

void CPuzzlePointInfo::Read(InStream in) {
    RecordIo::ReadInt32List(in, Links);
    Position.Read(in);
}

void CPuzzlePointInfo::Write(OutStream out) const {
    RecordIo::WriteInt32List(out, Links);
    Position.Write(out);
}

void CPuzzlePointsLevelInfo::Read(InStream in) {
    // The Links indices are stored exactly as read, with no check against the number of points.
    RecordIo::ReadList(in, Points);
    Reward.Read(in);
}

void CPuzzlePointsLevelInfo::Write(OutStream out) const {
    RecordIo::WriteList(out, Points);
    Reward.Write(out);
}
