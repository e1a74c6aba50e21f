/*
 * Tests the CParticle2 effect through the ParticleTest fixture, which writes effect and image
 * files into a test content folder and captures reports in debug. Create(name, life time) loads
 * Particles/<name>.fgp2, falls back to .fgp, and then loads the picture Images\Particles\<texture
 * number>.png; missing files give a default effect. A life time limits emission: when it runs out,
 * the time-out event fires once, and the finished event fires on each update once no particle is
 * left. A clone starts fresh, apart from the remaining life time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "core/tree/Delegate.h"
#include "core/particles/Particle2.h"
#include "ParticleFixture.h"

using namespace Core;
using CoreTest::ParticleFileBuilder;
using CoreTest::ParticleTest;
namespace Off = CoreTest::ParticleOffset;

namespace {

// Reads a file from the fixtures folder as one string of raw bytes; the string is empty if the
// file cannot be opened.
std::string ReadFixture(const std::string& relative) {
    std::ifstream in(TestSupport::FixturesDir() / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Records which effect fired which event, in order.
struct Listener {
    std::vector<std::string> events;
    // events and effects grow together, so effects[i] is the effect that fired events[i].
    std::vector<CParticle2*> effects;
    void OnFinished(CParticle2* e) {
        events.push_back("finished");
        effects.push_back(e);
    }
    void OnTimeOut(CParticle2* e) {
        events.push_back("time-out");
        effects.push_back(e);
    }
    void Subscribe(CParticle2& e) {
        e.GetFinishedEvent().Add(MakeDelegate(this, &Listener::OnFinished));
        e.GetTimeOutEvent().Add(MakeDelegate(this, &Listener::OnTimeOut));
    }
};

}  // namespace

TEST_F(ParticleTest, EffectLoadsItsFileAndPicture) {
    WriteFile("Particles/spark.fgp2", ParticleFileBuilder(2).Int(Off::TextureNumber, 7).Float(Off::Rate, 2).Bytes());
    WriteFile("Particles/spark.fgp", ParticleFileBuilder(1).Int(Off::TextureNumber, 3).Bytes());
    WriteFile("Images/Particles/7.png", ReadFixture("images/wide.png"));
    // The second argument is the life time in seconds, 5 here.
    auto e = CParticle2::Create("spark", 5);
    EXPECT_EQ(e->GetFileVersion(), 2);  // ".fgp2" wins over ".fgp"
    EXPECT_EQ(e->GetSettings().emissionRate, 2);
    ASSERT_TRUE(e->GetTextureResource());
    // The sheet keeps the name with backslashes, while the missing-file report further down gives
    // it with forward slashes.
    EXPECT_EQ(e->GetTextureResource()->GetSheet()->GetFileName(), "Images\\Particles\\7.png");
    EXPECT_EQ(e->GetTextureResource()->GetHitMode(), 1);
    EXPECT_TRUE(e->GetTextureResource()->GetRect().IsZero());
    EXPECT_NE(e->GetTexture(), 0u);
    EXPECT_EQ(e->GetTexture(), e->GetTextureResource()->GetSheet()->GetTexture());
    EXPECT_FLOAT_EQ(e->GetLifeTime(), 5);
    EXPECT_TRUE(e->HasLifeTime());

    // Only ".fgp": version 1; a negative texture number names "-1".
    WriteFile("Particles/old.fgp", ParticleFileBuilder(1).BlendMode(2).Int(Off::TextureNumber, -1).Bytes());
    // A negative life time means there is none, so HasLifeTime is false.
    auto old = CParticle2::Create("old", -1);
    EXPECT_EQ(old->GetFileVersion(), 1);
    EXPECT_EQ(old->GetSettings().blendSrc, 1);
    ASSERT_TRUE(old->GetTextureResource());
    EXPECT_EQ(old->GetTextureResource()->GetSheet()->GetFileName(), "Images\\Particles\\-1.png");
    EXPECT_EQ(old->GetTexture(), 0u);  // the picture is missing: reported by the sheet
    EXPECT_EQ(debug.Count("The file 'Images/Particles/-1.png' cannot be read: the file is missing."), 1) << debug.Joined();
    EXPECT_FALSE(old->HasLifeTime());
}

TEST_F(ParticleTest, MissingEffectFilesGiveADefaultEffectAndAReport) {
    auto e = CParticle2::Create("ghost", 1);
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->GetTextureResource());
    EXPECT_EQ(e->GetTexture(), 0u);
    // Missing files leave file version 0 and the default emission rate of 10, and the .fgp2 name
    // is reported once.
    EXPECT_EQ(e->GetFileVersion(), 0);
    EXPECT_EQ(e->GetSettings().emissionRate, 10);
    EXPECT_EQ(debug.Count("Particles/ghost.fgp2"), 1) << debug.Joined();
    // Loading the same missing name again returns false.
    EXPECT_FALSE(e->Load("ghost"));
}

TEST_F(ParticleTest, LifeTimeZeroTimesOutOnTheFirstUpdateAfterItsEmission) {
    auto e = QuietEffect(10);
    // Equal bounds of 0.5 give every particle exactly half a second.
    e->GetSettings().lifeMin = e->GetSettings().lifeMax = 0.5f;
    e->SetLifeTime(0);
    Listener listener;
    listener.Subscribe(*e);
    // A life time of 0 is spent at once, so the first update both emits its step and ends emission
    // with a single time-out.
    e->Update(0.25f);
    EXPECT_EQ(e->GetLiveCount(), 2);  // the emitter's step of this frame still emitted
    EXPECT_FALSE(e->IsEmitting());
    EXPECT_EQ(listener.events, (std::vector<std::string>{"time-out"}));
    // The second update fires nothing, since the first particles still live.
    e->Update(0.25f);
    EXPECT_EQ(listener.events.size(), 1u);
    e->Update(0.25f);  // the last particles die: finished, and on every update after
    e->Update(0.25f);
    // Finished fires again on every update after the last particle died, while time-out fired only
    // once.
    EXPECT_EQ(listener.events, (std::vector<std::string>{"time-out", "finished", "finished"}));
    // Every event passed the effect itself.
    for (CParticle2* fired : listener.effects) EXPECT_EQ(fired, e.Get());
}

TEST_F(ParticleTest, WithoutLifeTimeAnEffectFinishesOnlyWhenStopped) {
    auto e = QuietEffect(0);
    Listener listener;
    listener.Subscribe(*e);
    // A hundred one-second updates fire nothing, because without a life time emission never ends
    // by itself.
    for (int i = 0; i < 100; ++i) e->Update(1);
    EXPECT_TRUE(listener.events.empty());
    e->SetEmitting(false);
    // Once emission is switched off, the next update fires finished.
    e->Update(1);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"finished"}));
}

TEST_F(ParticleTest, CloneIsAFreshEffectWithTheRemainingLifeTime) {
    WriteFile("Particles/spark.fgp2", ParticleFileBuilder(2).Float(Off::Rate, 2).Bytes());
    auto e = CParticle2::Create("spark", 5);
    Listener listener;
    listener.Subscribe(*e);
    e->Update(1);
    // Clone returns a holder of the base type, so it is cast back; an empty result fails the
    // assertion.
    auto copy = HolderDynamicCast<CParticle2>(e->Clone());
    ASSERT_TRUE(copy);
    // One of the five seconds was spent before cloning, so the copy keeps 4.
    EXPECT_FLOAT_EQ(copy->GetLifeTime(), 4);
    // Unlike the loaded original, the copy has the default settings, no picture, version 0 and no
    // subscribers.
    EXPECT_EQ(copy->GetSettings().emissionRate, 10);
    EXPECT_FALSE(copy->GetTextureResource());
    EXPECT_EQ(copy->GetFileVersion(), 0);
    EXPECT_TRUE(copy->GetFinishedEvent().IsEmpty());
}
