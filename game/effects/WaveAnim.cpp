#include "game/effects/WaveAnim.h"

#include <cmath>
#include <cstdint>

#include "game/effects/MeshTexture.h"

CWaveAnim::CWaveAnim(Core::THolder<Core::CTextureResource> texture) : m_texture(std::move(texture)) {
    BindMeshTexture(m_mesh, m_texture, m_textureHold);
    // The pair of sprite blend kind 3: black vertices leave the picture as it is.
    m_mesh.SetBlend(Platform::Blend::Alpha, Platform::Blend::ColorAdd);
    m_mesh.Clear(0, 0.5f);
}

CWaveAnim::~CWaveAnim() = default;

Core::THolder<CWaveAnim> CWaveAnim::Create(Core::THolder<Core::CTextureResource> texture) {
    return Core::THolder<CWaveAnim>(new CWaveAnim(std::move(texture)));
}

void CWaveAnim::Update(const float& dt) {
    const auto alpha = static_cast<std::uint32_t>(static_cast<std::int64_t>(GetWorldAlpha() * 255.0f));
    m_time += dt;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            // Columns sway in pairs, each pair one radian ahead of the one before.
            float dx = std::cos(static_cast<float>(column / 2) + m_speed * m_time) * amplitude;
            m_mesh.SetDisplacement(column, row, dx, 0, Core::CDistortionMesh::FromGridPoint);
            m_mesh.SetColor(column, row, alpha << 24);
        }
    }
}

Core::THolder<Core::CComponent> CWaveAnim::Clone() { return Create(m_texture); }

void CWaveAnim::Render() {
    Core::Vector2 corner = GetWorldMatrix().Transform(Core::Vector2(-0.5f, -0.5f));
    m_mesh.Render(corner.x, corner.y);
}
