/*
 * Encodes each typed value into bytes, low byte first, and passes them to the single virtual
 * Write. Wider writers are built from narrower ones, so a 32-bit value becomes four one-byte
 * writes.
 */
#include "core/io/OutputStream.h"

namespace Core {

void COutputStream::WriteByte(std::uint32_t value) {
    std::uint8_t byte = static_cast<std::uint8_t>(value & 0xFF);
    Write(&byte, 1);
}

void COutputStream::WriteBool(bool value) { WriteByte(value ? 1 : 0); }

void COutputStream::WriteUInt16(std::uint16_t value) {
    WriteByte(value);
    WriteByte(value >> 8);
}

void COutputStream::WriteInt16(std::int16_t value) { WriteUInt16(static_cast<std::uint16_t>(value)); }

void COutputStream::WriteUInt32(std::uint32_t value) {
    WriteUInt16(static_cast<std::uint16_t>(value & 0xFFFF));
    WriteUInt16(static_cast<std::uint16_t>(value >> 16));
}

void COutputStream::WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }

void COutputStream::WriteVarUInt(std::uint32_t value) {
    int shift = 0;
    // 300 becomes 0xAC then 0x02. The shift stops at 28, so no value takes more than five bytes.
    while (shift + 7 < 32 && (value >> (shift + 7)) != 0) {
        WriteByte(((value >> shift) & 0x7F) | 0x80);
        shift += 7;
    }
    WriteByte((value >> shift) & 0x7F);
}

void COutputStream::WriteString(const std::string& text) {
    WriteVarUInt(static_cast<std::uint32_t>(text.size()));
    if (!text.empty()) Write(text.data(), static_cast<int>(text.size()));
}

void COutputStream::WriteWString(const std::wstring& text) {
    WriteVarUInt(static_cast<std::uint32_t>(text.size()));
    // Each wchar_t is written as its low 16 bits.
    for (wchar_t unit : text) WriteUInt16(static_cast<std::uint16_t>(unit));
}

}  // namespace Core
