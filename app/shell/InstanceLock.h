#pragma once
// CInstanceLock: one copy of the game at a time. The first copy takes an
// exclusive lock on a file named after the window title ("Vantorelle.lock")
// in the user's runtime folder ($XDG_RUNTIME_DIR), else in the save folder,
// and keeps it until it releases it or the process ends; a second copy
// finds the lock taken. The system drops the lock of a process that dies,
// so a crash never keeps the game from starting again.

#include <string>

class CInstanceLock {
public:
    CInstanceLock() = default;
    ~CInstanceLock() { Release(); }
    CInstanceLock(const CInstanceLock&) = delete;
    CInstanceLock& operator=(const CInstanceLock&) = delete;

    // The lock file of that title.
    static std::string LockFilePath(const std::string& title);

    // Takes the lock: false when another process (or another lock object)
    // holds it. A lock file that cannot be opened is reported and lets the
    // game start: it must not keep a player out.
    bool Acquire(const std::string& title);
    void Release();
    bool IsHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
