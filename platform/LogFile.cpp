/*
 * Keeps one FILE handle: Open truncates the resolved path, and Write appends each line, adding a
 * newline when it is missing, then flushes.
 */
#include "platform/LogFile.h"

#include "platform/PathResolver.h"

namespace Platform {

LogFile::~LogFile() { Close(); }

bool LogFile::Open(const std::string& fileName) {
    // Closing first means that a failed reopen leaves no log open.
    Close();
    const auto path = PathForWriting(fileName);
    if (path.empty()) return false;  // outside the content folder
    m_file = std::fopen(path.c_str(), "w");
    return m_file != nullptr;
}

void LogFile::Close() {
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
}

void LogFile::Write(const std::string& line) {
    if (!m_file) return;
    std::fputs(line.c_str(), m_file);
    if (line.empty() || line.back() != '\n') std::fputc('\n', m_file);
    std::fflush(m_file);
}

}  // namespace Platform
