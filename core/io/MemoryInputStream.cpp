/*
 * Holds a source's bytes in a vector with a read position. SetData and ClearData reset the
 * position, the end flag and the damage on each open. BytesLeft reports nothing for an unopened or
 * damaged stream, which is what makes reads yield zeros.
 */
#include "core/io/MemoryInputStream.h"

#include <algorithm>
#include <cstring>

namespace Core {

void CMemoryInputStream::SetData(std::vector<std::uint8_t> bytes, std::string sourceName) {
    m_data = std::move(bytes);
    m_position = 0;
    m_endMet = false;
    m_open = true;
    m_sourceName = std::move(sourceName);
    ClearDamage();
}

void CMemoryInputStream::ClearData(std::string sourceName) {
    m_data.clear();
    // Releases the old buffer's memory, not just its contents.
    m_data.shrink_to_fit();
    m_position = 0;
    m_endMet = false;
    m_open = false;
    m_sourceName = std::move(sourceName);
    ClearDamage();
}

std::uint64_t CMemoryInputStream::BytesLeft() const {
    if (!m_open || IsDamaged()) return 0;
    return m_data.size() - m_position;
}

int CMemoryInputStream::Read(void* buffer, int count) {
    if (count <= 0) return 0;
    auto* out = static_cast<std::uint8_t*>(buffer);
    std::size_t wanted = static_cast<std::size_t>(count);
    std::size_t got = static_cast<std::size_t>(std::min<std::uint64_t>(BytesLeft(), wanted));
    if (got) std::memcpy(out, m_data.data() + m_position, got);
    m_position += got;
    if (got < wanted) {
        std::memset(out + got, 0, wanted - got);
        m_endMet = true;
    }
    // The full count is returned even when part was zero-filled; only EndMet tells of a short
    // read.
    return count;
}

int CMemoryInputStream::Skip(int count) {
    if (!m_open || count <= 0 || m_endMet) return 0;
    const std::uint64_t left = BytesLeft();
    if (static_cast<std::uint64_t>(count) <= left) {
        m_position += static_cast<std::size_t>(count);
        return count;
    }
    // Like a byte-wise skip: the bytes that remained plus the one read that
    // met the end.
    m_position += static_cast<std::size_t>(left);
    m_endMet = true;
    // With 3 bytes left, Skip(5) moves 3 and returns 4.
    return static_cast<int>(left) + 1;
}

}  // namespace Core
