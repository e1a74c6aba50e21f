#include "game/transitions/FadeEffect.h"

#include <cstdint>

#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/render/TextureResource.h"
#include "core/tree/Scene.h"
#include "platform/ScreenSize.h"

namespace {

constexpr int CoverTextureSize = 2;
constexpr std::uint32_t OpaqueBlack = 0xFF000000u;
// Twice the game's plane: centred anywhere inside it, it covers it all.
constexpr float CoverWidth = 2 * Platform::ScreenWidth;
constexpr float CoverHeight = 2 * Platform::ScreenHeight;

}  // namespace

Core::THolder<CFadeEffect> CFadeEffect::Create() {
    Core::THolder<CFadeEffect> effect(new CFadeEffect);
    effect->Init();
    return effect;
}

void CFadeEffect::Init() {
    Core::THolder<Core::CTextureResource> texture = Core::CTextureResource::Create(
        CoverTextureSize, CoverTextureSize, Core::Rect(0, 0, CoverTextureSize, CoverTextureSize),
        Core::CTextureResource::HitRect);
    // Without an engine there are no pixels to fill; the cover is made all the same.
    if (std::uint32_t* pixels = texture->Lock(0)) {
        const int count = texture->GetWidth() * texture->GetHeight();
        for (int i = 0; i < count; ++i) pixels[i] = OpaqueBlack;
        texture->Unlock();
    }
    m_cover = Core::CSprite::Create(texture, 2, 0xFFFFFFFFu);
    m_cover->SetScale(CoverWidth, CoverHeight);
    m_cover->SetLayer(CoverLayer);
    m_cover->SetAlpha(0);
}

void CFadeEffect::Play(const Core::THolder<Core::UI::CScreenBase>& screen, float fromAlpha, float toAlpha,
                       Core::THolder<Core::CActionBase> whenDone) {
    // After Stop there is no cover: the phase still takes its time and ends.
    if (m_cover && screen) {
        m_cover->SetScene(screen->GetScene());
        m_cover->SetPosition(screen->GetPosition());
    }
    QueueAction(Core::CreateFadeAction(m_cover, PhaseSeconds, Core::MakeLineStrategy(fromAlpha, toAlpha), false));
    QueueAction(std::move(whenDone));
}

void CFadeEffect::PlayOut(Core::THolder<Core::UI::CScreenBase> screen) {
    Play(screen, 0, 1, MakeFireOutFinishedAction());
}

void CFadeEffect::PlayIn(Core::THolder<Core::UI::CScreenBase> screen) {
    Play(screen, 1, 0, MakeFireInFinishedAction());
}

void CFadeEffect::Stop() {
    if (m_cover) {
        Core::THolder<Core::CSprite> cover = m_cover;
        m_cover = nullptr;
        cover->Destroy();
    }
    CTransitionEffect::Stop();
}
