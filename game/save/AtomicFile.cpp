/*
 * Replaces a file whole through POSIX calls. The bytes go to path + ".tmp", which is written in
 * full, synced, closed and renamed over the target; the folder is then synced so the rename lasts.
 * MoveFileIntoPlace runs only the sync and rename for a file written earlier. Each finished step
 * is reported by name to SaveStepDone.
 */
#include "game/save/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "game/save/SaveStepProbe.h"

namespace {

std::string Reason(const std::string& what, const std::string& path) {
    // errno is read here, so Reason must be called right after the failing call, before anything
    // else can change it.
    return "cannot " + what + " '" + path + "': " + std::strerror(errno);
}

// For example, "saves/p.dat" gives "saves", "p.dat" gives "." and "/p.dat" gives "/".
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    size_t done = 0;
    // write may take fewer bytes than asked or be interrupted, so the rest is retried until all
    // bytes are written.
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// Devices that cannot sync (EINVAL) have nothing to make durable.
bool Synced(int fd) { return ::fsync(fd) == 0 || errno == EINVAL; }

// Renames `from` over `path` and makes the rename durable by syncing the folder.
bool Replace(const std::string& from, const std::string& path, std::string& error) {
    if (std::rename(from.c_str(), path.c_str()) != 0) {
        error = Reason("replace", path);
        return false;
    }
    SaveStepDone("rename " + from + " to " + path);
    // A failure to open or sync the folder is ignored; the rename has already happened, so the
    // result stays true.
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    // One fixed name: a temporary left by a killed save is simply reused.
    const std::string temporary = path + ".tmp";
    // O_TRUNC empties a temporary that was left behind before it is reused.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = Reason("create", temporary);
        return false;
    }
    SaveStepDone("create " + temporary);
    bool ok = WriteAll(fd, bytes);
    if (!ok) error = Reason("write", temporary);
    if (ok && !Synced(fd)) {
        error = Reason("sync", temporary);
        ok = false;
    }
    // The descriptor is closed even after a failed write or sync, and an earlier reason is not
    // overwritten.
    if (::close(fd) != 0 && ok) {
        error = Reason("close", temporary);
        ok = false;
    }
    if (ok) SaveStepDone("write " + temporary);
    if (ok && !Replace(temporary, path, error)) ok = false;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool MoveFileIntoPlace(const std::string& from, const std::string& path, std::string& error) {
    const int fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason("open", from);
        return false;
    }
    const bool synced = Synced(fd);
    if (!synced) error = Reason("sync", from);
    ::close(fd);
    return synced && Replace(from, path, error);
}
