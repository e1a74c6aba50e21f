#include "game/effects/FramedAnimation.h"

#include "core/render/Device.h"
#include "game/data/GameData.h"
#include "platform/PathResolver.h"

CFramedAnimation::CFramedAnimation(const std::string& prefix) {
    // The series is learnt from the folder's listing, and each picture comes
    // from the device's cache once preloaded: creating an animation during
    // play decodes nothing and probes no missing file.
    for (int number = 1;; ++number) {
        const std::string name = prefix + std::to_string(number) + ".png";
        if (!Platform::IsListedContentFile(name)) break;
        auto texture = Core::CTextureResource::CreateFromFile(name, 0, 0, 0, 0, Core::CTextureResource::HitRect, 3, 3);
        Core::THolder<Core::CSheet> sheet = texture->GetSheet();
        // Made during play: the frames not showing stay loaded while it lives.
        m_holds.emplace_back(sheet);
        // A picture the engine cannot read ends the series as a missing one does.
        if (!sheet->GetTexture()) break;
        const auto width = static_cast<float>(sheet->GetWidth());
        const auto height = static_cast<float>(sheet->GetHeight());
        m_bounds = Core::Rect(0, 0, width, height);
        texture->SetRect(m_bounds);

        auto frame = Core::CSprite::Create(texture, 2, 0xFFFFFFFFu);
        frame->SetTransform(0, 0, width, height, 0, 1);
        frame->SetVisible(true);
        m_frames.push_back(frame);
        AddChild(frame);
    }
}

CFramedAnimation::~CFramedAnimation() = default;

Core::THolder<CFramedAnimation> CFramedAnimation::Create(const std::string& prefix) {
    return Core::THolder<CFramedAnimation>(new CFramedAnimation(prefix));
}

void CFramedAnimation::Update(const float& dt) {
    m_elapsed += dt;
    SetAlpha(1);
    if (m_frameTime <= m_elapsed) {
        m_elapsed = 0;
        ++m_currentFrame;
        if (m_currentFrame >= static_cast<int>(m_frames.size())) m_currentFrame = 0;
    }
    for (std::size_t i = 0; i < m_frames.size(); ++i) m_frames[i]->SetVisible(static_cast<int>(i) == m_currentFrame);
}

Core::Rect CFramedAnimation::GetBounds() { return m_bounds; }

bool CFramedAnimation::PictureExists(const std::string& name) {
    Platform::IEngine* engine = Core::CDevice::CurrentEngine();
    if (!engine) return false;
    Platform::Texture texture = engine->LoadTexture(name);
    if (!texture) return false;
    engine->FreeTexture(texture);
    return true;
}

void PreloadFramedAnimations() {
    for (const auto& entry : CGameData::Instance().RainbowFish) {
        CRainbowFishInfo record = entry.second;
        // Destroy breaks the links between the animation and its frames, so
        // the release frees it; the pictures stay in the device's cache.
        CFramedAnimation::Create(record.Animation)->Destroy();
    }
}
