/*
 * Checks the distortion mesh: a grid of columns × rows vertices spread over a texture rectangle
 * and drawn as one quad per cell. Each vertex carries a displacement, a colour and a z. A 2 × 2
 * grid is one cell and a 3 × 3 grid is four. Vertex access outside the grid and grids with no
 * cells or no size draw or change nothing.
 */
#include <gtest/gtest.h>

#include "core/render/DistortionMesh.h"
#include "support/DeviceFixture.h"

using namespace Core;

namespace {

class MeshTest : public TestSupport::DeviceTest {};

}  // namespace

TEST_F(MeshTest, GridOnATextureAndItsDisplacements) {
    Platform::Texture texture = engine.CreateTexture(256, 256);
    CDistortionMesh mesh(2, 2);
    mesh.SetTexture(texture);
    mesh.SetTextureRect(0, 0, 256, 128);
    // Two columns of vertices make one cell, so the cell spans the whole 256 × 128 rect.
    EXPECT_EQ(mesh.GetCellWidth(), 256);
    EXPECT_EQ(mesh.GetCellHeight(), 128);
    mesh.Render(10, 20);
    auto quads = engine.Quads();
    ASSERT_EQ(quads.size(), 1u);
    const auto& q = quads[0];
    EXPECT_EQ(q.texture, texture);
    EXPECT_EQ(q.blendSrc, 1);
    EXPECT_EQ(q.blendDst, 6);
    float corners[4][2] = {{10, 20}, {266, 20}, {266, 148}, {10, 148}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q.v[i].x, corners[i][0]);
        EXPECT_EQ(q.v[i].y, corners[i][1]);
        EXPECT_EQ(q.v[i].z, 0.5f);
        EXPECT_EQ(q.v[i].colour, 0xFFFFFFFFu);
    }
    EXPECT_EQ(q.v[2].u, 1.0f);
    // u and v are the rect over the texture size: 256/256 = 1 and 128/256 = 0.5.
    EXPECT_EQ(q.v[2].v, 0.5f);

    mesh.SetDisplacement(1, 1, 5, -3, CDistortionMesh::FromGridPoint);
    struct Case {
        int reference;
        float dx, dy;
    } cases[] = {{0, 5, -3}, {1, 261, 125}, {2, 133, 61}};
    for (const auto& c : cases) {
        float dx = -1, dy = -1;
        mesh.GetDisplacement(1, 1, dx, dy, c.reference);
        EXPECT_EQ(dx, c.dx) << c.reference;
        EXPECT_EQ(dy, c.dy) << c.reference;
    }
    float untouched = 42, alsoUntouched = 42;
    // An unknown reference (7) and a column outside the grid both leave the outputs untouched.
    mesh.GetDisplacement(1, 1, untouched, alsoUntouched, 7);
    mesh.GetDisplacement(2, 1, untouched, alsoUntouched, 0);
    EXPECT_EQ(untouched, 42);

    mesh.Clear(0x80FF0000u, 0.25f);
    float dx, dy;
    mesh.GetDisplacement(1, 1, dx, dy, CDistortionMesh::FromTopLeft);
    // Clear resets every displacement, so vertex (1, 1) is back at its grid point x of 256. It
    // also sets every colour and z.
    EXPECT_EQ(dx, 256);
    EXPECT_EQ(mesh.GetColor(1, 1), 0x80FF0000u);
    EXPECT_EQ(mesh.GetZ(0, 0), 0.25f);
}

TEST_F(MeshTest, VertexOperationsOutsideTheGridDoNothing) {
    CDistortionMesh mesh(3, 2);
    for (auto [c, r] : {std::pair{3, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
        mesh.SetColor(c, r, 0x12345678u);
        mesh.SetZ(c, r, 9);
        mesh.SetDisplacement(c, r, 1, 1, 1);
        // Reads outside the grid return 0, and the writes above changed no vertex inside it.
        EXPECT_EQ(mesh.GetColor(c, r), 0u);
        EXPECT_EQ(mesh.GetZ(c, r), 0.0f);
    }
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(mesh.GetColor(c, r), 0xFFFFFFFFu);
}

TEST_F(MeshTest, WithoutATextureTheRectangleItselfIsTheUnit) {
    CDistortionMesh mesh(3, 3);
    mesh.SetTextureRect(0, 0, 64, 32);
    mesh.Render(0, 0);
    auto quads = engine.Quads();
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[0].v[0].u, 0.0f);
    // With no texture, the texture coordinates run from 0 to 1 across the rect.
    EXPECT_EQ(quads[3].v[2].u, 1.0f);
    EXPECT_EQ(quads[3].v[2].v, 1.0f);
    // Cells left to right, rows top to bottom.
    EXPECT_EQ(quads[1].v[0].x, 32);
    EXPECT_EQ(quads[2].v[0].y, 16);
}

TEST_F(MeshTest, DegenerateGridsAndSizelessTexturesDrawNothing) {
    // One column, zero, or negative counts leave no cell to draw.
    CDistortionMesh line(1, 5), empty(0, 0), negative(-2, 3);
    for (CDistortionMesh* m : {&line, &empty, &negative}) {
        m->SetTextureRect(0, 0, 100, 100);
        m->Render(0, 0);
    }
    CDistortionMesh zeroTexture(3, 3);
    zeroTexture.SetTexture(engine.CreateTexture(0, 0));
    zeroTexture.SetTextureRect(0, 0, 100, 100);
    zeroTexture.Render(0, 0);
    CDistortionMesh zeroRect(3, 3);
    zeroRect.SetTextureRect(0, 0, 0, 0);
    zeroRect.Render(0, 0);
    EXPECT_TRUE(engine.Quads().empty());

    CDistortionMesh copy = zeroRect;
    // Copying and self-assignment keep the grid's column count.
    copy = copy;
    EXPECT_EQ(copy.GetCols(), 3);
}
