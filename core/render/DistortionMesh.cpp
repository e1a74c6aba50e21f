/*
 * Draws a rectangle of one texture as a grid of vertices, one engine quad per cell, each vertex's
 * position, colour and depth settable on its own. SetTextureRect lays the vertices on their grid
 * points and gives them texture coordinates, so SetTexture should come first; Clear puts them back
 * on those points, and Render queues offset copies of each cell's corners.
 */
#include "core/render/DistortionMesh.h"

#include <algorithm>

#include "core/render/Device.h"

namespace Core {

// Negative counts become 0, so a grid can be empty; every vertex starts white at depth 0.5.
CDistortionMesh::CDistortionMesh(int cols, int rows) : m_rows(std::max(rows, 0)), m_cols(std::max(cols, 0)) {
    Platform::Vertex v;
    v.z = 0.5f;
    v.colour = 0xFFFFFFFFu;
    m_vertices.assign(static_cast<std::size_t>(m_rows) * m_cols, v);
    m_quad.blendSrc = Platform::Blend::Alpha;
    m_quad.blendDst = Platform::Blend::ColorMul;
}

void CDistortionMesh::SetTextureRect(float x, float y, float w, float h) {
    m_texX = x;
    m_texY = y;
    m_texWidth = w;
    m_texHeight = h;
    // Coordinates are divided by the texture's real size when a texture and engine exist, else by
    // the rect's own size.
    float tw = w, th = h;
    Platform::IEngine* engine = CDevice::CurrentEngine();
    if (m_quad.texture && engine) {
        tw = static_cast<float>(engine->GetTextureWidth(m_quad.texture));
        th = static_cast<float>(engine->GetTextureHeight(m_quad.texture));
    }
    // A grid without cells, or a texture without a size, has nothing to draw
    // and no division to make.
    m_unusable = m_cols < 2 || m_rows < 2 || tw == 0 || th == 0;
    if (m_cols < 2 || m_rows < 2) return;
    // Example: 3 columns and w 100 give cells 50 wide; with x 10 on a 256-wide texture the columns
    // get u 10/256, 60/256 and 110/256, while positions stay 0, 50 and 100 from the mesh's own
    // origin.
    m_cellWidth = w / static_cast<float>(m_cols - 1);
    m_cellHeight = h / static_cast<float>(m_rows - 1);
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_cols; ++c) {
            Platform::Vertex& v = m_vertices[Index(c, r)];
            float px = static_cast<float>(c) * m_cellWidth, py = static_cast<float>(r) * m_cellHeight;
            v.u = m_unusable ? 0 : (x + px) / tw;
            v.v = m_unusable ? 0 : (y + py) / th;
            v.x = px;
            v.y = py;
        }
    }
}

void CDistortionMesh::Clear(std::uint32_t colour, float z) {
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_cols; ++c) {
            Platform::Vertex& v = m_vertices[Index(c, r)];
            // Grid points use the cell size of the last SetTextureRect; before one it is 0 and
            // every vertex lands on the origin.
            v.x = static_cast<float>(c) * m_cellWidth;
            v.y = static_cast<float>(r) * m_cellHeight;
            v.colour = colour;
            v.z = z;
        }
    }
}

void CDistortionMesh::Render(float x, float y) {
    Platform::IEngine* engine = CDevice::CurrentEngine();
    if (!engine || m_unusable || m_cols < 2 || m_rows < 2) return;
    // Each cell is its own quad, corners top-left, top-right, bottom-right, bottom-left: a 4 × 3
    // grid makes 6 quads. Only the copies are offset, so stored vertices stay put.
    for (int r = 0; r + 1 < m_rows; ++r) {
        for (int c = 0; c + 1 < m_cols; ++c) {
            m_quad.v[0] = m_vertices[Index(c, r)];
            m_quad.v[1] = m_vertices[Index(c + 1, r)];
            m_quad.v[2] = m_vertices[Index(c + 1, r + 1)];
            m_quad.v[3] = m_vertices[Index(c, r + 1)];
            for (auto& v : m_quad.v) {
                v.x += x;
                v.y += y;
            }
            engine->RenderQuad(m_quad);
        }
    }
}

void CDistortionMesh::SetZ(int col, int row, float z) {
    if (Inside(col, row)) m_vertices[Index(col, row)].z = z;
}

void CDistortionMesh::SetColor(int col, int row, std::uint32_t colour) {
    if (Inside(col, row)) m_vertices[Index(col, row)].colour = colour;
}

void CDistortionMesh::SetDisplacement(int col, int row, float dx, float dy, int reference) {
    if (!Inside(col, row)) return;
    // Stored as a position from the mesh's top-left: FromGridPoint adds the vertex's grid point,
    // FromCentre the grid's centre, and any other value keeps dx, dy. On a 3 × 3 grid of 50-wide
    // cells, FromCentre with dx 10 gives x 60.
    if (reference == FromGridPoint) {
        dx += static_cast<float>(col) * m_cellWidth;
        dy += static_cast<float>(row) * m_cellHeight;
    } else if (reference == FromCentre) {
        dx += m_cellWidth * static_cast<float>(m_cols - 1) * 0.5f;
        dy += m_cellHeight * static_cast<float>(m_rows - 1) * 0.5f;
    }
    m_vertices[Index(col, row)].x = dx;
    m_vertices[Index(col, row)].y = dy;
}

float CDistortionMesh::GetZ(int col, int row) const { return Inside(col, row) ? m_vertices[Index(col, row)].z : 0.0f; }

std::uint32_t CDistortionMesh::GetColor(int col, int row) const {
    return Inside(col, row) ? m_vertices[Index(col, row)].colour : 0u;
}

void CDistortionMesh::GetDisplacement(int col, int row, float& dx, float& dy, int reference) const {
    // Outside the grid, or for an unknown reference, dx and dy keep what the caller passed.
    if (!Inside(col, row)) return;
    const Platform::Vertex& v = m_vertices[Index(col, row)];
    switch (reference) {
        case FromGridPoint:
            dx = v.x - static_cast<float>(col) * m_cellWidth;
            dy = v.y - static_cast<float>(row) * m_cellHeight;
            break;
        case FromTopLeft:
            dx = v.x;
            dy = v.y;
            break;
        case FromCentre:
            dx = v.x - m_cellWidth * static_cast<float>(m_cols - 1) * 0.5f;
            dy = v.y - m_cellHeight * static_cast<float>(m_rows - 1) * 0.5f;
            break;
        default:
            break;
    }
}

}  // namespace Core
