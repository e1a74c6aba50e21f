/*
 * Checks the deformation grid. Setup takes columns and rows from the first key frame and builds a
 * distortion mesh over the texture rectangle. Each update advances the progress through a looping
 * period, and the mesh shows the key frame around that progress or a blend of two, scaled by the
 * grid's scale, with faded vertex alphas on the top row and left column. Render wraps the texture
 * address modes around the mesh's quads and a batch flush, then restores the previous modes. A
 * grid without usable data draws nothing, and a key frame that is too short is reported once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/effects/DeformGrid.h"
#include "support/DeviceFixture.h"

using namespace Core;
using Platform::DrawCall;

namespace {

constexpr int Columns = 3;
constexpr int Rows = 2;

// A key frame whose point (i, j) is (base + 10 i + j, -(base + 10 i + j)).
CDeformKeyFrame KeyFrame(float time, float base, int columns = Columns, int rows = Rows) {
    CDeformKeyFrame frame;
    frame.Time = time;
    frame.Columns = columns;
    frame.Rows = rows;
    frame.DisplacementGrid.resize(columns);
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            // Example: base 100 at i 2, j 1 gives 121, so the point is (121, −121). The grid holds
            // one vector of points per column.
            float v = base + 10.0f * i + j;
            frame.DisplacementGrid[i].push_back(Vector2(v, -v));
        }
    return frame;
}

class DeformGridTest : public TestSupport::DeviceTest {
protected:
    DeformGridTest() {
        animation.Name = "ripples";
        // Two key frames share the time 0.5.
        animation.Frames = {KeyFrame(0.2f, 100), KeyFrame(0.5f, 200), KeyFrame(0.5f, 300), KeyFrame(0.8f, 400)};
    }

    THolder<CDeformGrid> MakeGrid(float period = 10) {
        auto grid = CDeformGrid::Create();
        // The rectangle is 128 × 64 over 3 × 2 vertices, which is 2 × 1 cells of 64 × 64.
        grid->Setup(4, CTextureResource::Create(256, 256, Rect(0, 0, 128, 64), 1), &animation, period);
        return grid;
    }

    // The pose shown is a key frame's base, or a blend of two: read it off vertex (0, 0).
    static float ShownBase(const CDeformGrid& grid) {
        float dx = 0, dy = 0;
        // At vertex (0, 0) the point is (base, −base), so its x displacement is the base itself.
        grid.GetMesh()->GetDisplacement(0, 0, dx, dy, CDistortionMesh::FromTopLeft);
        return dx;
    }

    CDeformAnimInfo animation;
};

}  // namespace

TEST_F(DeformGridTest, SetupTakesTheGridFromTheFirstKeyFrame) {
    auto grid = MakeGrid();
    EXPECT_EQ(grid->GetLayer(), 4);
    EXPECT_EQ(grid->GetColumns(), Columns);
    EXPECT_EQ(grid->GetRows(), Rows);
    ASSERT_TRUE(grid->GetMesh());
    // The resource's rectangle: 128 x 64 over two cells by one.
    EXPECT_EQ(grid->GetMesh()->GetCellWidth(), 64);
    EXPECT_EQ(grid->GetMesh()->GetCellHeight(), 64);
    // The grid cannot be cloned: Clone returns null.
    EXPECT_FALSE(grid->Clone());
}

TEST_F(DeformGridTest, ProgressPicksTheKeyFramesAroundIt) {
    struct Case {
        std::vector<float> updates;
        float base;
        const char* what;
    } cases[] = {
        {{1}, 100, "before the first key frame: the first"},
        {{3.5f}, 150, "half way from the first to the second"},
        {{5}, 200, "at two key frames of one time: the first of them"},
        {{6.5f}, 350, "half way from the third to the fourth"},
        {{9}, 400, "after the last key frame: the last"},
        {{12}, 100, "a progress above 1: the pose of 0"},
        {{12, 1}, 100, "past the period the loop starts again"},
        {{10, 3.5f}, 150, "a loop that reached the period starts at 0"},
    };
    for (const auto& c : cases) {
        auto grid = MakeGrid();
        for (float dt : c.updates) grid->Update(dt);
        EXPECT_FLOAT_EQ(ShownBase(*grid), c.base) << c.what;
    }
}

TEST_F(DeformGridTest, VerticesFollowTheScaleAndCarryTheAlpha) {
    auto grid = MakeGrid();
    grid->SetScale(2, 2);
    grid->SetAlpha(0.5f);
    // The blended pose is doubled by the scale 2, so each vertex shows (2v, −2v). Inner vertices
    // carry alpha 0.5 as 127, and the edge vertices carry far less.
    grid->Update(3.5f);  // half way from base 100 to base 200
    const CDistortionMesh& mesh = *grid->GetMesh();
    for (int i = 0; i < Columns; ++i)
        for (int j = 0; j < Rows; ++j) {
            float dx = 0, dy = 0;
            mesh.GetDisplacement(i, j, dx, dy, CDistortionMesh::FromTopLeft);
            float v = 150.0f + 10.0f * i + j;
            EXPECT_FLOAT_EQ(dx, 2 * v) << i << "," << j;
            EXPECT_FLOAT_EQ(dy, -2 * v) << i << "," << j;
            // The left column and the top row stay nearly transparent.
            std::uint32_t alpha = (i == 0 || j == 0) ? 15 : 127;
            EXPECT_EQ(mesh.GetColor(i, j), (alpha << 24) | 0xFFFFFFu) << i << "," << j;
        }
    // The texture rectangle is not scaled.
    EXPECT_EQ(mesh.GetCellWidth(), 64);
}

TEST_F(DeformGridTest, ADrawWrapsTheTextureAroundTheMeshAlone) {
    auto grid = MakeGrid();
    grid->SetPosition(100, 50);
    grid->SetAngle(1.0f);  // not applied
    grid->GetDrawOffset() = {3, -2};
    // A one-second frame over a period of 10 gives progress 0.1. That is before the first key
    // frame, so the grid shows base 100.
    engine.SetFrameTime(1);
    engine.BeginFrame();  // a frame time of 1 s: the draw advances the grid to base 100
    Device().ApplyTextureAddress(3, 3);
    engine.ClearCalls();

    grid->Render();
    const auto& calls = engine.Calls();
    const std::size_t cells = (Columns - 1) * (Rows - 1);
    // The expected calls are U and V set to mode 1, one quad per cell (2 × 1), a flush with
    // texture 0 and no vertices, then U and V restored to the mode 3 applied before.
    ASSERT_EQ(calls.size(), 2 + cells + 1 + 2);
    EXPECT_EQ(calls[0].kind, DrawCall::Kind::Address);
    EXPECT_EQ(calls[0].axis, Platform::AddressAxis::U);
    EXPECT_EQ(calls[0].mode, 1);
    EXPECT_EQ(calls[1].axis, Platform::AddressAxis::V);
    EXPECT_EQ(calls[1].mode, 1);
    for (std::size_t k = 0; k < cells; ++k) ASSERT_EQ(calls[2 + k].kind, DrawCall::Kind::Quad);
    const DrawCall& flush = calls[2 + cells];
    EXPECT_EQ(flush.kind, DrawCall::Kind::Batch);
    EXPECT_EQ(flush.texture, 0u);
    EXPECT_TRUE(flush.vertices.empty());
    EXPECT_EQ(calls[3 + cells].kind, DrawCall::Kind::Address);
    EXPECT_EQ(calls[3 + cells].mode, 3);
    EXPECT_EQ(calls[4 + cells].axis, Platform::AddressAxis::V);
    EXPECT_EQ(calls[4 + cells].mode, 3);
    // The first cell's top-left vertex: position + offset + displacement of base 100.
    EXPECT_FLOAT_EQ(calls[2].quad.v[0].x, 100 + 3 + 100);
    EXPECT_FLOAT_EQ(calls[2].quad.v[0].y, 50 - 2 - 100);
    EXPECT_EQ(calls[2].blendSrc, 1);
    EXPECT_EQ(calls[2].blendDst, 6);
    // The next textured quad sets its own address modes again.
    EXPECT_EQ(Device().GetLastAddressU(), 0);
    EXPECT_EQ(Device().GetLastAddressV(), 0);
}

TEST_F(DeformGridTest, GridsThatCannotDrawDrawNothing) {
    CDeformAnimInfo shortFrames = animation;
    shortFrames.Name = "torn";
    // Column 1 of key frame 2 loses a point and so holds fewer than 3 × 2 points. That key frame
    // is reported once, even though this grid is updated and rendered.
    shortFrames.Frames[2].DisplacementGrid[1].pop_back();
    CDeformAnimInfo empty;
    CDeformAnimInfo zeroRows;
    zeroRows.Frames = {KeyFrame(0, 0, 3, 0)};
    auto texture = CTextureResource::Create(64, 64, Rect(), 1);

    struct Case {
        const CDeformAnimInfo* animation;
        float period;
        bool visible;
        const char* what;
    } cases[] = {
        {&shortFrames, 10, true, "a key frame with too few points"},
        {&empty, 10, true, "no key frames"},
        {&zeroRows, 10, true, "a first key frame without rows"},
        {nullptr, 10, true, "no animation"},
        {&animation, 0, true, "no period"},
        {&animation, 10, false, "hidden"},
    };
    for (const auto& c : cases) {
        auto grid = CDeformGrid::Create();
        grid->Setup(0, texture, c.animation, c.period);
        grid->SetVisible(c.visible);
        grid->Update(1);
        engine.ClearCalls();
        grid->Render();
        EXPECT_TRUE(engine.Calls().empty()) << c.what;
    }
    EXPECT_EQ(debug.Count("Deformation animation 'torn': key frame 2 holds fewer than 3 x 2 points"), 1);
    EXPECT_EQ(debug.Messages().size(), 1u);
}

TEST_F(DeformGridTest, AnEngineTextureGetsTheDefaultRectangle) {
    auto grid = CDeformGrid::Create();
    // Without a texture resource there is no mesh, so the SetTextureRect that follows does
    // nothing. A 128 × 128 engine texture then gets the whole texture as its rectangle: cells
    // 128/2 = 64 wide and 128/1 = 128 high.
    grid->Setup(0, THolder<CTextureResource>(), &animation, 10);
    EXPECT_FALSE(grid->GetMesh());
    grid->SetTextureRect(0, 0, 10, 10);  // no mesh: nothing happens
    grid->SetEngineTexture(engine.CreateTexture(128, 128));
    ASSERT_TRUE(grid->GetMesh());
    EXPECT_EQ(grid->GetMesh()->GetCellWidth(), 64);
    EXPECT_EQ(grid->GetMesh()->GetCellHeight(), 128);
    // A 256-wide rectangle gives cells 256/2 = 128 wide. An update of 2.5 over a period of 10 then
    // gives progress 0.25.
    grid->SetTextureRect(0, 0, 256, 256);
    EXPECT_EQ(grid->GetMesh()->GetCellWidth(), 128);
    grid->Update(2.5f);
    EXPECT_FLOAT_EQ(grid->GetProgress(), 0.25f);
}
