/*
 * Reads and writes one quest record field by field, and Write emits the fields in exactly the
 * order Read consumes them.
 */
#include "game/data/QuestInfo.h"

// The stream order is not the declaration order: Text5 comes first and Text2 precedes Text1, so a
// change to either method must be mirrored in the other.
void CQuestInfo::Read(InStream in) {
    in->ReadWString(Text5);
    Group = in->ReadInt32();
    Index = in->ReadInt32();
    in->ReadWString(Item);
    Required = in->ReadInt32();
    in->ReadWString(Text2);
    in->ReadWString(Text1);
    in->ReadWString(Text3);
    in->ReadWString(Reward);
}

void CQuestInfo::Write(OutStream out) const {
    out->WriteWString(Text5);
    out->WriteInt32(Group);
    out->WriteInt32(Index);
    out->WriteWString(Item);
    out->WriteInt32(Required);
    out->WriteWString(Text2);
    out->WriteWString(Text1);
    out->WriteWString(Text3);
    out->WriteWString(Reward);
}
