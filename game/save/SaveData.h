#pragma once
// The saved data: every player, the current player's name and three members
// that are only carried. The body of the "Setting" file and the last member
// of "gamedata.bin".

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/save/PlayerProfile.h"

struct CNamedFloat {
    std::string Name;
    float Value = 0;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CNamedFloat&) const = default;
};

class CSaveData {
public:
    std::vector<CNamedFloat> NamedValues;
    std::vector<int32_t> IntValues;
    std::unordered_map<std::wstring, CPlayerProfile> Players;  // keyed by the record's Name
    std::wstring CurrentPlayerName;
    int32_t ReservedInt = 0;

    // The player of that name, inserted when missing; an inserted record
    // carries the name, so a save and reload files it back under the name.
    CPlayerProfile& FindOrAddPlayer(const std::wstring& name);

    // A current name that names no record held (a file cut before the
    // name) gives way to the first named player, in the order the player
    // list shows; without a named player nothing changes.
    void KeepANamedCurrentPlayer();

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CSaveData&) const = default;
};
