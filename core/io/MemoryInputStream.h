#pragma once
// The reading cursor shared by the file and the resource stream: the data
// lies in memory, so every count can be checked against what remains.

#include <cstdint>
#include <string>
#include <vector>

#include "core/io/DataStream.h"

namespace Core {

class CMemoryInputStream : public IDataInputStream {
public:
    int Read(void* buffer, int count) override;
    int Skip(int count) override;

    // A read or skip has asked for more bytes than remained.
    bool EndMet() const { return m_endMet; }

protected:
    // Replaces the data; reading starts at its first byte.
    void SetData(std::vector<std::uint8_t> bytes, std::string sourceName);
    // Drops the data: every read gives zeros (a failed open).
    void ClearData(std::string sourceName);

    std::uint64_t BytesLeft() const override;
    std::string SourceName() const override { return m_sourceName; }

private:
    std::vector<std::uint8_t> m_data;
    std::size_t m_position = 0;
    bool m_endMet = false;  // a read has run past the end
    bool m_open = false;
    std::string m_sourceName;
};

}  // namespace Core
