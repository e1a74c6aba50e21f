/*
 * Reads and writes a launched-object record in one fixed field order shared by both methods. The
 * three ranges read and write themselves, and the floats go through RecordIo.
 */
#include "game/data/RainbowFishInfo.h"

void CRainbowFishInfo::Read(InStream in) {
    in->ReadString(Animation);
    // Interval, Scale and FlightTime use RecordIo's raw four-byte float encoding rather than a
    // typed stream call.
    RecordIo::ReadFloat(in, Interval);
    End.Read(in);
    Layer = in->ReadInt32();
    in->ReadString(Name);
    Count = in->ReadInt32();
    Spread.Read(in);
    RecordIo::ReadFloat(in, Scale);
    RecordIo::ReadFloat(in, FlightTime);
    Start.Read(in);
}

void CRainbowFishInfo::Write(OutStream out) const {
    out->WriteString(Animation);
    RecordIo::WriteFloat(out, Interval);
    End.Write(out);
    out->WriteInt32(Layer);
    out->WriteString(Name);
    out->WriteInt32(Count);
    Spread.Write(out);
    RecordIo::WriteFloat(out, Scale);
    RecordIo::WriteFloat(out, FlightTime);
    Start.Write(out);
}
