#include "game/effects/DeformGrid.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/render/Device.h"
#include "game/effects/MeshTexture.h"
#include "platform/DebugSink.h"

namespace {

constexpr int WrapAddress = 1;
constexpr int ClampAddress = 3;
// The left column and top row stay nearly transparent, which hides the seam
// where the wrapped texture meets itself.
constexpr std::uint32_t EdgeAlpha = 15;

// Every key frame must hold a point for each vertex of the grid.
int FindShortKeyFrame(const CDeformAnimInfo& animation, int columns, int rows) {
    for (std::size_t k = 0; k < animation.Frames.size(); ++k) {
        const auto& grid = animation.Frames[k].DisplacementGrid;
        if (grid.size() < static_cast<std::size_t>(columns)) return static_cast<int>(k);
        for (int i = 0; i < columns; ++i)
            if (grid[i].size() < static_cast<std::size_t>(rows)) return static_cast<int>(k);
    }
    return -1;
}

}  // namespace

Core::THolder<CDeformGrid> CDeformGrid::Create() { return Core::THolder<CDeformGrid>(new CDeformGrid()); }

CDeformGrid::~CDeformGrid() = default;

void CDeformGrid::Setup(int layer, Core::THolder<Core::CTextureResource> texture, const CDeformAnimInfo* animation,
                        float period) {
    SetLayer(layer);
    m_time = 0;
    m_animation = animation;
    m_period = period;
    m_columns = 0;
    m_rows = 0;
    if (animation && !animation->Frames.empty()) {
        m_columns = animation->Frames.front().Columns;
        m_rows = animation->Frames.front().Rows;
    }
    if (m_columns > 0 && m_rows > 0) {
        int shortFrame = FindShortKeyFrame(*animation, m_columns, m_rows);
        if (shortFrame >= 0) {
            Platform::DebugOutput("Deformation animation '" + animation->Name + "': key frame " +
                                  std::to_string(shortFrame) + " holds fewer than " + std::to_string(m_columns) +
                                  " x " + std::to_string(m_rows) + " points; the grid is not drawn.\n");
            m_columns = 0;
            m_rows = 0;
        }
    }
    if (m_columns <= 0 || m_rows <= 0) m_mesh.reset();
    if (texture) SetTexture(texture);
}

void CDeformGrid::MakeMesh(Platform::Texture texture) {
    m_mesh.reset();
    m_engineTexture = texture;
    if (m_columns <= 0 || m_rows <= 0) return;
    m_mesh = std::make_unique<Core::CDistortionMesh>(m_columns, m_rows);
    m_mesh->SetTexture(texture);
}

void CDeformGrid::SetTexture(Core::THolder<Core::CTextureResource> texture) {
    MakeMesh(0);
    if (m_mesh) m_engineTexture = BindMeshTexture(*m_mesh, texture, m_textureHold);
}

void CDeformGrid::SetEngineTexture(Platform::Texture texture) {
    MakeMesh(texture);
    if (m_mesh) m_mesh->SetTextureRect(0, 0, 128, 128);
}

void CDeformGrid::SetTextureRect(float x, float y, float width, float height) {
    if (m_mesh) m_mesh->SetTextureRect(x, y, width, height);
}

void CDeformGrid::Update(const float& dt) { Animate(dt); }

void CDeformGrid::Animate(float dt) {
    if (!m_mesh || !m_animation || m_animation->Frames.empty()) return;
    if (m_time >= m_period) m_time = 0;
    m_time += dt;
    float progress = m_period != 0 ? m_time / m_period : 0.0f;
    if (progress > 1) progress = 0;

    // The key frames on either side of the progress; the first or the last
    // one alone before the first or after the last.
    const auto& frames = m_animation->Frames;
    const int count = static_cast<int>(frames.size());
    int next = count;
    for (int i = 0; i < count; ++i) {
        if (frames[i].Time >= progress) {
            next = i;
            break;
        }
    }
    const CDeformKeyFrame& a = frames[std::clamp(next - 1, 0, count - 1)];
    const CDeformKeyFrame& b = frames[std::clamp(next, 0, count - 1)];
    const float blend = a.Time == b.Time ? 0.0f : (progress - a.Time) / (b.Time - a.Time);

    const Core::Vector2 scale = GetScale();
    const auto alpha = static_cast<std::uint32_t>(static_cast<std::int64_t>(GetWorldAlpha() * 255.0f));
    for (int i = 0; i < m_columns; ++i) {
        for (int j = 0; j < m_rows; ++j) {
            Core::Vector2 d = a.DisplacementGrid[i][j] * (1 - blend) + b.DisplacementGrid[i][j] * blend;
            m_mesh->SetDisplacement(i, j, d.x * scale.x, d.y * scale.y, Core::CDistortionMesh::FromTopLeft);
            std::uint32_t vertexAlpha = (i == 0 || j == 0) ? EdgeAlpha : alpha;
            m_mesh->SetColor(i, j, (vertexAlpha << 24) | 0x00FFFFFFu);
        }
    }
}

Core::THolder<Core::CComponent> CDeformGrid::Clone() { return Core::THolder<Core::CComponent>(); }

void CDeformGrid::Render() {
    if (!IsVisible() || !m_mesh || m_period == 0) return;
    Platform::IEngine* engine = Core::CDevice::CurrentEngine();
    if (!engine) return;
    Animate(engine->GetDeltaTime());

    engine->SetTextureAddress(Platform::AddressAxis::U, WrapAddress);
    engine->SetTextureAddress(Platform::AddressAxis::V, WrapAddress);
    // Drawn in the parent's space without rotation: only the position moves the grid.
    Core::Vector2 position = GetPosition();
    m_mesh->Render(position.x + static_cast<float>(m_drawOffset.x), position.y + static_cast<float>(m_drawOffset.y));
    // An empty batch makes the engine draw the queued cells while wrapping is still on.
    int capacity = 0;
    engine->StartBatch(Platform::Primitive::Quads, 0, Platform::Blend::Alpha, Platform::Blend::ColorMul, capacity);
    engine->FinishBatch(0);
    engine->SetTextureAddress(Platform::AddressAxis::U, ClampAddress);
    engine->SetTextureAddress(Platform::AddressAxis::V, ClampAddress);
    // The device's record of the modes no longer tells the truth: the next
    // textured quad sets its own again.
    Core::CDevice::Instance().ResetTextureAddress();
}
