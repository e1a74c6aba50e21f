/*
 * Carries the "Setting" file through memory. The output stream gathers all writes into a byte
 * vector for a later whole-file write, and the input stream loads the whole file at once and
 * serves reads from memory.
 */
#include "game/save/SaveFileStreams.h"

#include <filesystem>

#include "platform/ContentFile.h"
#include "platform/DebugSink.h"
#include "platform/WideString.h"

bool CByteOutputStream::Open(const std::wstring&) {
    m_bytes.clear();
    return true;
}

int CByteOutputStream::WriteZeros(int count) {
    if (count <= 0) return 0;
    m_bytes.insert(m_bytes.end(), static_cast<size_t>(count), 0);
    return count;
}

int CByteOutputStream::Write(const void* data, int count) {
    if (count <= 0) return 0;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + count);
    return count;
}

bool CSaveFileInputStream::Open(const std::wstring& path) { return OpenPath(Platform::WideToUtf8(path)); }

bool CSaveFileInputStream::OpenPath(const std::string& path) {
    ClearData(path);
    std::error_code exists;
    // A missing file returns false without a debug message; only an existing file that cannot be
    // read is reported.
    if (!std::filesystem::exists(path, exists)) return false;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!Platform::ReadWholeFile(path, bytes, error)) {
        Platform::DebugOutput("Cannot open '" + path + "' for reading: " + error + ".\n");
        return false;
    }
    SetData(std::move(bytes), path);
    return true;
}
