#pragma once
// CSprite: a drawable that shows a texture resource as its unit quad, sized
// by its scale, with a blend pair and a colour. Cropping changes the shared
// resource's rectangle, so every sprite of that resource shows the crop.

#include <cstdint>

#include "core/tree/DrawableBase.h"
#include "core/render/TextureResource.h"

namespace Core {

class CSprite : public CDrawableBase {
public:
    // Blend kinds 0 to 3 name the pairs (5, 6), (5, 1), (1, 6), (1, 1).
    static THolder<CSprite> Create(THolder<CTextureResource> texture, int blendKind, std::uint32_t colour);
    static THolder<CSprite> CreateWithBlend(THolder<CTextureResource> texture, int srcBlend, int dstBlend,
                                            std::uint32_t colour);

    void SetTexture(THolder<CTextureResource> texture);
    // A new reference to the texture resource shown.
    THolder<CTextureResource> GetTexture() const { return m_texture; }
    // Any kind outside 0 to 3 changes nothing.
    void SetBlendMode(int kind);
    void SetSrcBlend(int value) { m_srcBlend = value; }
    void SetDstBlend(int value) { m_dstBlend = value; }
    int GetSrcBlend() const { return m_srcBlend; }
    int GetDstBlend() const { return m_dstBlend; }
    // The alpha byte is replaced by the world alpha when drawn.
    void SetColor(std::uint32_t argb) { m_colour = argb; }
    std::uint32_t GetColor() const { return m_colour; }

    // Takes the texture's current rectangle as the sprite's full rectangle.
    void ResetCrop();
    // Puts the full rectangle back on the texture.
    void RestoreCrop();
    void CopyFrom(THolder<CSprite> other);

    // Ignored unless inside the full rectangle; coordinates start at (0, 0).
    void SetSourceRect(const Rect& r) override;
    Rect GetSourceRect() override;
    bool HitTest(const Vector2& point) override;
    THolder<CComponent> Clone() override;
    void Render() override;

private:
    CSprite() = default;

    THolder<CTextureResource> m_texture;
    int m_srcBlend = 1;
    int m_dstBlend = 6;
    std::uint32_t m_colour = 0xFFFFFFFFu;
    Rect m_full;
    Vector2 m_origin;
};

}  // namespace Core
