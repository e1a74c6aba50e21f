/*
 * Opens named resources through one engine pointer kept for the whole process and set by
 * SetEngine. Open narrows the wide name, clears the stream's data under that name, and hands the
 * loaded bytes to SetData.
 */
#include "core/ResourceInputStream.h"

#include "core/TextConvert.h"
#include "platform/Engine.h"

namespace Core {

namespace {
Platform::IEngine* g_engine = nullptr;
}

void CResourceInputStream::SetEngine(Platform::IEngine* engine) { g_engine = engine; }

Platform::IEngine* CResourceInputStream::GetEngine() { return g_engine; }

THolder<IDataInputStream> CResourceInputStream::Create() {
    return THolder<IDataInputStream>(new CResourceInputStream());
}

bool CResourceInputStream::Open(const std::wstring& name) {
    const std::string narrowName = WideToNarrow(name);
    ClearData(narrowName);
    std::vector<std::uint8_t> bytes;
    // With no engine, or when loading fails, the stream stays cleared and Open returns false.
    if (!g_engine || !g_engine->LoadResource(narrowName, bytes)) return false;
    SetData(std::move(bytes), narrowName);
    return true;
}

}  // namespace Core
