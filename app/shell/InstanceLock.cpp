/*
 * Keeps one copy of the game running through an advisory flock on a lock file. Acquire opens the
 * file and tries a non-blocking exclusive lock; m_fd holds the descriptor while the lock is held
 * and is -1 otherwise, and Release unlocks and closes it. Only a lock already held elsewhere makes
 * Acquire return false; any other failure is logged and returns true.
 */
#include "app/shell/InstanceLock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "game/profile/ProfileManager.h"
#include "platform/DebugSink.h"

std::string CInstanceLock::LockFilePath(const std::string& title) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    // The runtime folder is used only when it is an absolute path naming an existing directory;
    // the error_code form keeps is_directory from throwing.
    if (runtime && runtime[0] == '/' && std::filesystem::is_directory(runtime, error))
        return std::string(runtime) + "/" + title + ".lock";
    return CProfileManager::Instance().GetSaveFolder() + title + ".lock";
}

bool CInstanceLock::Acquire(const std::string& title) {
    // Acquiring again while holding the lock succeeds without reopening the file.
    if (m_fd >= 0) return true;
    const std::string path = LockFilePath(title);
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Platform::DebugOutput("The instance lock '" + path + "' cannot be opened (" + std::strerror(errno) +
                              "); the game starts without it.\n");
        return true;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        // The descriptor is closed whichever way flock failed, so no failed attempt keeps it open.
        close(fd);
        if (error == EWOULDBLOCK) return false;
        Platform::DebugOutput("The instance lock '" + path + "' cannot be taken (" + std::strerror(error) +
                              "); the game starts without it.\n");
        return true;
    }
    m_fd = fd;
    return true;
}

void CInstanceLock::Release() {
    if (m_fd < 0) return;
    flock(m_fd, LOCK_UN);
    close(m_fd);
    m_fd = -1;
}
