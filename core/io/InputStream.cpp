/*
 * Builds every typed reader from the single virtual Read, composing wider values from narrower
 * ones. Counts taken from the data are checked against the bytes left. The first impossible count
 * damages the stream and reports one line. After that, only zero counts pass, and both NoteDamage
 * and the reason form of MarkDamaged stay silent. ReportFault keeps the last line for GetFaultLine
 * even when the caller asked for quiet.
 */
#include "core/io/InputStream.h"

#include "platform/ContentPathName.h"
#include "platform/ContentReport.h"

namespace Core {

std::uint8_t CInputStream::ReadByte() {
    std::uint8_t value = 0;
    Read(&value, 1);
    return value;
}

bool CInputStream::ReadBool() { return ReadByte() != 0; }

std::uint16_t CInputStream::ReadUInt16() {
    std::uint8_t bytes[2] = {0, 0};
    Read(bytes, 2);
    // Little-endian: the bytes 0x34 0x12 give 0x1234.
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::uint32_t CInputStream::ReadUInt32() {
    std::uint32_t low = ReadUInt16();
    std::uint32_t high = ReadUInt16();
    return low | (high << 16);
}

std::int32_t CInputStream::ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }

std::uint32_t CInputStream::ReadVarUInt() {
    // For example, 0xAC 0x02: the first byte gives 0x2C and signals more, and the second adds 2
    // shifted by 7, which gives 300.
    std::uint8_t b = ReadByte();
    std::uint32_t result = b & 0x7F;
    int shift = 0;
    // Five bytes carry all 32 bits; anything longer is outside the format.
    while ((b & 0x80) && shift < 28) {
        shift += 7;
        b = ReadByte();
        result |= static_cast<std::uint32_t>(b & 0x7F) << shift;
    }
    return result;
}

void CInputStream::ReadString(std::string& out) {
    out.clear();
    std::uint32_t n = ReadVarUInt();
    // A failed check leaves out empty and the stream damaged. n is used only after it fits, so
    // resize never asks for more bytes than remain.
    if (n == 0 || !CheckCount(n, 1)) return;
    out.resize(n, '\0');
    Read(out.data(), static_cast<int>(n));
}

void CInputStream::ReadWString(std::wstring& out) {
    out.clear();
    std::uint32_t n = ReadVarUInt();
    if (n == 0 || !CheckCount(n, 2)) return;
    out.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) out.push_back(static_cast<wchar_t>(ReadUInt16()));
}

std::uint32_t CInputStream::ReadCount(std::uint32_t minBytesPerElement) {
    std::uint32_t n = ReadUInt32();
    return CheckCount(n, minBytesPerElement) ? n : 0;
}

bool CInputStream::CheckCount(std::uint64_t count, std::uint64_t minBytesPerElement) {
    // After damage, only a zero count passes, so no second report is made.
    if (m_damaged) return count == 0;
    if (minBytesPerElement == 0) minBytesPerElement = 1;
    std::uint64_t left = BytesLeft();
    // Counts are at most 32 bits, so the product cannot overflow 64 bits
    // unless the element size is absurd; divide to stay safe either way.
    if (count <= left / minBytesPerElement) return true;
    MarkDamaged(count, minBytesPerElement, left);
    return false;
}

void CInputStream::MarkDamaged(std::uint64_t count, std::uint64_t needed, std::uint64_t left) {
    m_damaged = true;
    ReportFault("Damaged data in '" + Platform::NormaliseContentPath(SourceName()) + "': a count of " +
                std::to_string(count) + " needs " + std::to_string(needed) + " byte(s) per element but only " +
                std::to_string(left) + " byte(s) remain.");
}

void CInputStream::MarkDamaged(const std::string& reason) {
    if (m_damaged) return;
    m_damaged = true;
    ReportFault("Damaged data in '" + Platform::NormaliseContentPath(SourceName()) + "': " + reason + ".");
}

void CInputStream::NoteDamage(const std::string& reason) {
    if (m_damaged) return;
    ReportFault("Damaged data in '" + Platform::NormaliseContentPath(SourceName()) + "': " + reason + ".");
}

void CInputStream::ReportFault(const std::string& line) {
    m_faultLine = line;
    // Named once per file, on the debug sink and in the engine's log alike.
    if (!m_quiet) Platform::ReportContentLine(SourceName(), line);
}

}  // namespace Core
