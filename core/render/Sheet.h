#pragma once
// CSheet: one image file (or one blank image of a given size) as an engine
// texture, loaded on first use. The device keeps one sheet per file name and
// frees the texture of a picture file no screen draws any more (see
// `CDevice::ReleaseUndrawnSheets`); the next use loads it again.

#include <cstdint>
#include <string>

#include "core/tree/RefCount.h"
#include "platform/Engine.h"

namespace Core {

class CSheet : public CRefCount {
public:
    enum Mode { FromFile = 0, Blank = 1 };

    CSheet() = default;
    ~CSheet() override;

    void SetFileName(const std::string& name);
    void SetSize(int width, int height);
    void FreeTexture();
    // Loads or creates the texture on first use; 0 while the image cannot be
    // loaded. Marks the sheet as used in the current frame.
    Platform::Texture GetTexture();
    // The texture stays loaded for the sheet's life: for pixels changed in
    // memory, which the file cannot give back.
    void KeepTexture() { m_kept = true; }
    // The texture stays loaded while held (see `CTextureHold`).
    void Hold() { ++m_holds; }
    void LetGo() {
        if (m_holds > 0) --m_holds;
    }
    // Frees the texture of a picture file not used since frame `frame`
    // (blank sheets, kept and held ones stay); true when it did. The largest frame
    // number frees it whatever its last use.
    bool ReleaseIfUnusedSince(std::uint64_t frame);
    // The texture's alpha, one byte a texel in rows of the texture's width;
    // null while there is no texture. Kept by the engine once asked for.
    const std::uint8_t* GetAlphaMask();
    void Unlock();

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    const std::string& GetFileName() const { return m_fileName; }

private:
    bool LoadJpgFallback(Platform::IEngine& engine);
    void ApplyAlphaImage(Platform::IEngine& engine);
    void TakeSize(Platform::IEngine& engine);

    int m_width = 0;
    int m_height = 0;
    std::string m_fileName;
    Platform::Texture m_texture = 0;
    int m_mode = FromFile;
    bool m_kept = false;
    int m_holds = 0;
    std::uint64_t m_lastUse = 0;  // the device's frame number at the last use
};

}  // namespace Core
