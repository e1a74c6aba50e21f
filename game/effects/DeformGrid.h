#pragma once
// CDeformGrid: a drawable that shows a texture through a grid of vertices
// moved by a key-framed deformation animation of the game data, looping
// over a period. The texture is sampled with wrapping while the grid draws,
// so moving the texture rectangle scrolls an endless pattern (the main
// menu's water caustics).

#include <memory>

#include "core/render/DistortionMesh.h"
#include "core/render/TextureHold.h"
#include "core/render/TextureResource.h"
#include "core/tree/DrawableBase.h"
#include "game/data/DeformAnimInfo.h"

class CDeformGrid : public Core::CDrawableBase {
public:
    // Whole pixels added to the position when drawing.
    struct DrawOffset {
        int x = 0;
        int y = 0;
    };

    static Core::THolder<CDeformGrid> Create();
    ~CDeformGrid() override;

    // Takes the grid size from the animation's first key frame and, given a
    // texture, makes the mesh. The animation belongs to the game data and
    // must outlive the grid. An animation without key frames, with an empty
    // first key frame or with a key frame of too few points gets no mesh.
    void Setup(int layer, Core::THolder<Core::CTextureResource> texture, const CDeformAnimInfo* animation,
               float period);
    // A new mesh of the grid's size over the resource's picture and rectangle.
    void SetTexture(Core::THolder<Core::CTextureResource> texture);
    // The same over an engine texture, with the rectangle (0, 0, 128, 128).
    void SetEngineTexture(Platform::Texture texture);
    // Which part of the texture the grid shows; needs a mesh.
    void SetTextureRect(float x, float y, float width, float height);
    float GetProgress() const { return m_period != 0 ? m_time / m_period : 0.0f; }

    // Advances the animation by dt and rewrites every vertex.
    void Update(const float& dt);
    void Animate(float dt);

    // A grid is not cloned: always empty.
    Core::THolder<Core::CComponent> Clone() override;
    // Advances by the engine's frame time, then draws with wrapping texture
    // addresses and puts clamping back.
    void Render() override;
    virtual DrawOffset& GetDrawOffset() { return m_drawOffset; }

    const Core::CDistortionMesh* GetMesh() const { return m_mesh.get(); }
    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    float GetTime() const { return m_time; }
    float GetPeriod() const { return m_period; }

private:
    CDeformGrid() = default;
    void MakeMesh(Platform::Texture texture);

    float m_period = 0;
    float m_time = 0;
    int m_columns = 0;
    int m_rows = 0;
    const CDeformAnimInfo* m_animation = nullptr;
    DrawOffset m_drawOffset;
    Platform::Texture m_engineTexture = 0;
    Core::CTextureHold m_textureHold;  // of the sheet the mesh draws
    std::unique_ptr<Core::CDistortionMesh> m_mesh;
};
