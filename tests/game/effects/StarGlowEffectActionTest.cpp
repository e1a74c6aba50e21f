/*
 * Checks CStarGlowEffectAction as a CActionWorker runs it: on starting it adds two stars and two
 * particle glows to a container, spins and fades the stars, removes each star when the glows end,
 * and then reports itself finished. SetUp writes the glow's particle file and puts the container
 * into a scene on layer 7, since the glows take their layer from it. TearDown clears the worker
 * before it destroys the container, so no action is left holding the container's children.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/actions/ActionWorker.h"
#include "core/particles/ParticleFixture.h"
#include "core/tree/Scene.h"
#include "game/effects/StarGlowEffectAction.h"

using namespace Core;
using CoreTest::ParticleFileBuilder;
namespace Off = CoreTest::ParticleOffset;

namespace {

class StarGlowEffectActionTest : public CoreTest::ParticleTest {
protected:
    void SetUp() override {
        ParticleTest::SetUp();
        // Four particles a second, each living a quarter of a second.
        WriteFile("Particles/starglow.fgp2",
                  ParticleFileBuilder(2).Float(Off::Rate, 4).Float(Off::LifeMin, 0.25f).Float(Off::LifeMax, 0.25f).Bytes());
        container->SetScene(scene);
        // The glows are expected on this layer plus 100.
        container->SetLayer(7);
    }
    void TearDown() override {
        worker.Clear();
        container->Destroy();
        ParticleTest::TearDown();
    }

    // Picks only the container's children that are CParticle2, so stars are left out.
    std::vector<THolder<CParticle2>> Glows() const {
        std::vector<THolder<CParticle2>> glows;
        for (const auto& child : container->GetChildren())
            if (auto glow = HolderDynamicCast<CParticle2>(child)) glows.push_back(glow);
        return glows;
    }

    THolder<CScene> scene = CScene::Create();
    THolder<CContainer> container = CContainer::Create();
    CActionWorker worker;
};

}  // namespace

TEST_F(StarGlowEffectActionTest, TwoStarsAndTwoGlowsStartTogether) {
    container->SetPosition(10, 5);
    auto action = CStarGlowEffectAction::Create(container, 30, 40);
    // The stars exist only once the action is run.
    EXPECT_TRUE(action->GetStars().empty());
    worker.RunAction(action);

    ASSERT_EQ(action->GetStars().size(), 2u);
    for (const auto& star : action->GetStars()) {
        EXPECT_EQ(star->GetParent().Get(), container.Get());
        // The stars stand at the point itself, the glows at the point less the container's position.
        EXPECT_EQ(star->GetPosition(), Vector2(30, 40));
        // Each star starts at alpha 0.3.
        EXPECT_FLOAT_EQ(star->GetAlpha(), 0.3f);
        EXPECT_EQ(star->GetStar()->GetSrcBlend(), 5);
        EXPECT_EQ(star->GetStar()->GetDstBlend(), 6);
    }
    auto glows = Glows();
    ASSERT_EQ(glows.size(), 2u);
    for (const auto& glow : glows) {
        // With the container at (10, 5) and the point (30, 40), each glow stands at (30 − 10, 40 −
        // 5) = (20, 35).
        EXPECT_EQ(glow->GetPosition(), Vector2(20, 35));
        EXPECT_EQ(glow->GetLayer(), 7 + 100);
    }
}

// For six seeds, each star's start angle is a whole number from 0 to 4; reading the angle halfway
// through the spin gives the end as 2 × mid − start, and end + π must be a whole number from −4 to
// 0, so each star ends at −π less a whole number of radians.
TEST_F(StarGlowEffectActionTest, EachStarSpinsByItsOwnWholeNumberOfRadians) {
    const float pi = std::numbers::pi_v<float>;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Platform::SeedRandom(seed);
        auto action = CStarGlowEffectAction::Create(container, 0, 0);
        worker.RunAction(action);
        // The zero-length update makes the action start its stars, so the angles read next are the
        // start angles.
        worker.Update(0);
        std::vector<float> from;
        for (const auto& star : action->GetStars()) from.push_back(star->GetAngle());
        worker.Update(0.35f);  // half of the 0.7 s spin
        std::size_t i = 0;
        for (const auto& star : action->GetStars()) {
            const float start = from[i++];
            EXPECT_EQ(start, std::round(start));
            EXPECT_GE(start, 0);
            EXPECT_LE(start, 4);
            const float end = 2 * star->GetAngle() - start;
            EXPECT_NEAR(end + pi, std::round(end + pi), 1e-4f);
            EXPECT_GE(end, -(pi + 4) - 1e-4f);
            EXPECT_LE(end, -pi + 1e-4f);
            // Halfway through, the alpha is half of 0.3.
            EXPECT_NEAR(star->GetAlpha(), 0.15f, 1e-6f);
        }
        worker.Clear();
    }
}

TEST_F(StarGlowEffectActionTest, StarsLeaveWhenTheirGlowsEndThenTheActionFinishes) {
    auto action = CStarGlowEffectAction::Create(container, 30, 40);
    worker.RunAction(action);
    std::vector<THolder<Anims::CStarGlowAnim>> stars(action->GetStars().begin(), action->GetStars().end());
    // After 0.25 s the two stars and two glows are all still in the container.
    worker.Update(0.25f);
    EXPECT_EQ(action->GetStars().size(), 2u);  // the glows still play
    EXPECT_EQ(container->GetChildren().size(), 4u);
    // Steps of 0.125 s run until the action finishes, with a cap of 100 so a never-finishing
    // action fails the test instead of hanging it.
    for (int updates = 0; !action->IsFinished() && updates < 100; ++updates) worker.Update(0.125f);
    ASSERT_TRUE(action->IsFinished());
    EXPECT_TRUE(action->GetStars().empty());
    EXPECT_TRUE(container->GetChildren().empty());
    for (const auto& star : stars) {
        // Removed stars have no parent and no children left.
        EXPECT_FALSE(star->GetParent());
        EXPECT_TRUE(star->GetChildren().empty());
    }
    worker.Update(0.125f);
    // One more update after finishing takes the action off the worker.
    EXPECT_TRUE(worker.GetActions().empty());
}
