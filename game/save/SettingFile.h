#pragma once
// One "Setting" file as bytes and as saved data: the format number, the
// rebuild mark, then the saved data. Reading tells a whole file from a
// missing or damaged one and keeps what a damaged one held up to the damage.

#include <cstdint>
#include <string>
#include <vector>

#include "game/save/SaveData.h"

struct SettingRead {
    enum Outcome { Missing, Whole, Damaged } outcome = Missing;
    // Why a damaged file is damaged, in a few words.
    std::string reason;
    // The format was right and the saved data read, whole or up to the
    // damage: the player records before it, without the one it cut; past
    // it every value reads as 0, false or empty. The current player is one
    // it holds whenever it holds a named one.
    bool dataRead = false;
    bool rebuild = false;
    CSaveData data;
    // The file's bytes, when it could be read at all.
    bool bytesRead = false;
    std::vector<std::uint8_t> bytes;
};

SettingRead ReadSetting(const std::string& path, std::int32_t expectedVersion);

std::vector<std::uint8_t> SettingBytes(const CSaveData& data, bool rebuild, std::int32_t version);
