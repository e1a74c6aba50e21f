/*
 * Streams a sudoku level: the digit list comes before the cell mask it belongs to, then the
 * reward.
 */
#include "game/data/minigames/SudokuLevelInfo.h"

void CSudokuLevelInfo::Read(InStream in) {
    RecordIo::ReadInt32List(in, GivenDigits);
    RecordIo::ReadInt32List(in, GivenCells);
    Reward.Read(in);
}

void CSudokuLevelInfo::Write(OutStream out) const {
    RecordIo::WriteInt32List(out, GivenDigits);
    RecordIo::WriteInt32List(out, GivenCells);
    Reward.Write(out);
}
