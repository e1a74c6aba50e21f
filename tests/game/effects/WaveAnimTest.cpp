/*
 * Checks CWaveAnim, which draws a picture through a 16 × 16 CDistortionMesh whose columns sway
 * sideways by the amplitude times the cosine of the column pair plus twice the elapsed time, which
 * lays no colour on its vertices but takes the world alpha, which builds clones afresh, and which
 * renders the mesh at the picture's size. OffsetOf reads a grid point's displacement and fails the
 * test if any of it is vertical, so each check also proves that the rows never move up or down.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/tree/Container.h"
#include "game/effects/WaveAnim.h"
#include "support/DeviceFixture.h"

using namespace Core;

namespace {

class WaveAnimTest : public TestSupport::DeviceTest {
protected:
    // The 150 × 75 picture over 15 cells a side gives cells 150 / 15 = 10 wide and 75 / 15 = 5
    // high.
    THolder<CWaveAnim> MakeWave() { return CWaveAnim::Create(CTextureResource::Create(256, 256, Rect(0, 0, 150, 75), 1)); }

    static float OffsetOf(const CWaveAnim& wave, int column, int row) {
        float dx = 0, dy = 0;
        wave.GetMesh().GetDisplacement(column, row, dx, dy, CDistortionMesh::FromGridPoint);
        EXPECT_EQ(dy, 0) << column << "," << row;
        return dx;
    }
};

}  // namespace

TEST_F(WaveAnimTest, ItsPictureStaysLoadedWhileItLivesAndIsFreedOnceItIsGone) {
    // The mesh draws by the raw handle, which the device never sees used.
    auto picture = CTextureResource::CreateFromName("images/wide.png", Rect(), 1, 3, 3);
    // The wave holds the picture, so the sheet must stay loaded even though its texture is never
    // drawn through the device.
    auto wave = CWaveAnim::Create(picture);
    const Platform::Texture texture = picture->GetSheet()->GetTexture();
    ASSERT_NE(texture, 0u);
    Device().ReleaseUndrawnSheets();
    Device().Render();
    EXPECT_NE(engine.Textures().Get(texture), nullptr);

    // Once the wave is dropped, the next release of undrawn sheets frees the texture.
    wave = THolder<CWaveAnim>();
    Device().ReleaseUndrawnSheets();
    Device().Render();
    EXPECT_EQ(engine.Textures().Get(texture), nullptr);
}

TEST_F(WaveAnimTest, ColumnsSwayInPairsOneRadianApart) {
    auto wave = MakeWave();
    EXPECT_EQ(wave->GetMesh().GetCols(), 16);
    EXPECT_EQ(wave->GetMesh().GetRows(), 16);
    EXPECT_EQ(wave->GetMesh().GetCellWidth(), 10);
    EXPECT_EQ(wave->GetMesh().GetCellHeight(), 5);
    wave->amplitude = 1.5f;
    // Two updates of 0.25 s give a time of 0.5, and the phase term is 2 × 0.5 = 1.
    wave->Update(0.25f);
    wave->Update(0.25f);
    for (int row : {0, 7, 15}) {
        for (int pair = 0; pair < 8; ++pair) {
            // For pair 0 this is cos(0 + 1) × 1.5 ≈ 0.81; columns 0 and 1 share it, columns 2 and
            // 3 take cos(2) × 1.5, and so on.
            float expected = std::cos(pair + 2.0f * 0.5f) * 1.5f;
            EXPECT_NEAR(OffsetOf(*wave, 2 * pair, row), expected, 1e-4f) << pair;
            // Vertices are stored as positions, so the offsets read back agree to rounding.
            EXPECT_NEAR(OffsetOf(*wave, 2 * pair + 1, row), expected, 1e-4f) << pair;
        }
    }
}

TEST_F(WaveAnimTest, VerticesTakeTheWorldAlphaAndNoColour) {
    auto parent = CContainer::Create();
    auto wave = MakeWave();
    // At construction: black and clear, on the grid points.
    EXPECT_EQ(wave->GetMesh().GetColor(3, 3), 0u);
    // Each vertex starts at a depth of 0.5.
    EXPECT_EQ(wave->GetMesh().GetZ(3, 3), 0.5f);
    parent->AddChild(wave);
    parent->SetAlpha(0.5f);
    wave->Update(0.1f);
    // The parent's alpha of 0.5 becomes 127 in the colour's top byte, and the other three bytes
    // stay zero.
    for (int column : {0, 5, 15}) EXPECT_EQ(wave->GetMesh().GetColor(column, 9), 127u << 24);
    parent->Destroy();
}

TEST_F(WaveAnimTest, AmplitudeZeroKeepsThePictureUndistorted) {
    auto wave = MakeWave();
    wave->amplitude = 0;
    wave->Update(0.7f);
    // Every column in rows 0, 5, 10 and 15 keeps a zero offset.
    for (int column = 0; column < 16; ++column)
        for (int row = 0; row < 16; row += 5) EXPECT_EQ(OffsetOf(*wave, column, row), 0);
}

TEST_F(WaveAnimTest, ACloneStartsAfresh) {
    auto wave = MakeWave();
    wave->amplitude = 2.5f;
    wave->SetPosition(40, 30);
    wave->Update(3);
    // The clone copies none of the changes: its time is 0, its amplitude and speed are the
    // starting 10 and 2, it stands at the origin, and its mesh keeps the cell width taken from the
    // picture.
    THolder<CWaveAnim> clone = HolderDynamicCast<CWaveAnim>(wave->Clone());
    ASSERT_TRUE(clone);
    EXPECT_NE(clone.Get(), wave.Get());
    EXPECT_EQ(clone->GetTime(), 0);
    EXPECT_EQ(clone->amplitude, 10);
    EXPECT_EQ(clone->GetSpeed(), 2);
    EXPECT_EQ(clone->GetPosition(), Vector2(0, 0));
    EXPECT_EQ(clone->GetMesh().GetCellWidth(), 10);
}

TEST_F(WaveAnimTest, DrawnAtThePictureSizeFromTheTopLeftCorner) {
    auto wave = MakeWave();
    // A scale equal to the picture's size centres the mesh on the position.
    wave->SetTransform(400, 300, 150, 75, 0, 1);
    engine.ClearCalls();
    wave->Render();
    auto quads = engine.Quads();
    // The mesh draws one quad per cell, 15 × 15 of them.
    ASSERT_EQ(quads.size(), 15u * 15u);
    // With the position (400, 300) and a size of 150 × 75, the first corner is (400 − 75, 300 −
    // 37.5) = (325, 262.5) and the far corner (475, 337.5).
    EXPECT_EQ(quads[0].v[0].x, 325);
    EXPECT_EQ(quads[0].v[0].y, 262.5f);
    EXPECT_EQ(quads.back().v[2].x, 475);
    EXPECT_EQ(quads.back().v[2].y, 337.5f);
    // The pair of sprite blend kind 3.
    EXPECT_EQ(quads[0].blendSrc, 1);
    EXPECT_EQ(quads[0].blendDst, 1);
    EXPECT_NE(quads[0].texture, 0u);
}
