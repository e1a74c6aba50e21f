#pragma once
// CDistortionMesh: a rectangle of a texture drawn as a grid of quads whose
// corner vertices can be moved, recoloured and given a depth one by one
// (ripples, waves, bulges). A plain value: its owner moves the vertices
// each frame and calls Render from its own Render.

#include <cstdint>
#include <vector>

#include "platform/Engine.h"

namespace Core {

class CDistortionMesh {
public:
    // Where a displacement is measured from.
    enum Reference { FromGridPoint = 0, FromTopLeft = 1, FromCentre = 2 };

    CDistortionMesh(int cols, int rows);

    void SetTexture(Platform::Texture texture) { m_quad.texture = texture; }
    Platform::Texture GetTexture() const { return m_quad.texture; }
    // The blend pair every cell is drawn with; (1, 6) in a new mesh.
    void SetBlend(int src, int dst) {
        m_quad.blendSrc = src;
        m_quad.blendDst = dst;
    }
    int GetSrcBlend() const { return m_quad.blendSrc; }
    int GetDstBlend() const { return m_quad.blendDst; }
    void SetTextureRect(float x, float y, float w, float h);
    // Every vertex back on its grid point, with that colour and depth.
    void Clear(std::uint32_t colour, float z);
    void Render(float x, float y);

    void SetZ(int col, int row, float z);
    void SetColor(int col, int row, std::uint32_t colour);
    void SetDisplacement(int col, int row, float dx, float dy, int reference);
    float GetZ(int col, int row) const;
    std::uint32_t GetColor(int col, int row) const;
    void GetDisplacement(int col, int row, float& dx, float& dy, int reference) const;

    int GetCols() const { return m_cols; }
    int GetRows() const { return m_rows; }
    float GetCellWidth() const { return m_cellWidth; }
    float GetCellHeight() const { return m_cellHeight; }

private:
    bool Inside(int col, int row) const { return col >= 0 && col < m_cols && row >= 0 && row < m_rows; }
    std::size_t Index(int col, int row) const { return static_cast<std::size_t>(row) * m_cols + col; }

    std::vector<Platform::Vertex> m_vertices;
    int m_rows = 0;
    int m_cols = 0;
    float m_cellWidth = 0;
    float m_cellHeight = 0;
    float m_texX = 0, m_texY = 0, m_texWidth = 0, m_texHeight = 0;
    // Texture coordinates could not be computed (no cells, or a texture of no size).
    bool m_unusable = false;
    Platform::Quad m_quad{};
};

}  // namespace Core
