/*
 * Streams a party puzzle level field by field, with each Write mirroring its Read. The byte layout
 * is just this field order: a level's cell list, board size, flag, chip list, start-area list and
 * reward. A change to one side must be made on the other.
 */
#include "game/data/minigames/PartyPuzzleLevelInfo.h"

void CPartyChipInfo::Read(InStream in) {
    Kind = in->ReadInt32();
}

void CPartyChipInfo::Write(OutStream out) const {
    out->WriteInt32(Kind);
}

// The stream order is Height, Width, Left, Top, which is not the usual left-top-width-height
// order.
void CPartyChipAreaInfo::Read(InStream in) {
    Height = in->ReadInt32();
    Width = in->ReadInt32();
    Left = in->ReadInt32();
    Top = in->ReadInt32();
}

void CPartyChipAreaInfo::Write(OutStream out) const {
    out->WriteInt32(Height);
    out->WriteInt32(Width);
    out->WriteInt32(Left);
    out->WriteInt32(Top);
}

void CPartyPuzzleLevelInfo::Read(InStream in) {
    RecordIo::ReadInt32List(in, Cells);
    BoardSize.Read(in);
    // The flag is read and kept so Write puts it back at the same place, which keeps the later
    // fields aligned.
    UnusedFlag = in->ReadBool();
    RecordIo::ReadList(in, Chips);
    RecordIo::ReadList(in, StartAreas);
    Reward.Read(in);
}

void CPartyPuzzleLevelInfo::Write(OutStream out) const {
    RecordIo::WriteInt32List(out, Cells);
    BoardSize.Write(out);
    out->WriteBool(UnusedFlag);
    RecordIo::WriteList(out, Chips);
    RecordIo::WriteList(out, StartAreas);
    Reward.Write(out);
}
