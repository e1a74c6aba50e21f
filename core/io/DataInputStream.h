#pragma once
// The binary input file stream. Files are found through the path resolver
// (game-style names, any letter case) and read whole when opened.

#include "core/tree/Holder.h"
#include "core/io/MemoryInputStream.h"

namespace Core {

class CDataInputStream : public CMemoryInputStream {
public:
    static THolder<IDataInputStream> Create();

    using IDataInputStream::Open;
    bool Open(const std::wstring& name) override;

protected:
    CDataInputStream() = default;
};

}  // namespace Core
