/*
 * Prepares, once per process, what the harnesses read from: a per-process scratch folder that is
 * both content root and save location (in /dev/shm when writable, else the temp folder), a
 * silenced debug sink, and one headless engine shared by the device and the resource streams.
 * WriteContent then drops each input below that folder, so it needs Prepare first; before it runs,
 * Scratch is empty and paths fall back to the working folder. The As* and SplitAtZeros helpers
 * turn the raw pointer and size into owned strings and byte vectors.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/io/ResourceInputStream.h"
#include "core/render/Device.h"
#include "platform/DebugSink.h"
#include "platform/HeadlessEngine.h"
#include "platform/PathResolver.h"

namespace Fuzz {

namespace {

// A function-local static, so the path exists before any use and is still readable when the exit
// handler runs.
std::string& Scratch() {
    static std::string folder;
    return folder;
}

// The error_code overload keeps a failed removal at exit from throwing.
void RemoveScratch() {
    std::error_code ec;
    std::filesystem::remove_all(Scratch(), ec);
}

}  // namespace

void Prepare() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    // No sound device is wanted, and none may be opened by chance.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Every input is written to a file: memory-backed /dev/shm is several
    // times faster than a disk.
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
            ? std::filesystem::path("/dev/shm")
            : std::filesystem::temp_directory_path();
    // The process id keeps parallel fuzz workers out of each other's folders.
    const std::filesystem::path folder = base / ("vt-fuzz-" + std::to_string(::getpid()));
    // This clears leftovers of an earlier process with the same id; this overload throws on
    // failure, which stops set-up.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Scratch() = folder.string();
    std::atexit(RemoveScratch);
    // Saves go below the scratch folder too.
    ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    Platform::SetContentRoot(folder);
    Platform::SetDebugSink([](const std::string&) {});
    // Lives for the whole process, as the game's engine does.
    auto* engine = new Platform::HeadlessEngine;
    Core::CDevice::Instance().Init(engine);
    Core::CResourceInputStream::SetEngine(engine);
}

const std::string& ScratchFolder() { return Scratch(); }

void WriteContent(const std::string& relative, const std::string& bytes) {
    const std::filesystem::path path = std::filesystem::path(Scratch()) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string AsString(const std::uint8_t* data, std::size_t size) {
    // Empty input gives an empty string without reading data.
    return size ? std::string(reinterpret_cast<const char*>(data), size) : std::string();
}

std::vector<std::uint8_t> AsBytes(const std::uint8_t* data, std::size_t size) {
    return size ? std::vector<std::uint8_t>(data, data + size) : std::vector<std::uint8_t>();
}

// The last part takes the rest, zeros included. With 3 parts, "a\0b\0c\0d" gives "a", "b", "c\0d";
// "a" gives "a", "", ""; "a\0" gives "a", "", "".
std::vector<std::string> SplitAtZeros(const std::uint8_t* data, std::size_t size, std::size_t parts) {
    std::vector<std::string> out(parts);
    const std::string input = AsString(data, size);
    std::size_t start = 0;
    for (std::size_t p = 0; p < parts; ++p) {
        // The last part is never searched for a zero.
        const std::size_t zero = p + 1 < parts ? input.find('\0', start) : std::string::npos;
        if (zero == std::string::npos) {
            out[p] = input.substr(std::min(start, input.size()));
            break;
        }
        out[p] = input.substr(start, zero - start);
        start = zero + 1;
    }
    return out;
}

}  // namespace Fuzz
