/*
 * Reads and writes the fifteen game data members in one fixed order, using templates that turn the
 * file's keyed lists into string maps. Some maps take their key from a field of each record;
 * others store the key after the record. Read and Write must list the members in the same order,
 * since nothing in the stream marks where one ends.
 */
#include "game/data/GameData.h"

namespace {

// A map whose key is a field of the record: a later duplicate replaces an earlier one.
template <class Value, class KeyOf>
void ReadMap(const InStream& in, std::unordered_map<std::string, Value>& map, KeyOf keyOf) {
    map.clear();
    for (uint32_t n = in->ReadCount(), i = 0; i < n; ++i) {
        Value value;
        value.Read(in);
        // Two records with the same key leave only the later one, so the map may hold fewer
        // entries than the count read.
        map[keyOf(value)] = value;
    }
}

// A map whose key follows each record in the file.
template <class Value>
void ReadMapKeyAfter(const InStream& in, std::unordered_map<std::string, Value>& map) {
    map.clear();
    for (uint32_t n = in->ReadCount(), i = 0; i < n; ++i) {
        Value value;
        value.Read(in);
        std::string key;
        in->ReadString(key);
        map[key] = value;
    }
}

template <class Value>
void WriteMap(const OutStream& out, const std::unordered_map<std::string, Value>& map) {
    // Only values are written, since the reader derives each key from the record again; entries
    // come in the map's iteration order, so two writes of equal data may differ byte for byte.
    RecordIo::WriteCount(out, map.size());
    for (const auto& entry : map) entry.second.Write(out);
}

template <class Value>
void WriteMapKeyAfter(const OutStream& out, const std::unordered_map<std::string, Value>& map) {
    RecordIo::WriteCount(out, map.size());
    for (const auto& [key, value] : map) {
        value.Write(out);
        out->WriteString(key);
    }
}

}  // namespace

// A function-local static, built on the first call.
CGameData& CGameData::Instance() {
    static CGameData data;
    return data;
}

void CGameData::Read(InStream in) {
    ReadMapKeyAfter(in, Expressions);
    ReadMap(in, DeformAnimations, [](const CDeformAnimInfo& v) { return v.Name; });
    RecordIo::ReadList(in, TextRecords);
    RecordIo::ReadList(in, Transitions);
    ReadMap(in, FlyPaths, [](const CFlyPathInfo& v) { return v.Name; });
    ReadMap(in, RainbowFish, [](const CRainbowFishInfo& v) { return v.Name; });
    Gameplay.Read(in);
    RecordIo::ReadList(in, UpgradeItems);
    ReadMapKeyAfter(in, LevelRewards);
    Lists.Read(in);
    MiniGameTables.Read(in);
    RecordIo::ReadList(in, Quests);
    ReadMap(in, Ambience, [](const CAmbienceInfo& v) { return v.Location; });
    RecordIo::ReadList(in, TrophyLevels);
    SaveData.Read(in);
}

void CGameData::Write(OutStream out) const {
    WriteMapKeyAfter(out, Expressions);
    WriteMap(out, DeformAnimations);
    RecordIo::WriteList(out, TextRecords);
    RecordIo::WriteList(out, Transitions);
    WriteMap(out, FlyPaths);
    WriteMap(out, RainbowFish);
    Gameplay.Write(out);
    RecordIo::WriteList(out, UpgradeItems);
    WriteMapKeyAfter(out, LevelRewards);
    Lists.Write(out);
    MiniGameTables.Write(out);
    RecordIo::WriteList(out, Quests);
    WriteMap(out, Ambience);
    RecordIo::WriteList(out, TrophyLevels);
    SaveData.Write(out);
}
