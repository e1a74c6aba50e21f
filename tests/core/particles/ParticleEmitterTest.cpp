/*
 * Checks the particle simulation step and how it is drawn. The checks cover emission that
 * accumulates the rate over steps, death at the life time, the fixed pool, the point batch handed
 * to the engine, transform scaling, following the emitter, velocity jitter, guide paths, collision
 * segments, emission shapes and texture masks. Each test starts from QuietEffect, whose emitter
 * sits at (0, 0) with particles starting there at rest. It advances the effect by calling
 * CParticleImplement::Update directly with a chosen step, then reads live counts, particle slots,
 * vertices or the engine's recorded draw calls. Random draws repeat from run to run because the
 * fixture seeds the generator in SetUp.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/tree/Container.h"
#include "core/particles/ParticleImplement.h"
#include "core/render/TextureResource.h"
#include "ParticleFixture.h"

using namespace Core;
using CoreTest::ParticleTest;

namespace {

using Kind = Platform::DrawCall::Kind;

// Live counts after each update.
std::vector<int> LiveAfterUpdates(CParticle2& e, float dt, int updates) {
    std::vector<int> counts;
    for (int i = 0; i < updates; ++i) {
        // The qualified name calls CParticleImplement's Update without virtual dispatch, so any
        // CParticle2 override is not involved; every test here steps the effect this way.
        e.CParticleImplement::Update(dt);
        counts.push_back(e.GetLiveCount());
    }
    return counts;
}

}  // namespace

// At rate 10 a 0.05 s step adds 0.5 to the accumulator, so a particle appears every second step.
// With 0.25 s steps each adds 2.5: emit 2 and keep 0.5, then emit 3 from 3.0, then 2 again, for
// totals of 2, 5, 7.
TEST_F(ParticleTest, EmissionAccumulatesTheRateOverSteps) {
    struct Case {
        float dt;
        std::vector<int> live;
    } cases[] = {
        {0.05f, {0, 1, 1, 2, 2, 3}},
        {0.25f, {2, 5, 7}},  // 2.5, then 2.5 + 0.5
    };
    for (const auto& c : cases) {
        auto e = QuietEffect(10);
        EXPECT_EQ(LiveAfterUpdates(*e, c.dt, static_cast<int>(c.live.size())), c.live) << c.dt;
    }
}

TEST_F(ParticleTest, RestartingEmissionDropsTheAccumulatedFraction) {
    auto e = QuietEffect(10);
    e->CParticleImplement::Update(0.05f);  // 0.5 accumulated
    // SetEmitting clears the 0.5 carried over, so the next 0.05 s step reaches only 0.5 and emits
    // nothing. SetEmittingFlag below keeps the fraction, and 0.5 + 0.5 makes one particle.
    e->SetEmitting(false);
    e->SetEmitting(true);
    e->CParticleImplement::Update(0.05f);
    EXPECT_EQ(e->GetLiveCount(), 0);
    // The flag alone keeps it.
    e->SetEmittingFlag(false);
    e->SetEmittingFlag(true);
    e->CParticleImplement::Update(0.05f);
    EXPECT_EQ(e->GetLiveCount(), 1);
}

TEST_F(ParticleTest, AParticleDiesWhenItsAgeReachesItsLifeAndDrawsNothing) {
    auto e = QuietEffect(4);
    e->GetSettings().lifeMin = e->GetSettings().lifeMax = 0.5f;
    e->CParticleImplement::Update(0.25f);  // spawned, age 0
    e->GetSettings().emissionRate = 0;
    e->CParticleImplement::Update(0.25f);  // age 0.25
    EXPECT_EQ(e->GetLiveCount(), 1);
    e->Render();
    EXPECT_EQ(engine.CallsOf(Kind::Points).size(), 1u);
    e->CParticleImplement::Update(0.25f);  // age 0.5 = life
    EXPECT_EQ(e->GetLiveCount(), 0);
    EXPECT_FALSE(e->GetParticle(0).alive);
    engine.ClearCalls();
    e->Render();
    // With no live particle Render issues no Points call at all.
    EXPECT_TRUE(engine.CallsOf(Kind::Points).empty());
    EXPECT_TRUE(e->IsEmitting());
    EXPECT_FALSE(e->IsFinished());
    // Finishing needs both an idle emitter and no live particles: with the last particle gone the
    // effect stays unfinished until emission is switched off.
    e->SetEmitting(false);
    EXPECT_TRUE(e->IsFinished());
}

TEST_F(ParticleTest, EmissionsBeyondThePoolAreDropped) {
    auto e = QuietEffect(4000);
    e->CParticleImplement::Update(0.25f);
    // 4000 × 0.25 s asks for exactly as many particles as the pool holds, which the 1000 drawn
    // points below confirm.
    EXPECT_EQ(e->GetLiveCount(), CParticleImplement::MaxParticles);
    // A thousand more: no free slot, and the accumulator does not keep them.
    e->CParticleImplement::Update(0.25f);
    EXPECT_EQ(e->GetLiveCount(), CParticleImplement::MaxParticles);
    e->Render();
    EXPECT_EQ(engine.CallsOf(Kind::Points).at(0).points.size(), 1000u);
    e->GetSettings().emissionRate = 0;
    e->CParticleImplement::Update(0.25f);
    EXPECT_EQ(e->GetLiveCount(), CParticleImplement::MaxParticles);

    // Slots freed in a step are refilled only in a later one.
    auto short_ = QuietEffect(4000);
    short_->GetSettings().lifeMin = short_->GetSettings().lifeMax = 0.25f;
    short_->CParticleImplement::Update(0.25f);
    short_->CParticleImplement::Update(0.25f);  // all die; the new thousand is lost
    EXPECT_EQ(short_->GetLiveCount(), 0);
    // A step emits before it kills. The second step's thousand find every slot still taken; the
    // old particles then reach age 0.25 = life and die. Only this third step refills the pool.
    short_->CParticleImplement::Update(0.25f);
    EXPECT_EQ(short_->GetLiveCount(), CParticleImplement::MaxParticles);
}

// The parent's alpha 0.5 reaches the batch through the world alpha, while the texture and blend
// codes pass through unchanged.
TEST_F(ParticleTest, RenderHandsTheLivePointsToTheEngineBatch) {
    auto parent = CContainer::Create();
    parent->SetAlpha(0.5f);
    auto e = QuietEffect(8);
    parent->AddChild(e);
    auto& s = e->GetSettings();
    s.startRed = s.endRed = 255;
    s.startGreen = s.endGreen = 128;
    s.startBlue = s.endBlue = 10;
    s.startAlpha = s.endAlpha = 200;
    s.blendSrc = 1;
    s.blendDst = 6;
    e->SetTexture(42);
    e->Render();  // nothing live yet
    // No live particle means no draw call of any kind, not just no Points call.
    EXPECT_TRUE(engine.Calls().empty());
    e->CParticleImplement::Update(0.25f);
    e->Render();
    auto calls = engine.CallsOf(Kind::Points);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].texture, 42u);
    EXPECT_EQ(calls[0].blendSrc, 1);
    EXPECT_EQ(calls[0].blendDst, 6);
    // Rate 8 over 0.25 s gives two particles, both on the emitter at the origin with size 8.
    ASSERT_EQ(calls[0].points.size(), 2u);
    // Each point's colour packs alpha, red, green and blue from high byte to low: 0x64 is 100, and
    // 0xFF, 0x80, 0x0A are 255, 128 and 10.
    for (const auto& p : calls[0].points) {
        EXPECT_FLOAT_EQ(p.x, 0);
        EXPECT_FLOAT_EQ(p.y, 0);
        EXPECT_EQ(p.z, 0);
        EXPECT_FLOAT_EQ(p.size, 8);
        EXPECT_EQ(p.colour, 0x64FF800Au);  // alpha 200 × world alpha 0.5
    }
    // Inactive: neither updated nor drawn.
    e->SetActive(false);
    engine.ClearCalls();
    e->Render();
    e->CParticleImplement::Update(0.25f);
    EXPECT_TRUE(engine.Calls().empty());
    EXPECT_EQ(e->GetLiveCount(), 2);
    parent->Destroy();
}

// QuietEffect's position (0.5, 0.5) is the centre of the node's square, so at scale 1 the emitter
// is at (0, 0). Scale 2 moves that corner to 0.5 − 1 = −0.5.
TEST_F(ParticleTest, PointsAreScaledAboutTheEmitterByTheMatrixDiagonalOnly) {
    auto e = QuietEffect(4);
    e->GetSettings().emitExtentX = 10;
    e->SetTransform(0.5f, 0.5f, 2, 2, 0, 1);
    e->CParticleImplement::Update(0.25f);
    // Top-left corner of the 2 × 2 square centred at (0.5, 0.5).
    Vector2 emitter = e->GetEmitterPosition();
    EXPECT_FLOAT_EQ(emitter.x, -0.5f);
    EXPECT_FLOAT_EQ(emitter.y, -0.5f);
    const auto& p = e->GetParticle(0);
    const auto& v = e->GetVertices()[0];
    // Extent 10 scatters particles along x, so the particle sits off the emitter. Its vertex lies
    // twice as far out, with size 8 × 2 = 16.
    EXPECT_NE(p.x, emitter.x);
    EXPECT_FLOAT_EQ(v.x - emitter.x, 2 * (p.x - emitter.x));
    EXPECT_FLOAT_EQ(v.size, 16);

    auto turned = QuietEffect(4);
    turned->GetSettings().emitExtentX = 10;
    // A quarter turn makes both diagonal entries of the matrix near zero, so the vertex collapses
    // onto the emitter and its size to 0; the rotation itself is not applied.
    turned->SetAngle(1.5707964f);
    turned->CParticleImplement::Update(0.25f);
    const auto& t = turned->GetVertices()[0];
    Vector2 at = turned->GetEmitterPosition();
    EXPECT_NEAR(t.x, at.x, 1e-5f);
    EXPECT_NEAR(t.y, at.y, 1e-5f);
    EXPECT_NEAR(t.size, 0, 1e-5f);
}

TEST_F(ParticleTest, FollowingTheEmitterMovesEverySlot) {
    auto e = QuietEffect(4);
    e->SetFollowEmitter(true);
    e->CParticleImplement::Update(0.25f);
    // Moving the emitter from (0, 0) to (10, 5) shifts every slot by that offset, dead or alive. A
    // particle spawned in the same step already sits on the new emitter.
    e->SetPosition(10.5f, 5.5f);
    e->CParticleImplement::Update(0.25f);
    EXPECT_FLOAT_EQ(e->GetParticle(0).x, 10);
    EXPECT_FLOAT_EQ(e->GetParticle(0).y, 5);
    EXPECT_FLOAT_EQ(e->GetParticle(999).x, 10);  // dead slots too
    EXPECT_FLOAT_EQ(e->GetParticle(1).x, 10);    // spawned in this step

    auto still = QuietEffect(4);
    still->CParticleImplement::Update(0.25f);
    still->SetPosition(10.5f, 5.5f);
    still->CParticleImplement::Update(0.25f);
    // Without following, the old particle stays at 0 and only the new one starts at the emitter's
    // new x of 10.
    EXPECT_FLOAT_EQ(still->GetParticle(0).x, 0);
    EXPECT_FLOAT_EQ(still->GetParticle(1).x, 10);
}

// Kxx and Kyy of 0.9 scale the velocity only on steps where the jitter timer fires. With 0.2 s
// steps that is every step after the spawning one, giving 100, 90, 81. With 0.05 s steps it is
// only the third and sixth, so vx stays flat in between.
TEST_F(ParticleTest, VelocityTransformActsOnlyWhenTheJitterTimerFires) {
    struct Case {
        float dt;
        std::vector<float> vx;
    } cases[] = {
        {0.2f, {100, 90, 81}},
        {0.05f, {100, 100, 90, 90, 90, 81}},
    };
    for (const auto& c : cases) {
        auto e = QuietEffect(0);
        auto& s = e->GetSettings();
        s.startVelocityX = 100;
        s.velocityKxx = s.velocityKyy = 0.9f;
        s.emissionRate = 100;
        std::vector<float> vx;
        for (std::size_t i = 0; i < c.vx.size(); ++i) {
            e->CParticleImplement::Update(c.dt);
            // Emission stops after the first step, so slot 0 holds the same particle throughout.
            s.emissionRate = 0;
            vx.push_back(e->GetParticle(0).vx);
        }
        ASSERT_EQ(vx.size(), c.vx.size());
        for (std::size_t i = 0; i < vx.size(); ++i) EXPECT_NEAR(vx[i], c.vx[i], 1e-3f) << c.dt << " " << i;
    }
}

TEST_F(ParticleTest, ParticlesSteerTowardsTheirGuideSegment) {
    // Guide point 1: 100 px right of the emitter, 1 s; point 2: 2 s at (0, 50) px/s.
    WriteFile("guide.fgp2", CoreTest::ParticleFileBuilder(2)
                                .Int(CoreTest::ParticleOffset::PathCount, 3)
                                .Append({0, 0, 0.1f, 0, 0})
                                .Append({100, 0, 1, 0, 0})
                                .Append({100, 100, 2, 0, 50})
                                .Bytes());
    auto e = QuietEffect(0);
    ASSERT_TRUE(e->LoadFile("guide.fgp2"));
    auto& s = e->GetSettings();
    s.startVelocityY = s.velocitySpreadY = 0;
    s.lifeMin = s.lifeMax = 100;
    s.emissionRate = 4;
    e->CParticleImplement::Update(0.25f);  // spawned at rest
    s.emissionRate = 0;
    // The emitter's position gives point 1 its velocity.
    EXPECT_FLOAT_EQ(e->GetPathPoint(1).vx, 100);
    e->CParticleImplement::Update(0.25f);  // age 0.25, weight √0.25
    EXPECT_FLOAT_EQ(e->GetParticle(0).vx, 50);
    EXPECT_FLOAT_EQ(e->GetParticle(0).vy, 0);
    for (int i = 0; i < 3; ++i) e->CParticleImplement::Update(0.25f);  // age 1.0: still point 1
    // Each step blends the velocity towards the current point's velocity with weight √(dt /
    // duration), 0.5 here. So vx goes 0 → 50 → 75 → 87.5 → 93.75, which is 100 − 50/8 at age 1.0.
    EXPECT_FLOAT_EQ(e->GetParticle(0).vx, 100 - 50.0f / 8);
    float vx = e->GetParticle(0).vx;
    e->CParticleImplement::Update(0.25f);  // age 1.25: point 2
    const float w = std::sqrt(0.25f / 2);
    // Segment 2 lasts 2 s, so w = √(0.25 / 2); its target velocity (0, 50) pulls vx towards 0 and
    // vy towards 50.
    EXPECT_FLOAT_EQ(e->GetParticle(0).vx, (1 - w) * vx);
    EXPECT_FLOAT_EQ(e->GetParticle(0).vy, w * 50);
    for (int i = 0; i < 8; ++i) e->CParticleImplement::Update(0.25f);  // age 3.25: past the path
    Vector2 v{e->GetParticle(0).vx, e->GetParticle(0).vy};
    e->CParticleImplement::Update(0.25f);
    // Past the last point no target remains and the velocity is left exactly as it was, hence
    // exact equality.
    EXPECT_EQ(e->GetParticle(0).vx, v.x);
    EXPECT_EQ(e->GetParticle(0).vy, v.y);

    // dt 0.01 against a 1 s segment: a tenth of the way.
    auto f = QuietEffect(200);
    // AddPathPoint(100, 0, 100) covers 100 px at 100 px/s, a 1 s segment with velocity (100, 0).
    // The first step spawns at rest; the second blends with w = √(0.01 / 1) = 0.1 to reach vx 10.
    f->AddPathPoint(100, 0, 100);
    f->CParticleImplement::Update(0.01f);
    f->CParticleImplement::Update(0.01f);
    EXPECT_NEAR(f->GetParticle(0).vx, 10, 1e-4f);
}

TEST_F(ParticleTest, CollisionSegmentsBounceTheStepThatCrossesThem) {
    // A particle at (0, 0) moving (0, 40) px/s takes a step to (0, 10).
    struct Case {
        const char* name;
        float x1, y1, x2, y2;
        bool hit;
    } cases[] = {
        {"parallel", -5, 0, -5, 20, false},
        {"step ends on it", -5, 10, 5, 10, true},
        {"touches its end point", 0, 5, 10, 5, true},
        {"passes beside it", 1, 5, 10, 5, false},
    };
    for (const auto& c : cases) {
        auto e = QuietEffect(4);
        e->GetSettings().startVelocityY = 40;
        e->AddCollisionSegment(c.x1, c.y1, c.x2, c.y2);
        e->CParticleImplement::Update(0.25f);
        e->GetSettings().emissionRate = 0;
        e->CParticleImplement::Update(0.25f);
        const auto& p = e->GetParticle(0);
        // A hit undoes the step, leaving y at 0, and reflects the velocity about the segment
        // normal. The end point (0, 5) lying on the path counts as a hit, while a segment 1 px to
        // the side or one parallel to the path does not.
        if (c.hit) {
            EXPECT_FLOAT_EQ(p.y, 0) << c.name;
            EXPECT_FLOAT_EQ(p.vy, -40) << c.name;  // reflected about the normal with factor 2
        } else {
            EXPECT_FLOAT_EQ(p.y, 10) << c.name;
            EXPECT_FLOAT_EQ(p.vy, 40) << c.name;
        }
    }
}

TEST_F(ParticleTest, AddersComputeTheirDerivedFieldsAndStopAtForty) {
    auto e = QuietEffect(0);
    e->AddCollisionSegment(0, 0, 10, 0);
    // The normal is a unit vector pointing towards −y for a segment running along +x.
    EXPECT_FLOAT_EQ(e->GetCollisionSegment(0).nx, 0);
    EXPECT_FLOAT_EQ(e->GetCollisionSegment(0).ny, -1);
    e->AddPathPoint(30, 40, 10);  // from point 0 at (0, 0)
    const auto& pt = e->GetPathPoint(1);
    // The 50 px from point 0 at (0, 0) to (30, 40), at speed 10, take 5 s, so the velocity is (30,
    // 40) / 5.
    EXPECT_FLOAT_EQ(pt.vx, 6);
    EXPECT_FLOAT_EQ(pt.vy, 8);
    EXPECT_FLOAT_EQ(pt.duration, 5);

    for (int i = 0; i < 45; ++i) {
        e->AddEmitLine(0, 0, 1, 1);
        e->AddCollisionSegment(0, 0, 1, 1);
        e->AddPathPoint(static_cast<float>(i), 1, 1);
    }
    // Each of the three adders ignores entries past the fortieth.
    EXPECT_EQ(e->GetEmitLineCount(), 40);
    EXPECT_EQ(e->GetCollisionSegmentCount(), 40);
    EXPECT_EQ(e->GetPathPointCount(), 40);
    e->ClearEmitLines();
    e->ClearCollisionSegments();
    e->ClearPath();
    EXPECT_EQ(e->GetEmitLineCount(), 0);
    EXPECT_EQ(e->GetCollisionSegmentCount(), 0);
    // ClearPath keeps the initial point, so one point remains, while the other two lists empty
    // fully.
    EXPECT_EQ(e->GetPathPointCount(), 1);
}

TEST_F(ParticleTest, EmissionShapes) {
    // Lines: on the line, offset from the emitter.
    auto lines = QuietEffect(4);
    lines->GetSettings().shapeKind = 3;
    lines->AddEmitLine(10, 20, 30, 20);
    lines->CParticleImplement::Update(0.25f);
    const auto& p = lines->GetParticle(0);
    // Kind 3 picks a point on an emission line, here the horizontal one from x 10 to 30 at y 20,
    // relative to the emitter at the origin.
    EXPECT_FLOAT_EQ(p.y, 20);
    EXPECT_GE(p.x, 10);
    EXPECT_LE(p.x, 30);

    // Ellipse outline with the shape turned a quarter: on the circle of radius 5.
    auto ring = QuietEffect(4);
    ring->GetSettings().shapeKind = 2;
    ring->GetSettings().emitExtentX = ring->GetSettings().emitExtentY = 5;
    ring->GetSettings().shapeAngle = 1.5707964f;
    ring->CParticleImplement::Update(0.25f);
    const auto& r = ring->GetParticle(0);
    // Kind 2 places particles on the ellipse outline; with equal extents of 5, the quarter turn
    // keeps them on the circle of radius 5.
    EXPECT_NEAR(std::hypot(r.x, r.y), 5, 1e-4f);

    // Unknown kind: on the emitter.
    auto odd = QuietEffect(4);
    odd->GetSettings().shapeKind = 9;
    odd->GetSettings().emitExtentX = 10;
    odd->CParticleImplement::Update(0.25f);
    // Kind 9 matches no shape, so the extent is ignored and the particle starts on the emitter.
    EXPECT_FLOAT_EQ(odd->GetParticle(0).x, 0);
}

TEST_F(ParticleTest, ShapeFromTextureKeepsThePixelsAboveTheThreshold) {
    // An 8 × 4 sheet; the rectangle (2, 1)–(6, 3) is what counts.
    auto texture = CTextureResource::Create(8, 4, Rect(2, 1, 6, 3), 1);
    std::uint32_t* px = texture->Lock(0);
    ASSERT_NE(px, nullptr);
    px[0 * 8 + 0] = 0xFF000000;  // outside the rectangle
    px[2 * 8 + 3] = 0xC8000000;  // alpha 200: in
    px[2 * 8 + 4] = 0x80000000;  // alpha 128: not above 128
    px[1 * 8 + 5] = 0x81FFFFFF;  // alpha 129: in
    texture->Unlock();

    auto e = QuietEffect(4);
    // Only pixels inside the rectangle with alpha above 128 become mask points, in row order and
    // relative to the rectangle's corner. Pixel (5, 1) becomes (3, 0) and pixel (3, 2) becomes (1,
    // 1).
    e->SetShapeFromTexture(texture, 128);
    EXPECT_EQ(e->GetSettings().shapeKind, 4);
    const auto& mask = e->GetMaskPoints();
    ASSERT_EQ(mask.size(), 2u);
    EXPECT_EQ(mask[0], Vector2(3, 0));
    EXPECT_EQ(mask[1], Vector2(1, 1));

    // Kind 3 with lines and a mask takes the mask point.
    e->GetSettings().shapeKind = 3;
    e->AddEmitLine(100, 100, 200, 100);
    for (int i = 0; i < 4; ++i) e->CParticleImplement::Update(0.25f);
    for (int i = 0; i < 4; ++i) {
        Vector2 at{e->GetParticle(i).x, e->GetParticle(i).y};
        EXPECT_TRUE(at == mask[0] || at == mask[1]) << at.x << ", " << at.y;
    }

    // A missing picture cannot be locked: nothing changes.
    e->GetSettings().shapeKind = 3;
    e->SetShapeFromTexture(CTextureResource::CreateFromName("Images\\none.png", Rect(), 1, 3, 3), 0);
    EXPECT_EQ(e->GetSettings().shapeKind, 3);
    EXPECT_EQ(e->GetMaskPoints().size(), 2u);
    e->ClearShapeMask();
    EXPECT_TRUE(e->GetMaskPoints().empty());
}

TEST_F(ParticleTest, FlickerReplacesTheAlphaFade) {
    auto e = QuietEffect(4);
    e->GetSettings().flickerRate = 2;
    e->CParticleImplement::Update(0.25f);
    e->GetSettings().emissionRate = 0;
    e->CParticleImplement::Update(0.25f);
    const auto& p = e->GetParticle(0);
    // With a flicker rate set, alpha becomes (sin + 1) × 120 of a phase that grows with age times
    // the rate. It therefore swings within 0..240 instead of following the 255-to-255 fade.
    EXPECT_NEAR(p.alpha, (std::sin(0.25f * 2 + 100 * 10.0f) + 1) * 120, 1e-3f);
}
