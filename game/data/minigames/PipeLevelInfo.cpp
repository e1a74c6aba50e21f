/*
 * Streams pipe levels, their slot records and their start and end markers. Each Write mirrors its
 * Read field by field. End is read third, but Start comes last, after the reward. The slot list
 * comes before the cell grid it belongs to.
 */
#include "game/data/minigames/PipeLevelInfo.h"

void CPipeMarkerInfo::Read(InStream in) {
    Cell.Read(in);
    RecordIo::ReadFloat(in, Angle);
}

void CPipeMarkerInfo::Write(OutStream out) const {
    Cell.Write(out);
    RecordIo::WriteFloat(out, Angle);
}

void CPipeSlotInfo::Read(InStream in) {
    in->ReadString(PieceName);
    // The pair is read and written unchanged, so that Orientation stays at its place in the
    // stream.
    UnusedPair.Read(in);
    Orientation = in->ReadInt32();
}

void CPipeSlotInfo::Write(OutStream out) const {
    out->WriteString(PieceName);
    UnusedPair.Write(out);
    out->WriteInt32(Orientation);
}

void CPipeLevelInfo::Read(InStream in) {
    BoardSize.Read(in);
    UnusedFlag = in->ReadBool();
    End.Read(in);
    RecordIo::ReadList(in, Slots);
    RecordIo::ReadInt32List(in, Cells);
    Reward.Read(in);
    // Start is the last field of the record, not the first.
    Start.Read(in);
}

void CPipeLevelInfo::Write(OutStream out) const {
    BoardSize.Write(out);
    out->WriteBool(UnusedFlag);
    End.Write(out);
    RecordIo::WriteList(out, Slots);
    RecordIo::WriteInt32List(out, Cells);
    Reward.Write(out);
    Start.Write(out);
}
