#pragma once
// The binary input file stream. Files are found through the path resolver
// (game-style names, any letter case) and read whole when opened.

#include "core/Holder.h"
#include "core/MemoryInputStream.h"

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
