#include "core/render/Sprite.h"

#include <cstdint>

#include "core/render/Device.h"

namespace Core {

THolder<CSprite> CSprite::Create(THolder<CTextureResource> texture, int blendKind, std::uint32_t colour) {
    THolder<CSprite> sprite(new CSprite);
    sprite->m_texture = std::move(texture);
    sprite->SetBlendMode(blendKind);
    sprite->m_colour = colour;
    sprite->ResetCrop();
    return sprite;
}

THolder<CSprite> CSprite::CreateWithBlend(THolder<CTextureResource> texture, int srcBlend, int dstBlend,
                                          std::uint32_t colour) {
    THolder<CSprite> sprite(new CSprite);
    sprite->m_texture = std::move(texture);
    sprite->m_srcBlend = srcBlend;
    sprite->m_dstBlend = dstBlend;
    sprite->m_colour = colour;
    sprite->ResetCrop();
    return sprite;
}

void CSprite::SetTexture(THolder<CTextureResource> texture) {
    RestoreCrop();
    if (texture != m_texture) NoteSubtreeChange();
    m_texture = std::move(texture);
    ResetCrop();
}

void CSprite::SetBlendMode(int kind) {
    static constexpr int pairs[4][2] = {{5, 6}, {5, 1}, {1, 6}, {1, 1}};
    if (kind < 0 || kind > 3) return;
    m_srcBlend = pairs[kind][0];
    m_dstBlend = pairs[kind][1];
}

void CSprite::ResetCrop() {
    if (!m_texture) return;
    const Rect& r = m_texture->GetRect();
    m_origin = {r.minX, r.minY};
    m_full = r;
    m_full.Offset(-m_origin);
}

void CSprite::RestoreCrop() {
    if (m_texture) SetSourceRect(m_full);
}

void CSprite::SetSourceRect(const Rect& r) {
    if (!m_texture) return;
    if (r.minX < 0 || r.minY < 0 || r.maxX > m_full.maxX || r.maxY > m_full.maxY) return;
    Rect moved = r;
    moved.Offset(m_origin);
    m_texture->SetRect(moved);
}

Rect CSprite::GetSourceRect() {
    if (!m_texture) return Rect();
    Rect r = m_texture->GetRect();
    r.Offset(-m_origin);
    return r;
}

bool CSprite::HitTest(const Vector2& point) {
    if (!m_texture || m_texture->GetHitMode() == CTextureResource::HitNever) return false;
    Matrix3 inverse;
    if (!Matrix3::Inverse(inverse, GetWorldMatrix())) return false;
    Vector2 p = inverse.Transform(point);
    if (p.x < -0.5f || p.x > 0.5f || p.y < -0.5f || p.y > 0.5f) return false;
    if (m_texture->GetHitMode() == CTextureResource::HitRect) return true;
    return m_texture->IsOpaqueAt({p.x + 0.5f, p.y + 0.5f});
}

void CSprite::CopyFrom(THolder<CSprite> other) {
    if (!other) return;
    SetTexture(other->m_texture);
    m_srcBlend = other->m_srcBlend;
    m_dstBlend = other->m_dstBlend;
    CopyTransform(other);
    m_colour = other->m_colour;
    SetVisible(other->m_visible);
    SetLayer(other->m_layer);
    m_name = other->m_name;
}

THolder<CComponent> CSprite::Clone() {
    THolder<CSprite> copy(new CSprite);
    copy->CopyFrom(THolder<CSprite>(this));
    return copy;
}

void CSprite::Render() {
    if (!m_texture) return;
    // The alpha byte is the low byte of the truncated world alpha × 255, unclamped.
    float worldAlpha = 0;
    const Matrix3& world = GetWorldMatrixAndAlpha(worldAlpha);
    auto alpha = static_cast<std::uint32_t>(static_cast<std::int64_t>(255.0f * worldAlpha));
    std::uint32_t colour = (m_colour & 0x00FFFFFFu) + (alpha << 24);
    // Every blend takes the source by its alpha, so a sprite without any
    // leaves the picture as it is; drawn, it would only split the engine's
    // batch (a hidden highlight between two plates costs the renderer a
    // state change each). Its picture still counts as in use, so it does not
    // have to load again when the sprite fades in. A warm-up draws it all
    // the same: drawing is what it is for.
    if ((colour >> 24) == 0 && !CDevice::Instance().IsWarmingUp()) {
        if (THolder<CSheet> sheet = m_texture->GetSheet()) sheet->GetTexture();
        return;
    }
    m_texture->RenderQuad(world, m_srcBlend, m_dstBlend, colour);
}

}  // namespace Core
