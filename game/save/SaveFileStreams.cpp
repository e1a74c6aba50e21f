#include "game/save/SaveFileStreams.h"

#include <filesystem>
#include <fstream>
#include <iterator>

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
    m_endedEarly = false;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return false;
    std::ifstream file;
    if (std::filesystem::is_regular_file(path, error)) file.open(path, std::ios::binary);
    if (!file.is_open()) {
        Platform::DebugOutput("Cannot open '" + path + "' for reading.\n");
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        Platform::DebugOutput("Cannot read '" + path + "'.\n");
        return false;
    }
    SetData(std::move(bytes), path);
    return true;
}

int CSaveFileInputStream::Read(void* buffer, int count) {
    if (count > 0 && BytesLeft() < static_cast<std::uint64_t>(count)) m_endedEarly = true;
    return CMemoryInputStream::Read(buffer, count);
}
