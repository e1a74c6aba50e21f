/*
 * Reads and writes each element record of a player's progress member by member; each Write emits
 * the same members its Read takes, in the same order, so a record reads back field for field as it
 * was written.
 */
#include "game/save/PlayerRecords.h"

void CLevelResult::Read(InStream in) {
    Won = in->ReadBool();
    Kind = in->ReadInt32();
    RecordIo::ReadFloat(in, Money);
    // Key is read back into the record itself; the profile's LevelResults map files the result
    // under this key, so the two must agree.
    in->ReadString(Key);
    LevelNumber = in->ReadInt32();
    RecordIo::ReadFloat(in, ReservedFloat);
}

void CLevelResult::Write(OutStream out) const {
    out->WriteBool(Won);
    out->WriteInt32(Kind);
    RecordIo::WriteFloat(out, Money);
    out->WriteString(Key);
    out->WriteInt32(LevelNumber);
    RecordIo::WriteFloat(out, ReservedFloat);
}

void CQuestState::Read(InStream in) {
    OfferedAt = in->ReadInt32();
    Collected = in->ReadInt32();
    QuestIndex = in->ReadInt32();
    Status = in->ReadInt32();
    Required = in->ReadInt32();
}

void CQuestState::Write(OutStream out) const {
    out->WriteInt32(OfferedAt);
    out->WriteInt32(Collected);
    out->WriteInt32(QuestIndex);
    out->WriteInt32(Status);
    out->WriteInt32(Required);
}

void CInventoryItem::Read(InStream in) {
    // Inventory names are wide strings, unlike the narrow names of named integers and statistics,
    // so a different stream call reads them.
    in->ReadWString(Name);
    Value = in->ReadInt32();
}

void CInventoryItem::Write(OutStream out) const {
    out->WriteWString(Name);
    out->WriteInt32(Value);
}

void CNamedInt::Read(InStream in) {
    in->ReadString(Name);
    Value = in->ReadInt32();
}

void CNamedInt::Write(OutStream out) const {
    out->WriteString(Name);
    out->WriteInt32(Value);
}

void CStatValue::Read(InStream in) {
    in->ReadString(Name);
    RecordIo::ReadFloat(in, Value);
}

void CStatValue::Write(OutStream out) const {
    out->WriteString(Name);
    RecordIo::WriteFloat(out, Value);
}
