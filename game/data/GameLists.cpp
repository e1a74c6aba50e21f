/*
 * Serializes location lists and mini-game entries field by field, Read mirroring Write's order,
 * and answers threshold lookups by a linear scan of LocationThresholds.
 */
#include "game/data/GameLists.h"

void CLocationThreshold::Read(InStream in) {
    Number = in->ReadInt32();
    in->ReadString(Location);
    Threshold = in->ReadInt32();
}

void CLocationThreshold::Write(OutStream out) const {
    out->WriteInt32(Number);
    out->WriteString(Location);
    out->WriteInt32(Threshold);
}

void CMiniGameInfo::Read(InStream in) {
    in->ReadString(Name);
    Index = in->ReadInt32();
}

void CMiniGameInfo::Write(OutStream out) const {
    out->WriteString(Name);
    out->WriteInt32(Index);
}

int32_t CGameLists::FindLocationThreshold(const std::string& location) const {
    // Exact, case-sensitive string match; a later duplicate location is never reached.
    for (const CLocationThreshold& entry : LocationThresholds)
        if (entry.Location == location) return entry.Threshold;
    // A missing location and one with threshold 0 both give 0.
    return 0;
}

void CGameLists::Read(InStream in) {
    // Order here is the file's: names, thresholds, mini-games, numbers.
    RecordIo::ReadTextList(in, LocationNames);
    RecordIo::ReadList(in, LocationThresholds);
    RecordIo::ReadList(in, MiniGameList);
    RecordIo::ReadInt32List(in, Numbers);
}

void CGameLists::Write(OutStream out) const {
    RecordIo::WriteTextList(out, LocationNames);
    RecordIo::WriteList(out, LocationThresholds);
    RecordIo::WriteList(out, MiniGameList);
    RecordIo::WriteInt32List(out, Numbers);
}
