/*
 * Reads and writes a player profile as one fixed sequence of fields and gives bounded access to
 * its indexed lists. The stream carries no field names, so Write must mirror Read field for field.
 * Maps go out as a count followed by their entries, and keyed values carry their own key. Read
 * starts from a default profile and ends by padding the indexed lists, so a save with shorter
 * lists still gives the accessors their full length.
 */
#include "game/save/PlayerProfile.h"
#include "game/trophies/TrophyNumbers.h"

namespace {

// A map whose values carry their own key: only the values are written.
template <class Value>
void ReadKeyedValues(const InStream& in, std::unordered_map<std::string, Value>& map, uint32_t minBytes) {
    // Values are stored under their own Name, so two entries with the same name leave only the
    // later one.
    map.clear();
    uint32_t count = in->ReadCount(minBytes);
    for (uint32_t i = 0; i < count; ++i) {
        Value value;
        value.Read(in);
        map[value.Name] = value;
    }
}

template <class Value>
void WriteValues(const OutStream& out, const std::unordered_map<std::string, Value>& map) {
    // The order follows the unordered map and may differ between writes. Reading keys each value
    // by its Name, so the order does not matter.
    RecordIo::WriteCount(out, map.size());
    for (const auto& entry : map) entry.second.Write(out);
}

}  // namespace

CStatValue& CPlayerProfile::Statistic(const std::string& key) {
    // operator[] creates a missing entry, and its Name is set to the key so the value is written
    // and read back under the same key.
    CStatValue& entry = Statistics[key];
    entry.Name = key;
    return entry;
}

void CPlayerProfile::ExtendIndexedLists() {
    // Lists only grow: a save holding 3 trophy counters is padded with zeros up to Trophy::Count,
    // while a longer list is kept whole.
    if (TrophyCounters.size() < Trophy::Count) TrophyCounters.resize(Trophy::Count, 0);
    // operator[] creates the upgrade state list when the save had none.
    std::vector<int16_t>& states = UpgradeStates[kUpgradeStateList];
    if (states.size() < kUpgradeStateCount) states.resize(kUpgradeStateCount, 0);
}

int32_t* CPlayerProfile::TrophyCounter(int32_t trophy) {
    // A negative or past-the-end index gives nullptr.
    if (trophy < 0 || static_cast<size_t>(trophy) >= TrophyCounters.size()) return nullptr;
    return &TrophyCounters[static_cast<size_t>(trophy)];
}

int16_t* CPlayerProfile::UpgradeState(int32_t index) {
    // find is used rather than operator[], so the lookup never creates the list and gives nullptr
    // when the list is absent.
    auto list = UpgradeStates.find(kUpgradeStateList);
    if (list == UpgradeStates.end() || index < 0 || static_cast<size_t>(index) >= list->second.size())
        return nullptr;
    return &list->second[static_cast<size_t>(index)];
}

// Resetting first matters because several fields are filled by insertion into containers, which
// would otherwise keep entries from the profile's earlier contents.
void CPlayerProfile::Read(InStream in) {
    *this = CPlayerProfile();

    for (uint32_t n = in->ReadCount(8), i = 0; i < n; ++i) {
        // A key repeated in the stream replaces the earlier list, since assign overwrites it.
        std::vector<int16_t>& list = UpgradeStates[in->ReadInt32()];
        list.assign(in->ReadCount(2), 0);
        // States are stored as 16-bit values and read unsigned; the cast back restores the signed
        // states that Write wrote.
        for (int16_t& state : list) state = static_cast<int16_t>(in->ReadUInt16());
    }
    for (uint32_t n = in->ReadCount(18), i = 0; i < n; ++i) {
        CLevelResult result;
        result.Read(in);
        LevelResults[result.Key] = result;
    }
    RecordIo::ReadFloat(in, AmbientVolume);
    RecordIo::ReadList(in, QuestStates, 20);
    for (uint32_t n = in->ReadCount(4), i = 0; i < n; ++i) ShownHints.insert(in->ReadInt32());
    for (uint32_t n = in->ReadCount(8), i = 0; i < n; ++i) {
        std::vector<std::wstring>& list = FlagLists[in->ReadInt32()];
        list.assign(in->ReadCount(1), std::wstring());
        for (std::wstring& flag : list) in->ReadWString(flag);
    }
    LevelPlans.assign(in->ReadCount(4), {});
    for (auto& plan : LevelPlans) RecordIo::ReadTextList(in, plan);
    ReadKeyedValues(in, NamedInts, 5);
    for (uint32_t n = in->ReadCount(5), i = 0; i < n; ++i) {
        std::string& value = StringVariables[in->ReadInt32()];
        in->ReadString(value);
    }
    ReadKeyedValues(in, Statistics, 5);
    for (uint32_t n = in->ReadCount(8), i = 0; i < n; ++i) {
        float& value = NumericVariables[in->ReadInt32()];
        RecordIo::ReadFloat(in, value);
    }
    OfferQuestsPending = in->ReadBool();
    LastCatalogLevel = in->ReadInt32();
    CatalogFound = in->ReadBool();
    LevelsPlayed = in->ReadInt32();
    RegularLevelsCompleted = in->ReadInt32();
    // The raw bytes of CreatedTime are read, as many as its type holds, matching Write.
    in->Read(&CreatedTime, sizeof CreatedTime);
    in->ReadString(NextLevel);
    MiniGamePosition = in->ReadInt32();
    QuestGroup = in->ReadInt32();
    ReservedInt = in->ReadInt32();
    CustomCursor = in->ReadBool();
    ShowTutorial = in->ReadBool();
    FullScreen = in->ReadBool();
    OutroReached = in->ReadBool();
    LastDiamondLevel = in->ReadInt32();
    Gems = in->ReadInt32();
    LevelsWithoutHint = in->ReadInt32();
    RecordIo::ReadTextList(in, PlayedScenes);
    RecordIo::ReadList(in, Inventory, 5);
    RecordIo::ReadTextList(in, MiniGameLevels);
    RecordIo::ReadFloat(in, Money);
    RecordIo::ReadFloat(in, MusicVolume);
    in->ReadWString(Name);
    RecordIo::ReadTextList(in, OpenedRooms);
    LastRainbowFishLevel = in->ReadInt32();
    RelaxedMode = in->ReadBool();
    RecordIo::ReadFloat(in, SoundVolume);
    RecordIo::ReadInt32List(in, TrophyCounters);
    WideScreen = in->ReadBool();

    // Padding runs after reading, so a save written with fewer trophies or upgrade states still
    // has every index.
    ExtendIndexedLists();
}

void CPlayerProfile::Write(OutStream out) const {
    // Each write here pairs with the read at the same position in Read. Adding or moving a field
    // in one without the other shifts every later field.
    RecordIo::WriteCount(out, UpgradeStates.size());
    for (const auto& [key, list] : UpgradeStates) {
        out->WriteInt32(key);
        RecordIo::WriteCount(out, list.size());
        for (int16_t state : list) out->WriteInt16(state);
    }
    RecordIo::WriteCount(out, LevelResults.size());
    for (const auto& entry : LevelResults) entry.second.Write(out);
    RecordIo::WriteFloat(out, AmbientVolume);
    RecordIo::WriteList(out, QuestStates);
    RecordIo::WriteCount(out, ShownHints.size());
    for (int32_t hint : ShownHints) out->WriteInt32(hint);
    RecordIo::WriteCount(out, FlagLists.size());
    for (const auto& [key, list] : FlagLists) {
        out->WriteInt32(key);
        RecordIo::WriteCount(out, list.size());
        for (const std::wstring& flag : list) out->WriteWString(flag);
    }
    RecordIo::WriteCount(out, LevelPlans.size());
    for (const auto& plan : LevelPlans) RecordIo::WriteTextList(out, plan);
    WriteValues(out, NamedInts);
    RecordIo::WriteCount(out, StringVariables.size());
    for (const auto& [key, value] : StringVariables) {
        out->WriteInt32(key);
        out->WriteString(value);
    }
    WriteValues(out, Statistics);
    RecordIo::WriteCount(out, NumericVariables.size());
    for (const auto& [key, value] : NumericVariables) {
        out->WriteInt32(key);
        RecordIo::WriteFloat(out, value);
    }
    out->WriteBool(OfferQuestsPending);
    out->WriteInt32(LastCatalogLevel);
    out->WriteBool(CatalogFound);
    out->WriteInt32(LevelsPlayed);
    out->WriteInt32(RegularLevelsCompleted);
    out->Write(&CreatedTime, sizeof CreatedTime);
    out->WriteString(NextLevel);
    out->WriteInt32(MiniGamePosition);
    out->WriteInt32(QuestGroup);
    out->WriteInt32(ReservedInt);
    out->WriteBool(CustomCursor);
    out->WriteBool(ShowTutorial);
    out->WriteBool(FullScreen);
    out->WriteBool(OutroReached);
    out->WriteInt32(LastDiamondLevel);
    out->WriteInt32(Gems);
    out->WriteInt32(LevelsWithoutHint);
    RecordIo::WriteTextList(out, PlayedScenes);
    RecordIo::WriteList(out, Inventory);
    RecordIo::WriteTextList(out, MiniGameLevels);
    RecordIo::WriteFloat(out, Money);
    RecordIo::WriteFloat(out, MusicVolume);
    out->WriteWString(Name);
    RecordIo::WriteTextList(out, OpenedRooms);
    out->WriteInt32(LastRainbowFishLevel);
    out->WriteBool(RelaxedMode);
    RecordIo::WriteFloat(out, SoundVolume);
    RecordIo::WriteInt32List(out, TrophyCounters);
    out->WriteBool(WideScreen);
}
