#pragma once
// The streams of the "Setting" file. The file lies in the user's save
// folder, not in the content tree, so it is opened by its real path. It is
// written into memory first and then replaced whole (AtomicFile.h), and read
// from memory with a note of whether the data ended early.

#include <cstdint>
#include <string>
#include <vector>

#include "core/io/DataStream.h"
#include "core/tree/Holder.h"
#include "core/io/MemoryInputStream.h"

class CByteOutputStream : public Core::IDataOutputStream {
public:
    static Core::THolder<CByteOutputStream> Create() { return Core::THolder<CByteOutputStream>(new CByteOutputStream); }

    bool Open(const std::wstring&) override;
    bool Close() override { return true; }
    int WriteZeros(int count) override;
    int Write(const void* data, int count) override;

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    CByteOutputStream() = default;
    std::vector<std::uint8_t> m_bytes;
};

class CSaveFileInputStream : public Core::CMemoryInputStream {
public:
    static Core::THolder<CSaveFileInputStream> Create() {
        return Core::THolder<CSaveFileInputStream>(new CSaveFileInputStream);
    }

    // Reads the whole file at that real path; false (reported) when it
    // exists but cannot be read, false silently when it does not exist.
    bool Open(const std::wstring& path) override;
    bool OpenPath(const std::string& path);
    // Reads bytes already taken from the file of that name.
    void OpenBytes(std::vector<std::uint8_t> bytes, const std::string& name) { SetData(std::move(bytes), name); }

    // A read asked for more bytes than remained.

private:
    CSaveFileInputStream() = default;
};
