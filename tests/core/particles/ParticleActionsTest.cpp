/*
 * Tests the play and fly actions for particle effects, run by a CActionWorker in quarter-second
 * steps. The fixture writes a "puff" effect that emits four particles a second, each living half a
 * second, and puts a parent container on layer 5 into a scene. Create makes the effect at once,
 * places it under the parent on a layer offset from the parent's, and subscribes the action to the
 * effect's finished event. The action finishes when that event fires, and it unsubscribes when
 * stopped, removed or released.
 */
#include <gtest/gtest.h>

#include "core/actions/ActionWorker.h"
#include "core/tree/Container.h"
#include "core/paths/DoLineStrategy.h"
#include "core/particles/FlyParticle2Action.h"
#include "core/particles/PlayParticle2Action.h"
#include "core/tree/Scene.h"
#include "ParticleFixture.h"

using namespace Core;
using CoreTest::ParticleFileBuilder;
namespace Off = CoreTest::ParticleOffset;

namespace {

class ParticleActionsTest : public CoreTest::ParticleTest {
protected:
    void SetUp() override {
        ParticleTest::SetUp();
        // Four particles a second, each living half a second.
        WriteFile("Particles/puff.fgp2",
                  ParticleFileBuilder(2).Float(Off::Rate, 4).Float(Off::LifeMin, 0.5f).Float(Off::LifeMax, 0.5f).Bytes());
        parent->SetLayer(5);
        // Putting the parent in the scene lets InScene find the effects placed under it.
        parent->SetScene(scene);
    }
    void TearDown() override {
        parent->Destroy();
        ParticleTest::TearDown();
    }

    // Compares pointers against every drawable of the scene, so the result is true only while the
    // effect itself is drawn there.
    bool InScene(const THolder<CParticle2>& effect) const {
        for (const auto& d : scene->GetDrawables())
            if (d.Get() == effect.Get()) return true;
        return false;
    }

    // These members are built with the fixture, before SetUp writes the effect file.
    THolder<CScene> scene = CScene::Create();
    THolder<CContainer> parent = CContainer::Create();
    CActionWorker worker;
};

}  // namespace

TEST_F(ParticleActionsTest, PlayActionPlacesItsEffectAndDestroysItAtTheEnd) {
    // Layer offset 3 and life time 0.25 s: the effect goes on layer 5 + 3 = 8, at 30, 40.
    auto action = CPlayParticle2Action::Create(parent, "puff", Vector2(30, 40), 3, 0.25f);
    THolder<CParticle2> effect = action->GetEffect();
    // Placed before the action runs.
    EXPECT_EQ(effect->GetParent().Get(), parent.Get());
    EXPECT_EQ(effect->GetLayer(), 8);
    EXPECT_EQ(effect->GetPosition(), Vector2(30, 40));
    EXPECT_TRUE(InScene(effect));
    // The action subscribes to the finished event when it is created, before it runs.
    EXPECT_EQ(effect->GetFinishedEvent().GetCount(), 1);

    worker.RunAction(action);
    worker.Update(0.25f);  // one particle, then the life time runs out
    EXPECT_EQ(effect->GetLiveCount(), 1);
    EXPECT_FALSE(effect->IsEmitting());
    // The particle born in the first step lives 0.5 s, so it survives this second step and dies in
    // the third.
    worker.Update(0.25f);
    EXPECT_FALSE(action->IsFinished());
    worker.Update(0.25f);  // the particle dies: finished
    EXPECT_TRUE(action->IsFinished());
    // When it finishes, the play action takes the effect off its parent and out of the scene.
    EXPECT_FALSE(effect->GetParent());
    EXPECT_FALSE(InScene(effect));
    worker.Update(0.25f);  // removed and stopped
    // The worker removes the finished action only on the following update, and that removal drops
    // the action's subscription.
    EXPECT_TRUE(worker.GetActions().empty());
    EXPECT_TRUE(effect->GetFinishedEvent().IsEmpty());
}

TEST_F(ParticleActionsTest, ActionsLeaveTheEffectsEventWhenStoppedOrDestroyed) {
    // Made but never run, then released: the effect stays in the tree, unsubscribed.
    THolder<CParticle2> effect;
    {
        // Layer offset 0 and life time -1, so this effect has no life time limit.
        auto action = CPlayParticle2Action::Create(parent, "puff", Vector2(), 0, -1);
        effect = action->GetEffect();
    }
    EXPECT_EQ(effect->GetParent().Get(), parent.Get());
    EXPECT_TRUE(effect->GetFinishedEvent().IsEmpty());
    effect->SetEmitting(false);
    effect->Update(0.25f);  // would reach the released action if still subscribed

    // An effect handed over is not placed; a cleared worker stops the action.
    THolder<CParticle2> loose(new CParticle2(-1));
    // CreateFromParticle takes the effect as it is: no parent is given, but the action still
    // subscribes once.
    auto play = CPlayParticle2Action::CreateFromParticle(loose);
    EXPECT_FALSE(loose->GetParent());
    EXPECT_EQ(loose->GetFinishedEvent().GetCount(), 1);
    worker.RunAction(play);
    // Clear stops the running action, which unsubscribes without being marked finished.
    worker.Clear();
    EXPECT_TRUE(loose->GetFinishedEvent().IsEmpty());
    EXPECT_FALSE(play->IsFinished());

    THolder<CParticle2> flown;
    {
        auto fly = CFlyParticle2Action::Create(parent, "puff", MakeLineStrategy(Vector2(), Vector2(1, 1)), 0, 1);
        flown = fly->GetEffect();
        EXPECT_EQ(flown->GetFinishedEvent().GetCount(), 1);
    }
    // Releasing the fly action unsubscribes as well, so the update after emission stops reaches no
    // action.
    EXPECT_TRUE(flown->GetFinishedEvent().IsEmpty());
    flown->SetEmitting(false);
    flown->Update(0.25f);
}

TEST_F(ParticleActionsTest, FlyActionMovesItsEffectAndHidesItWhenDone) {
    // The flight takes the effect's life time of 1 s, so it covers 100 units at 100 a second, and
    // the layer is 5 + 2 = 7.
    auto action = CFlyParticle2Action::Create(parent, "puff", MakeLineStrategy(Vector2(0, 0), Vector2(100, 0)), 2, 1);
    THolder<CParticle2> effect = action->GetEffect();
    EXPECT_EQ(effect->GetLayer(), 7);
    EXPECT_FLOAT_EQ(effect->GetLifeTime(), 1);
    worker.RunAction(action);
    worker.Update(0.25f);
    EXPECT_FLOAT_EQ(effect->GetPosition().x, 25);
    // The flight moved the effect before its emitter stepped.
    EXPECT_FLOAT_EQ(effect->GetEmitterPosition().x, 24.5f);
    // Three more steps bring the flight to its end at 1 s, when the life time is also spent.
    for (int i = 0; i < 3; ++i) worker.Update(0.25f);
    EXPECT_FLOAT_EQ(effect->GetPosition().x, 100);
    EXPECT_FALSE(effect->IsEmitting());  // life time spent on arrival
    EXPECT_FALSE(action->IsFinished());
    worker.Update(0.25f);
    worker.Update(0.25f);  // the last particle dies
    // Two steps after arrival the last particle dies. Finishing hides the effect and takes it out
    // of the scene but, unlike the play action, leaves it under its parent.
    EXPECT_TRUE(action->IsFinished());
    EXPECT_FALSE(effect->IsVisible());
    EXPECT_FALSE(InScene(effect));
    EXPECT_EQ(effect->GetParent().Get(), parent.Get());
}

TEST_F(ParticleActionsTest, FlyActionFinishesWhenItsEffectEndsBeforeTheFlight) {
    // A life time of 10 s stretches the flight to 100 units over 10 s, which is 10 units a second.
    auto action = CFlyParticle2Action::Create(parent, "puff", MakeLineStrategy(Vector2(0, 0), Vector2(100, 0)), 0, 10);
    THolder<CParticle2> effect = action->GetEffect();
    worker.RunAction(action);
    worker.Update(0.25f);
    // Emission stops after the first step, and that step's single particle dies in the third step,
    // ending the effect long before the flight.
    effect->SetEmitting(false);
    worker.Update(0.25f);
    worker.Update(0.25f);
    EXPECT_TRUE(action->IsFinished());
    // Three steps of 0.25 s at 10 units a second leave the effect at 7.5.
    EXPECT_FLOAT_EQ(effect->GetPosition().x, 7.5f);
    worker.Update(0.25f);
    // The worker drops the finished action on the next update.
    EXPECT_TRUE(worker.GetActions().empty());
}
