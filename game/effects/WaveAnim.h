#pragma once
// CWaveAnim: a drawable that shows one texture through a 16 x 16 vertex
// grid whose columns sway sideways on a cosine, two by two, so the picture
// ripples like a reflection in water or cloth in a draught. Its owner sets
// the amplitude and calls Update once per frame.

#include <memory>

#include "core/render/DistortionMesh.h"
#include "core/render/TextureHold.h"
#include "core/render/TextureResource.h"
#include "core/tree/DrawableBase.h"

class CWaveAnim : public Core::CDrawableBase {
public:
    static Core::THolder<CWaveAnim> Create(Core::THolder<Core::CTextureResource> texture);
    ~CWaveAnim() override;

    // Advances the wave and rewrites every vertex.
    void Update(const float& dt);

    // A new wave on the same texture with the defaults (nothing else copied).
    Core::THolder<Core::CComponent> Clone() override;
    // The mesh at the texture's pixel size, its top-left corner where the
    // drawable's unit square has its own.
    void Render() override;

    const Core::CDistortionMesh& GetMesh() const { return m_mesh; }
    float GetTime() const { return m_time; }
    float GetSpeed() const { return m_speed; }

    // How far the vertices sway, in pixels; owners set it after Create.
    float amplitude = 10.0f;

private:
    static constexpr int GridSize = 16;

    explicit CWaveAnim(Core::THolder<Core::CTextureResource> texture);

    Core::THolder<Core::CTextureResource> m_texture;
    Core::CTextureHold m_textureHold;  // of the sheet the mesh draws
    Core::CDistortionMesh m_mesh{GridSize, GridSize};
    int m_rows = GridSize;
    int m_columns = GridSize;
    float m_time = 0;
    float m_speed = 2.0f;  // radians per second
};
