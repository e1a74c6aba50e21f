/*
 * Reads and writes transition rules. A rule holds its filters, then two counted lists of clauses,
 * then an options block. Clauses and options each read and write themselves, so a rule's encoding
 * is the concatenation of theirs in field order.
 */
#include "game/data/TransitionInfo.h"

// A clause starts with its expression node, which reads itself, before the simple operator and
// value fields.
void CTransitionClause::Read(InStream in) {
    Node.Read(in);
    Operator = in->ReadInt32();
    in->ReadString(TextValue);
    ValueType = in->ReadInt32();
    VariableId = in->ReadInt32();
    // NumberValue is the only float here and uses the raw four-byte encoding.
    RecordIo::ReadFloat(in, NumberValue);
}

void CTransitionClause::Write(OutStream out) const {
    Node.Write(out);
    out->WriteInt32(Operator);
    out->WriteString(TextValue);
    out->WriteInt32(ValueType);
    out->WriteInt32(VariableId);
    RecordIo::WriteFloat(out, NumberValue);
}

// The three flags come first, each read as a bool, and then the text.
void CTransitionOptions::Read(InStream in) {
    First = in->ReadBool();
    Second = in->ReadBool();
    Third = in->ReadBool();
    in->ReadString(Text);
}

void CTransitionOptions::Write(OutStream out) const {
    out->WriteBool(First);
    out->WriteBool(Second);
    out->WriteBool(Third);
    out->WriteString(Text);
}

// Enabled sits between the integer filters, so inserting a field means changing both Read and
// Write at the same position.
void CTransitionInfo::Read(InStream in) {
    Trigger = in->ReadInt32();
    SecondFilter = in->ReadInt32();
    Number = in->ReadInt32();
    Enabled = in->ReadBool();
    StateFilter = in->ReadInt32();
    // Both clause lists use the default minimum of one byte per element when the count is checked,
    // and conditions always precede actions.
    RecordIo::ReadList(in, Conditions);
    RecordIo::ReadList(in, Actions);
    // Options and KeepFlag follow the two variable-length lists, so they can only be reached after
    // every clause has been read.
    Options.Read(in);
    KeepFlag = in->ReadInt32();
}

void CTransitionInfo::Write(OutStream out) const {
    out->WriteInt32(Trigger);
    out->WriteInt32(SecondFilter);
    out->WriteInt32(Number);
    out->WriteBool(Enabled);
    out->WriteInt32(StateFilter);
    RecordIo::WriteList(out, Conditions);
    RecordIo::WriteList(out, Actions);
    Options.Write(out);
    out->WriteInt32(KeepFlag);
}
