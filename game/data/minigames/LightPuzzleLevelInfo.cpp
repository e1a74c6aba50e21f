/*
 * Reads and writes light puzzle levels. A board holds the end angle and position, a counted mirror
 * list, the ray direction and the start position, and a level is a board followed by its reward.
 */
#include "game/data/minigames/LightPuzzleLevelInfo.h"

// The end marker is read before the mirrors and the start comes last, so Write keeps that same
// order.
void CLightPuzzleBoardInfo::Read(InStream in) {
    RecordIo::ReadFloat(in, EndAngle);
    EndPosition.Read(in);
    // Mirrors are ranges read with the default one-byte minimum per element in the count check.
    RecordIo::ReadList(in, Mirrors);
    RayDirection.Read(in);
    StartPosition.Read(in);
}

void CLightPuzzleBoardInfo::Write(OutStream out) const {
    RecordIo::WriteFloat(out, EndAngle);
    EndPosition.Write(out);
    RecordIo::WriteList(out, Mirrors);
    RayDirection.Write(out);
    StartPosition.Write(out);
}

void CLightPuzzleLevelInfo::Read(InStream in) {
    Board.Read(in);
    Reward.Read(in);
}

void CLightPuzzleLevelInfo::Write(OutStream out) const {
    Board.Write(out);
    Reward.Write(out);
}
