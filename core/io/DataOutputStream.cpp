/*
 * Writes binary files through C stdio with one failure flag per opened file. The first failing
 * step is reported once with the file's name, and after that writes do nothing. Close flushes,
 * syncs and closes in that order, and returns the flag as its result.
 */
#include "core/io/DataOutputStream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/DebugSink.h"
#include "platform/PathResolver.h"
#include "platform/WideString.h"

namespace Core {

THolder<IDataOutputStream> CDataOutputStream::Create() {
    return THolder<IDataOutputStream>(new CDataOutputStream());
}

CDataOutputStream::~CDataOutputStream() {
    if (m_file) Close();
}

void CDataOutputStream::Fail(const std::string& what) {
    // Only the first failure is reported; the file is incomplete after it.
    if (!m_failed) Platform::DebugOutput("Cannot " + what + " '" + m_name + "': " + std::strerror(errno) + ".\n");
    m_failed = true;
}

bool CDataOutputStream::Open(const std::wstring& name) {
    // A stream reused for another name closes the previous file first; the result of that Close is
    // dropped.
    if (m_file) Close();
    m_name = Platform::WideToUtf8(name);
    m_failed = false;
    const auto path = Platform::PathForWriting(m_name);
    if (path.empty()) {
        Platform::DebugOutput("Cannot open for writing '" + m_name + "': it lies outside the content folder.\n");
        m_failed = true;
        return false;
    }
    m_file = std::fopen(path.c_str(), "wb");
    if (!m_file) {
        Fail("open for writing");
        return false;
    }
    return true;
}

bool CDataOutputStream::Close() {
    if (!m_file) {
        m_failed = true;
        return false;
    }
    std::FILE* file = m_file;
    // Cleared before flushing, so later writes return 0 and the destructor does not close the file
    // a second time.
    m_file = nullptr;
    // Flushed and synced before closing, so a closed file is complete on disk.
    if (std::fflush(file) != 0) Fail("write");
    // Devices that cannot sync (EINVAL) have nothing to make durable.
    if (!m_failed && ::fsync(::fileno(file)) != 0 && errno != EINVAL) Fail("sync");
    // fclose runs even after a failed flush or sync, so the handle is released in every case.
    if (std::fclose(file) != 0) Fail("close");
    return !m_failed;
}

int CDataOutputStream::Write(const void* data, int count) {
    if (count <= 0 || !m_file || m_failed) return 0;
    std::size_t written = std::fwrite(data, 1, static_cast<std::size_t>(count), m_file);
    if (written != static_cast<std::size_t>(count)) Fail("write");
    return static_cast<int>(written);
}

int CDataOutputStream::WriteZeros(int count) {
    static const std::uint8_t zeros[256] = {};
    int total = 0;
    while (total < count) {
        // Zeros go out in chunks of at most 256 bytes: a count of 600 writes 256, 256 and 88. A
        // short chunk stops the loop, and the bytes written so far are returned.
        int chunk = std::min(count - total, static_cast<int>(sizeof(zeros)));
        int written = Write(zeros, chunk);
        total += written;
        if (written != chunk) break;
    }
    return total;
}

}  // namespace Core
