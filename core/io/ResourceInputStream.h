#pragma once
// The binary input stream over an engine resource: the engine loads the
// whole resource, the stream reads it from memory.

#include "core/tree/Holder.h"
#include "core/io/MemoryInputStream.h"

namespace Platform {
class IEngine;
}

namespace Core {

class CResourceInputStream : public CMemoryInputStream {
public:
    static THolder<IDataInputStream> Create();

    using IDataInputStream::Open;
    // False when no engine is set or the engine cannot load the name.
    bool Open(const std::wstring& name) override;

    // The engine resources are loaded through: the device's engine, unless
    // one is set here (tests that have no device).
    static void SetEngine(Platform::IEngine* engine);
    static Platform::IEngine* GetEngine();

protected:
    CResourceInputStream() = default;
};

}  // namespace Core
