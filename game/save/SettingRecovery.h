#pragma once
// Recovering a "Setting" that cannot be read whole, or a missing one that
// left copies behind ("Setting.bak", a "Setting.tmp" written whole, a
// damaged file kept aside while its write-back was cut short). The damaged
// file is kept aside under a second name first; then what the game goes on
// from replaces it atomically. At no step is the folder without a readable
// file holding what the last save or this recovery promised, so a kill at
// any step loses nothing: the next load finds the same.

#include <cstdint>
#include <string>

#include "game/save/SettingFile.h"

struct SettingRecovery {
    // False when there was nothing to recover (no file and no copy).
    bool recovered = false;
    // What the game goes on from; nothing read means it starts anew.
    SettingRead read;
    // For the player, each path on a line of its own so the lines stay
    // short; and the one report line's reason.
    std::string notice;
    std::string reason;
    // The damaged file is still "Setting" (it could not be kept aside or
    // written over): the next save must not make it the last good copy.
    bool damagedInPlace = false;
};

// `setting` is "Setting" at `path` as read, not whole.
SettingRecovery RecoverSetting(const std::string& path, SettingRead setting, std::int32_t version);
