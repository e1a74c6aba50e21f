/*
 * Streams a sliding-pieces level. Each piece is read as its scene name, number, shape list, then
 * start cell, target cell and size. The board is read as origin, size, flag, cell size, pieces and
 * reward. Each Write mirrors its Read.
 */
#include "game/data/minigames/SliderPuzzleLevelInfo.h"

void CSliderItemInfo::Read(InStream in) {
    in->ReadString(SceneName);
    UnusedNumber = in->ReadInt32();
    RecordIo::ReadInt32List(in, Shape);
    // The three pairs follow the shape list in this fixed order: start, target, size.
    StartCell.Read(in);
    TargetCell.Read(in);
    Size.Read(in);
}

void CSliderItemInfo::Write(OutStream out) const {
    out->WriteString(SceneName);
    out->WriteInt32(UnusedNumber);
    RecordIo::WriteInt32List(out, Shape);
    StartCell.Write(out);
    TargetCell.Write(out);
    Size.Write(out);
}

void CSliderPuzzleLevelInfo::Read(InStream in) {
    BoardOrigin.Read(in);
    BoardSize.Read(in);
    UnusedFlag = in->ReadBool();
    CellSize.Read(in);
    RecordIo::ReadList(in, Pieces);
    Reward.Read(in);
}

void CSliderPuzzleLevelInfo::Write(OutStream out) const {
    BoardOrigin.Write(out);
    BoardSize.Write(out);
    out->WriteBool(UnusedFlag);
    CellSize.Write(out);
    RecordIo::WriteList(out, Pieces);
    Reward.Write(out);
}
