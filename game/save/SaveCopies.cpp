/*
 * Keeps copies beside a save file using hard links where the file system allows them and byte
 * copies otherwise, so the file keeps its own name while a copy is made. Each step that changes
 * the folder reports itself to the save-step probe. The last good copy is built under a temporary
 * name and renamed over '.bak'. Damaged files take the first free numbered '.damaged' name, and
 * the newest lookup walks that same numbering.
 */
#include "game/save/SaveCopies.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "game/save/AtomicFile.h"
#include "game/save/SaveStepProbe.h"
#include "platform/ContentFile.h"

namespace {

std::string Reason(const std::string& what, const std::string& path) {
    return "cannot " + what + " '" + path + "': " + std::strerror(errno);
}

bool Exists(const std::string& path) {
    std::error_code error;
    // symlink_status is used so that a dangling link still counts as present and its name is not
    // reused.
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat first {}, second {};
    return ::lstat(a.c_str(), &first) == 0 && ::lstat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// "<path>.damaged", then "<path>.damaged.1", ...
std::string DamagedName(const std::string& path, int number) {
    return path + ".damaged" + (number == 0 ? "" : "." + std::to_string(number));
}

}  // namespace

bool KeepPreviousCopy(const std::string& path, std::string& error) {
    if (!Exists(path)) return true;
    const std::string copy = path + ".bak";
    // The link is made under this temporary name and then renamed over the copy, so '.bak' names
    // either the old copy or the new one.
    const std::string temporary = copy + ".tmp";
    ::unlink(temporary.c_str());
    // A save killed before its last rename leaves the copy a second link of
    // the file; renaming a link over another link of the same file does
    // nothing, which would leave the temporary behind.
    if (SameFile(path, copy) && ::unlink(copy.c_str()) == 0) SaveStepDone("remove " + copy);
    if (::link(path.c_str(), temporary.c_str()) == 0) {
        SaveStepDone("link " + path + " as " + temporary);
        if (std::rename(temporary.c_str(), copy.c_str()) == 0) {
            SaveStepDone("rename " + temporary + " to " + copy);
            return true;
        }
        error = Reason("replace", copy);
        ::unlink(temporary.c_str());
        return false;
    }
    // File systems without hard links get a copy of the bytes.
    std::vector<std::uint8_t> bytes;
    if (!Platform::ReadWholeFile(path, bytes, error)) {
        error = "cannot read '" + path + "': " + error;
        return false;
    }
    return WriteFileAtomically(copy, bytes, error);
}

std::string KeepDamagedCopy(const std::string& path, const std::vector<std::uint8_t>* bytes, std::string& error) {
    std::string target = DamagedName(path, 0);
    // With '.damaged' and '.damaged.1' present, the loop ends at '.damaged.2'. A name already
    // linked to this same file ends the search with that name.
    for (int number = 1; Exists(target); ++number) {
        if (SameFile(path, target)) return target;
        target = DamagedName(path, number);
    }
    if (::link(path.c_str(), target.c_str()) == 0) {
        SaveStepDone("link " + path + " as " + target);
        return target;
    }
    const std::string linkError = Reason("keep a link of", path);
    if (!bytes) {
        error = linkError;
        return "";
    }
    if (!WriteFileAtomically(target, *bytes, error)) return "";
    return target;
}

std::string NewestDamagedCopy(const std::string& path) {
    std::string newest;
    // This stops at the first gap: with only '.damaged' and '.damaged.2' present, it gives
    // '.damaged'.
    for (int number = 0; Exists(DamagedName(path, number)); ++number) newest = DamagedName(path, number);
    return newest;
}

void RemoveLeftoverTemporaries(const std::string& path) {
    for (const std::string& temporary : {path + ".tmp", path + ".bak.tmp"})
        if (::unlink(temporary.c_str()) == 0) SaveStepDone("remove " + temporary);
}
