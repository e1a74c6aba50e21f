#pragma once
// The engine's log file ("Game.log"): one line per entry, appended and
// flushed at once so a crash loses nothing.

#include <cstdio>
#include <string>

namespace Platform {

class LogFile {
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Starts a new log at that path (below the content root); false when it cannot be written.
    bool Open(const std::string& fileName);
    void Close();
    bool IsOpen() const { return m_file != nullptr; }
    void Write(const std::string& line);

private:
    std::FILE* m_file = nullptr;
};

}  // namespace Platform
