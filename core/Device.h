#pragma once
// CDevice: the one object through which the framework draws. It keeps the
// engine, the screen size and the cache of sheets by file name, and
// remembers the texture address modes last set so that they change (and
// flush the engine's batch) only when a quad needs others.

#include <string>
#include <unordered_map>

#include "core/Holder.h"
#include "core/Sheet.h"
#include "platform/Engine.h"

namespace Core {

class CDevice {
public:
    static CDevice& Instance();
    // The engine given to Init, or null before Init and once the device is
    // gone; safe to call at any time, even during process exit.
    static Platform::IEngine* CurrentEngine();
    // Tests: shuts down and forgets the engine, back to the state before Init.
    static void ResetForTests();

    virtual ~CDevice();

    void Init(Platform::IEngine* engine);
    void Shutdown();
    Platform::IEngine* GetEngine() const { return CurrentEngine(); }

    int GetScreenWidth() const { return m_screenWidth; }
    int GetScreenHeight() const { return m_screenHeight; }

    // The shared sheet of an image file (names compare exactly).
    THolder<CSheet> GetSheet(const std::string& fileName);
    // A new blank sheet, not cached.
    THolder<CSheet> CreateSheet(int width, int height);
    // A new blank sheet cached under `name`, replacing what was there.
    THolder<CSheet> CreateNamedSheet(int width, int height, const std::string& name);

    // Sets the engine's address modes where they differ from the last ones
    // set, flushing the engine's queued quads first.
    void ApplyTextureAddress(int modeU, int modeV);
    int GetLastAddressU() const { return m_lastAddressU; }
    int GetLastAddressV() const { return m_lastAddressV; }
    void ResetTextureAddress() { m_lastAddressU = m_lastAddressV = 0; }

private:
    CDevice() = default;
    CDevice(const CDevice&) = delete;
    CDevice& operator=(const CDevice&) = delete;

    void FlushEngineBatch();
    void ReadScreenSize();

    int m_screenWidth = 0;
    int m_screenHeight = 0;
    int m_lastAddressU = 0;
    int m_lastAddressV = 0;
    std::unordered_map<std::string, THolder<CSheet>> m_sheets;
};

}  // namespace Core
