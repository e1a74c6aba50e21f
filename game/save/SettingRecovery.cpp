#include "game/save/SettingRecovery.h"

#include <unistd.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "game/save/AtomicFile.h"
#include "game/save/SaveCopies.h"
#include "game/save/SaveStepProbe.h"

namespace {

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// A file the game may go on from, and how the notice names it.
struct Source {
    std::string path;
    SettingRead read;
};

// Keeps the damaged file aside and tells where, or why not, in both texts.
std::string KeepAsideAndTell(const Source& damaged, std::string& notice, std::string& reason) {
    std::string error;
    const std::string keptAs =
        KeepDamagedCopy(damaged.path, damaged.read.bytesRead ? &damaged.read.bytes : nullptr, error);
    if (keptAs.empty()) {
        notice += "It could not be kept aside (" + error + ").\n";
        reason += "; it cannot be kept aside (" + error + ")";
    } else {
        notice += "It is kept as\n'" + keptAs + "'.\n";
        reason += "; it is kept as '" + keptAs + "'";
    }
    return keptAs;
}

}  // namespace

SettingRecovery RecoverSetting(const std::string& path, SettingRead setting, std::int32_t version) {
    const std::string copyPath = path + ".bak", writtenPath = path + ".tmp";
    const bool missing = setting.outcome == SettingRead::Missing;
    Source damaged{path, std::move(setting)};
    // A write-back cut short between taking the damaged file away and putting
    // the recovered one in its place left the damaged file aside and the
    // temporary file: the temporary when whole, else the damaged file, holds
    // what that recovery promised.
    const bool writeCut = missing && Exists(writtenPath);
    Source copy{copyPath, ReadSetting(copyPath, version)};
    Source written{writtenPath, writeCut ? ReadSetting(writtenPath, version) : SettingRead()};
    const std::string newestAside = writeCut ? NewestDamagedCopy(path) : std::string();
    Source aside{newestAside, newestAside.empty() ? SettingRead() : ReadSetting(newestAside, version)};

    SettingRecovery recovery;
    if (missing && copy.read.outcome == SettingRead::Missing && written.read.outcome != SettingRead::Whole &&
        !aside.read.dataRead)
        return recovery;
    recovery.recovered = true;

    std::string& notice = recovery.notice;
    std::string& reason = recovery.reason;
    notice = "The saved game\n'" + path + "'\n";
    std::string keptAs;
    if (missing) {
        notice += "is missing.\n";
        reason = "missing";
    } else {
        notice += "is damaged (" + damaged.read.reason + ").\n";
        reason = damaged.read.reason;
        keptAs = KeepAsideAndTell(damaged, notice, reason);
    }

    // A damaged last copy is kept aside too, before a save replaces it.
    if (copy.read.outcome == SettingRead::Damaged) {
        notice += "Its last copy\n'" + copyPath + "'\nis damaged (" + copy.read.reason + ").\n";
        reason += "; its last copy '" + copyPath + "' is damaged (" + copy.read.reason + ")";
        KeepAsideAndTell(copy, notice, reason);
    }

    Source* taken = nullptr;
    if (written.read.outcome == SettingRead::Whole) {
        notice += "The game goes on from the save that was being written\n'" + writtenPath + "'.";
        reason += "; the game goes on from the save that was being written '" + writtenPath + "'";
        taken = &written;
    } else if (copy.read.outcome == SettingRead::Whole) {
        notice += "The game goes on from the last good copy\n'" + copyPath + "'.";
        reason += "; the game goes on from the last good copy '" + copyPath + "'";
        taken = &copy;
    } else if (damaged.read.dataRead) {
        notice += "There is no good copy; the game goes on from what could be read of it.";
        reason += "; there is no good copy, and the game goes on from what could be read of it";
        taken = &damaged;
    } else if (aside.read.dataRead) {
        notice += "There is no good copy; the game goes on from what could be read of\n'" + aside.path + "'.";
        reason += "; there is no good copy, and the game goes on from what could be read of '" + aside.path + "'";
        taken = &aside;
    } else if (copy.read.dataRead) {
        notice += "The game goes on from what could be read of the last copy.";
        reason += "; the game goes on from what could be read of the last copy";
        taken = &copy;
    } else {
        notice += "There is no good copy; the game starts anew.";
        reason += "; there is no good copy, and the game starts anew";
    }

    // A damaged file is never written over before it is kept aside: it would
    // be the only copy of itself.
    recovery.damagedInPlace = !missing;
    if (taken) recovery.read = taken->read;
    if (!missing && keptAs.empty()) return recovery;
    if (!taken) {
        // Kept aside, it gives way: the folder holds no save, as the game starts anew.
        if (!missing && ::unlink(path.c_str()) == 0) {
            SaveStepDone("remove " + path);
            recovery.damagedInPlace = false;
        }
        return recovery;
    }
    // A whole copy goes back as it is; a save that was being written is put
    // in place itself, so that no step empties it first.
    std::string error;
    bool restored = false;
    if (taken == &written)
        restored = MoveFileIntoPlace(writtenPath, path, error);
    else if (taken->read.outcome == SettingRead::Whole)
        restored = WriteFileAtomically(path, taken->read.bytes, error);
    else
        restored = WriteFileAtomically(path, SettingBytes(taken->read.data, taken->read.rebuild, version), error);
    if (restored) {
        recovery.damagedInPlace = false;
    } else {
        notice += "\nIt could not be written back (" + error + "); the next save writes it.";
        reason += "; it cannot be written back (" + error + ")";
    }
    return recovery;
}
