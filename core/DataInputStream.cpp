/*
 * Opens a file by its game-style name and reads it whole, handing the bytes to the memory-stream
 * base through SetData.
 */
#include "core/DataInputStream.h"

#include <fstream>
#include <iterator>

#include "platform/DebugSink.h"
#include "platform/PathResolver.h"
#include "platform/WideString.h"

namespace Core {

THolder<IDataInputStream> CDataInputStream::Create() { return THolder<IDataInputStream>(new CDataInputStream()); }

bool CDataInputStream::Open(const std::wstring& name) {
    const std::string narrowName = Platform::WideToUtf8(name);
    // ClearData runs before any early return, so every failure below comes after it.
    ClearData(narrowName);
    auto path = Platform::ResolvePath(name);  // a miss is reported by the resolver
    if (!path) return false;
    std::error_code error;
    std::ifstream file;
    // A directory or other non-regular path is never opened and falls into the cannot-open report;
    // the error_code overload keeps the test from throwing.
    if (std::filesystem::is_regular_file(*path, error)) file.open(*path, std::ios::binary);
    if (!file.is_open()) {
        Platform::DebugOutput("Cannot open '" + narrowName + "' for reading.\n");
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Reaching the end of the file does not set badbit; only a read error does.
    if (file.bad()) {
        Platform::DebugOutput("Cannot read '" + narrowName + "'.\n");
        return false;
    }
    SetData(std::move(bytes), narrowName);
    return true;
}

}  // namespace Core
