#pragma once
// The writing half of the framework's binary encoding (see InputStream.h).
// Every typed writer is built on Write alone.

#include <cstdint>
#include <string>

namespace Core {

class COutputStream {
public:
    virtual ~COutputStream() = default;

    // Writes count bytes in one request; returns the count written, which
    // is less than count when the write failed.
    virtual int Write(const void* data, int count) = 0;

    void WriteByte(std::uint32_t value);
    void WriteBool(bool value);
    void WriteUInt16(std::uint16_t value);
    void WriteInt16(std::int16_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteInt32(std::int32_t value);
    // Seven bits per byte, least significant group first, top bit set when
    // more bytes follow.
    void WriteVarUInt(std::uint32_t value);
    // A variable-length byte count, then the bytes, no terminator.
    void WriteString(const std::string& text);
    // A variable-length count of 16-bit units, then each unit.
    void WriteWString(const std::wstring& text);
};

}  // namespace Core
