#include "core/Device.h"

namespace Core {

namespace {

// A plain pointer outlives every object at process exit, so sheets released
// late can still ask whether an engine is there.
Platform::IEngine* g_engine = nullptr;

}  // namespace

CDevice& CDevice::Instance() {
    static CDevice device;
    return device;
}

Platform::IEngine* CDevice::CurrentEngine() { return g_engine; }

void CDevice::ResetForTests() {
    CDevice& device = Instance();
    device.Shutdown();
    g_engine = nullptr;
    device.m_screenWidth = device.m_screenHeight = 0;
    device.m_lastAddressU = device.m_lastAddressV = 0;
}

CDevice::~CDevice() {
    // The engine is released before process exit: nothing here may call it.
    g_engine = nullptr;
    Shutdown();
}

void CDevice::Init(Platform::IEngine* engine) {
    g_engine = engine;
    ReadScreenSize();
}

void CDevice::ReadScreenSize() {
    if (!g_engine) return;
    m_screenWidth = g_engine->GetState(Platform::IntState::ScreenWidth);
    m_screenHeight = g_engine->GetState(Platform::IntState::ScreenHeight);
}

void CDevice::Shutdown() {
    for (auto& [name, sheet] : m_sheets) sheet->FreeTexture();
    m_sheets.clear();
}

THolder<CSheet> CDevice::GetSheet(const std::string& fileName) {
    auto it = m_sheets.find(fileName);
    if (it != m_sheets.end()) return it->second;
    THolder<CSheet> sheet(new CSheet);
    sheet->SetFileName(fileName);
    m_sheets.emplace(fileName, sheet);
    return sheet;
}

THolder<CSheet> CDevice::CreateSheet(int width, int height) {
    THolder<CSheet> sheet(new CSheet);
    sheet->SetSize(width, height);
    return sheet;
}

THolder<CSheet> CDevice::CreateNamedSheet(int width, int height, const std::string& name) {
    THolder<CSheet> sheet = CreateSheet(width, height);
    m_sheets[name] = sheet;
    return sheet;
}

void CDevice::FlushEngineBatch() {
    // Starting a batch draws what the engine has queued; the empty batch is then closed.
    int capacity = 0;
    g_engine->StartBatch(Platform::Primitive::Quads, 0, Platform::Blend::Alpha, Platform::Blend::ColorMul, capacity);
    g_engine->FinishBatch(0);
}

void CDevice::ApplyTextureAddress(int modeU, int modeV) {
    if (!g_engine) return;
    if (modeU != m_lastAddressU) {
        FlushEngineBatch();
        g_engine->SetTextureAddress(Platform::AddressAxis::U, modeU);
        m_lastAddressU = modeU;
    }
    if (modeV != m_lastAddressV) {
        FlushEngineBatch();
        g_engine->SetTextureAddress(Platform::AddressAxis::V, modeV);
        m_lastAddressV = modeV;
    }
}

}  // namespace Core
