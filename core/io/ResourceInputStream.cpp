/*
 * Loads a named engine resource whole and hands it to the memory cursor. The engine used is the
 * one set through SetEngine, or the device's while none is set.
 */
#include "core/io/ResourceInputStream.h"

#include "core/render/Device.h"

#include "platform/Engine.h"
#include "platform/WideString.h"

namespace Core {

namespace {
Platform::IEngine* g_engine = nullptr;
}

void CResourceInputStream::SetEngine(Platform::IEngine* engine) { g_engine = engine; }

Platform::IEngine* CResourceInputStream::GetEngine() { return g_engine ? g_engine : CDevice::CurrentEngine(); }

THolder<IDataInputStream> CResourceInputStream::Create() {
    return THolder<IDataInputStream>(new CResourceInputStream());
}

bool CResourceInputStream::Open(const std::wstring& name) {
    const std::string narrowName = Platform::WideToUtf8(name);
    // Reset first: a failed load leaves an unopened stream with no fault line, since nothing here
    // calls ReportFault.
    ClearData(narrowName);
    std::vector<std::uint8_t> bytes;
    Platform::IEngine* engine = GetEngine();
    if (!engine || !engine->LoadResource(narrowName, bytes)) return false;
    SetData(std::move(bytes), narrowName);
    return true;
}

}  // namespace Core
