/*
 * Reads and writes a text record: a wide-string text, then narrow names around a range and a
 * number.
 */
#include "game/data/TextRecord.h"

void CTextRecord::Read(InStream in) {
    in->ReadWString(Text);
    in->ReadString(Name);
    Pair.Read(in);
    Number = in->ReadInt32();
    in->ReadString(SecondName);
}

void CTextRecord::Write(OutStream out) const {
    out->WriteWString(Text);
    out->WriteString(Name);
    Pair.Write(out);
    out->WriteInt32(Number);
    out->WriteString(SecondName);
}
