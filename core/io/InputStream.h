#pragma once
// The reading half of the framework's one binary encoding: little-endian,
// no header, no padding, no type information. Every typed reader is built
// on Read alone.
//
// Counts read from data (string lengths, container counts) are checked
// against the bytes that remain: a count that cannot fit marks the stream
// damaged, is reported once with the source's name, and from then on every
// read yields zeros and empty strings.

#include <cstdint>
#include <string>

namespace Core {

class CInputStream {
public:
    virtual ~CInputStream() = default;

    // Copies count bytes into buffer and returns count; bytes past the end
    // of the data (or of a damaged or unopened stream) come out as zero.
    virtual int Read(void* buffer, int count) = 0;

    std::uint8_t ReadByte();
    bool ReadBool();
    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    std::int32_t ReadInt32();
    // Seven bits per byte, least significant group first, top bit set when
    // more bytes follow; at most five bytes are taken.
    std::uint32_t ReadVarUInt();
    // A variable-length byte count, then the bytes. Replaces out.
    void ReadString(std::string& out);
    // A variable-length count of 16-bit units, then the units. Replaces out.
    void ReadWString(std::wstring& out);

    // A container's 32-bit element count, checked so that each element has
    // at least minBytesPerElement bytes left; a count that cannot fit
    // damages the stream and gives 0.
    std::uint32_t ReadCount(std::uint32_t minBytesPerElement = 1);
    // The same check for a count the caller has read itself; false (and the
    // stream damaged) when it cannot fit.
    bool CheckCount(std::uint64_t count, std::uint64_t minBytesPerElement = 1);

    // True once a count read from the data proved impossible.
    bool IsDamaged() const { return m_damaged; }
    // Marks the stream damaged for a fault its reader found (a structure
    // nested too deep), reported once with the source's name.
    void MarkDamaged(const std::string& reason);
    // Names a fault its reader got over (a record left out, a list cut to
    // the data there is), once with the source's name; the stream is not
    // damaged and reads on.
    void NoteDamage(const std::string& reason);

    // Bytes that remain to be read: for a reader that keeps the whole
    // records there are when a count runs past the data.
    std::uint64_t BytesRemaining() const { return m_damaged ? 0 : BytesLeft(); }

    // For a caller that shows the stream's fault itself (the start-up
    // error): the line is kept for it instead of reported.
    void KeepFaultsQuiet() { m_quiet = true; }
    // The line that named the last fault (a failed open, damage); empty while there is none.
    const std::string& GetFaultLine() const { return m_faultLine; }

protected:
    // Bytes that remain to be read.
    virtual std::uint64_t BytesLeft() const = 0;
    // The name reports give for the data (a file or resource name).
    virtual std::string SourceName() const = 0;
    // Forgets an earlier damage (a stream opened anew).
    void ClearDamage() {
        m_damaged = false;
        m_faultLine.clear();
    }
    // Names a fault of the source in one line: reported once, or kept for a quiet caller.
    void ReportFault(const std::string& line);

private:
    void MarkDamaged(std::uint64_t count, std::uint64_t needed, std::uint64_t left);

    bool m_damaged = false;
    bool m_quiet = false;
    std::string m_faultLine;
};

}  // namespace Core
