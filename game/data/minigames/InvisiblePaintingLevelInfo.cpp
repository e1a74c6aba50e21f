/*
 * Reads and writes invisible painting levels. A grid is a counted list of cell values followed by
 * its rows and columns, and a level wraps one grid between a leading number and its reward.
 */
#include "game/data/minigames/InvisiblePaintingLevelInfo.h"

void CInvisiblePaintGridInfo::Read(InStream in) {
    // The cell count is stored apart from Rows and Columns, so nothing here ties the two together.
    RecordIo::ReadInt32List(in, Cells);
    Rows = in->ReadInt32();
    Columns = in->ReadInt32();
}

void CInvisiblePaintGridInfo::Write(OutStream out) const {
    RecordIo::WriteInt32List(out, Cells);
    out->WriteInt32(Rows);
    out->WriteInt32(Columns);
}

void CInvisiblePaintingLevelInfo::Read(InStream in) {
    // UnusedNumber is still read and written, which keeps the picture and reward at their stream
    // positions.
    UnusedNumber = in->ReadInt32();
    Picture.Read(in);
    Reward.Read(in);
}

void CInvisiblePaintingLevelInfo::Write(OutStream out) const {
    out->WriteInt32(UnusedNumber);
    Picture.Write(out);
    Reward.Write(out);
}
