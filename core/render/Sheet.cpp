#include "core/render/Sheet.h"

#include <algorithm>
#include <cctype>

#include "core/render/Device.h"
#include "platform/ContentReport.h"

namespace Core {

namespace {

// The name with its last four characters (the extension) replaced.
std::string WithEnding(const std::string& name, const char* ending) {
    return name.substr(0, name.size() >= 4 ? name.size() - 4 : 0) + ending;
}

// Content names resolve in any letter case, so the ending is compared so too.
bool EndsWithJpg(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ending = name.substr(name.size() - 4);
    std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
    return ending == ".jpg";
}

}  // namespace

CSheet::~CSheet() { FreeTexture(); }

void CSheet::SetFileName(const std::string& name) {
    FreeTexture();
    m_fileName = name;
    m_mode = FromFile;
}

void CSheet::SetSize(int width, int height) {
    FreeTexture();
    m_width = width;
    m_height = height;
    m_mode = Blank;
}

void CSheet::FreeTexture() {
    if (!m_texture) return;
    // At process exit the engine may already be gone; the device then forgets it.
    if (Platform::IEngine* engine = CDevice::CurrentEngine()) engine->FreeTexture(m_texture);
    m_texture = 0;
}

void CSheet::TakeSize(Platform::IEngine& engine) {
    m_height = engine.GetTextureHeight(m_texture);
    m_width = engine.GetTextureWidth(m_texture);
}

bool CSheet::ReleaseIfUnusedSince(std::uint64_t frame) {
    if (!m_texture || m_mode != FromFile || m_kept || m_holds > 0 || m_lastUse >= frame) return false;
    FreeTexture();
    return true;
}

Platform::Texture CSheet::GetTexture() {
    m_lastUse = CDevice::FrameNumber();
    if (m_texture) return m_texture;
    Platform::IEngine* engine = CDevice::CurrentEngine();
    if (!engine) return 0;
    if (m_mode == Blank) {
        m_texture = engine->CreateTexture(m_width, m_height);
        return m_texture;
    }
    m_texture = engine->LoadTexture(m_fileName);
    if (m_texture) {
        TakeSize(*engine);
    } else if (!LoadJpgFallback(*engine)) {
        // Tried again at every use, named once (the reporter keeps count);
        // a file that is there but cannot be taken has been named by the loader.
        Platform::ReportContentFile(m_fileName, "the file is missing");
        return 0;
    }
    if (m_texture && m_fileName.find(".jpg") != std::string::npos) ApplyAlphaImage(*engine);
    if (m_texture) CDevice::Instance().NoteSheetLoaded(*this);
    return m_texture;
}

bool CSheet::LoadJpgFallback(Platform::IEngine& engine) {
    if (EndsWithJpg(m_fileName)) return false;  // that file has just failed
    Platform::Texture texture = engine.LoadTexture(WithEnding(m_fileName, ".jpg"));
    if (!texture) return false;
    m_texture = texture;
    TakeSize(engine);
    ApplyAlphaImage(engine);
    return true;
}

void CSheet::ApplyAlphaImage(Platform::IEngine& engine) {
    // A JPEG carries its transparency in the green channel of a companion "_.jpg".
    Platform::Texture alpha = engine.LoadTexture(WithEnding(m_fileName, "_.jpg"));
    if (!alpha) return;
    int w = std::min(m_width, engine.GetTextureWidth(alpha));
    int h = std::min(m_height, engine.GetTextureHeight(alpha));
    if (w > 0 && h > 0) {
        std::uint32_t* pixels = engine.LockTexture(m_texture, false, 0, 0, w, h);
        const std::uint32_t* mask = engine.LockTexture(alpha, true, 0, 0, w, h);
        if (pixels && mask) {
            for (int i = 0; i < w * h; ++i)
                pixels[i] = (pixels[i] & 0x00FFFFFFu) | ((mask[i] & 0x0000FF00u) << 16);
        }
        if (pixels) engine.UnlockTexture(m_texture);
        if (mask) engine.UnlockTexture(alpha);
    }
    engine.FreeTexture(alpha);
}

const std::uint8_t* CSheet::GetAlphaMask() {
    Platform::Texture texture = GetTexture();
    Platform::IEngine* engine = CDevice::CurrentEngine();
    if (!texture || !engine) return nullptr;
    return engine->GetTextureAlpha(texture);
}

void CSheet::Unlock() {
    Platform::IEngine* engine = CDevice::CurrentEngine();
    if (m_texture && engine) engine->UnlockTexture(m_texture);
}

}  // namespace Core
