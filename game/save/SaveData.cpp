#include "game/save/SaveData.h"

#include "core/io/MemoryInputStream.h"

namespace {

// A read has run past the data, or a count in it proved impossible: what
// was read since holds zeros and empty strings in place of the file's own.
bool RanPastTheData(const InStream& in) {
    if (in->IsDamaged()) return true;
    const auto memory = Core::HolderDynamicCast<Core::CMemoryInputStream>(in);
    return memory && memory->EndMet();
}

}  // namespace

void CNamedFloat::Read(InStream in) {
    in->ReadString(Name);
    RecordIo::ReadFloat(in, Value);
}

void CNamedFloat::Write(OutStream out) const {
    out->WriteString(Name);
    RecordIo::WriteFloat(out, Value);
}

CPlayerProfile& CSaveData::FindOrAddPlayer(const std::wstring& name) {
    auto found = Players.find(name);
    if (found != Players.end()) return found->second;
    CPlayerProfile& player = Players[name];
    player.Name = name;
    player.ExtendIndexedLists();
    return player;
}

void CSaveData::KeepANamedCurrentPlayer() {
    if (!CurrentPlayerName.empty() && Players.count(CurrentPlayerName)) return;
    const std::wstring* first = nullptr;
    for (const auto& entry : Players)
        if (!entry.first.empty() && (!first || entry.first < *first)) first = &entry.first;
    if (first) CurrentPlayerName = *first;
}

void CSaveData::Read(InStream in) {
    RecordIo::ReadList(in, NamedValues, 5);
    RecordIo::ReadInt32List(in, IntValues);
    Players.clear();
    // A player record takes far more than this; the bound only has to be safe.
    constexpr uint32_t kMinPlayerBytes = 64;
    for (uint32_t n = in->ReadCount(kMinPlayerBytes), i = 0; i < n; ++i) {
        CPlayerProfile player;
        player.Read(in);
        // A record cut before its end is left out whole: its name and every
        // member after the cut would read as nothing, and it would stand as
        // a player without a name. The whole records before it stay.
        if (RanPastTheData(in)) break;
        Players[player.Name] = player;
    }
    in->ReadWString(CurrentPlayerName);
    ReservedInt = in->ReadInt32();
}

void CSaveData::Write(OutStream out) const {
    RecordIo::WriteList(out, NamedValues);
    RecordIo::WriteInt32List(out, IntValues);
    RecordIo::WriteCount(out, Players.size());
    for (const auto& entry : Players) entry.second.Write(out);
    out->WriteWString(CurrentPlayerName);
    out->WriteInt32(ReservedInt);
}
