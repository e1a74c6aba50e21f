/*
 * Exercises the rubber effect, which scales and fades a screen, and the fade effect, whose black
 * cover sprite spans the window. Each test steps an effect with fixed frames and records the
 * watched node's scale and alpha. PhaseProbe subscribes to an effect's in- and out-finished
 * events, counting firings and sampling the node's pose at each firing. Play steps the effect
 * until a predicate holds and returns the per-frame poses. Durations are checked with the
 * fixture's ExpectAt, which allows one frame per hand-over, and sounds are counted through the
 * fake sound library's channels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "TransitionFixture.h"
#include "core/tree/Scene.h"
#include "game/transitions/FadeEffect.h"
#include "game/transitions/RubberEffect.h"

using namespace Core;
using namespace TransitionTest;

namespace {

// One frame at 60 Hz, about 0.01667 s; a 0.6 s phase is 36 such frames.
constexpr float Frame60 = 1.0f / 60;

// Counts the firings of an effect's two lists and notes the screen's pose
// at each firing.
class PhaseProbe {
public:
    // The delegates point at this probe, so it lives on the test's stack for as long as the effect
    // can fire. A null node still lets the counts work but leaves the poses unsampled.
    PhaseProbe(CTransitionEffect& effect, THolder<CTransformParent> node) : m_node(std::move(node)) {
        effect.GetInFinishedEvent().Add(MakeDelegate(this, &PhaseProbe::InFinished));
        effect.GetOutFinishedEvent().Add(MakeDelegate(this, &PhaseProbe::OutFinished));
    }
    void InFinished() { Note(ins, inPose); }
    void OutFinished() { Note(outs, outPose); }

    struct Pose {
        // -1 marks a pose that was never sampled because its event never fired.
        float scale = -1, alpha = -1;
    };
    int ins = 0, outs = 0;
    Pose inPose, outPose;

private:
    void Note(int& count, Pose& pose) {
        ++count;
        // The pose is read at the moment of firing, before any later frame can move the node.
        if (m_node) pose = {m_node->GetScale().x, m_node->GetAlpha()};
    }
    THolder<CTransformParent> m_node;
};

class TransitionEffectTest : public TransitionTestBase {
protected:
    // The screen's scale and alpha after each frame of the effect, until
    // `done` holds (at most 120 frames).
    template <class Done>
    std::vector<PhaseProbe::Pose> Play(CTransitionEffect& effect, const THolder<CTransformParent>& node, Done done,
                                       float dt = Frame60) {
        // `done` is checked before every frame, so a predicate that already holds gives no frames.
        // The 120-frame cap is 2 s at Frame60.
        std::vector<PhaseProbe::Pose> poses;
        for (int i = 0; i < 120 && !done(); ++i) {
            effect.Update(dt);
            poses.push_back({node->GetScale().x, node->GetAlpha()});
        }
        return poses;
    }
    int Plays(const std::string& name) {
        int n = 0;
        for (const auto& [channel, info] : sound.Fake().Channels()) {
            // info.sample counts from 1, so the path is LoadedPaths[sample - 1].
            const std::string& path = sound.Fake().LoadedPaths().at(static_cast<size_t>(info.sample - 1));
            // Matches when the name is followed by exactly four more characters. For a
            // 20-character path and the 9-character "Popups in", characters 7 to 15 must equal the
            // name, leaving characters 16 to 19.
            if (path.size() >= name.size() + 4 && path.compare(path.size() - name.size() - 4, name.size(), name) == 0)
                ++n;
        }
        return n;
    }
    // The first frame (1-based) at which the pose holds exactly `value` (an
    // action applies its end value exactly when it finishes).
    static int FirstAt(const std::vector<PhaseProbe::Pose>& poses, float PhaseProbe::Pose::*field, float value) {
        // Compares floats exactly and returns a 1-based frame, so frame times dt is the elapsed
        // time. Returns -1 if the value never appears.
        for (size_t i = 0; i < poses.size(); ++i)
            if (poses[i].*field == value) return static_cast<int>(i) + 1;
        return -1;
    }
};

// With the first flag off and the second on, the out phase ends inside PlayOut with no sound and
// no change of scale. The in phase then pops the screen in over 0.6 s.
TEST_F(TransitionEffectTest, RubberOpeningADialogEndsItsOutPhaseAtOnceAndPopsInWithItsSound) {
    auto screen = Open("dialog");
    auto effect = CRubberEffect::Create(false, true, 0.6f, true);
    PhaseProbe probe(*effect, screen);

    effect->PlayOut(screen);
    EXPECT_EQ(probe.outs, 1);  // inside the call
    EXPECT_EQ(sound.Fake().Count("Play"), 0);
    EXPECT_EQ(screen->GetScale().x, 1.0f);

    effect->PlayIn(screen);
    // Exactly one channel plays the "Popups in" sample, and none plays "Popups out".
    EXPECT_EQ(Plays("Popups in"), 1);
    EXPECT_EQ(Plays("Popups out"), 0);
    // The only channel plays once rather than looping.
    EXPECT_EQ(sound.Fake().Channels().begin()->second.loop, false);
    // PlayIn starts the screen fully transparent.
    EXPECT_EQ(screen->GetAlpha(), 0.0f);
    auto poses = Play(*effect, screen, [&] { return probe.ins > 0; });
    // The in phase ends at 0.6 s: frame 36, 37 or 38, since two hand-overs add up to two frames.
    ExpectAt(static_cast<int>(poses.size()), Frame60, 0.6, 2);
    EXPECT_EQ(probe.ins, 1);
    EXPECT_EQ(probe.inPose.scale, 1.0f);
    EXPECT_EQ(probe.inPose.alpha, 1.0f);
    // It grew from half size past full size, and was opaque half-way.
    EXPECT_NEAR(poses.front().scale, 0.5f, 0.01f);
    float peak = 0;
    for (const auto& pose : poses) peak = std::max(peak, pose.scale);
    // The peak scale is exactly 1.05, overshooting full size before settling back to 1.
    EXPECT_FLOAT_EQ(peak, 1.05f);
    // The peak is first reached at 0.402 s. That is 24.12 frames and the slack ends at 25.12, so
    // only frame 25 passes.
    ExpectAt(FirstAt(poses, &PhaseProbe::Pose::scale, 1.05f), Frame60, 0.402, 1);
    // Full opacity is first reached at 0.3 s, on frame 18 or 19.
    ExpectAt(FirstAt(poses, &PhaseProbe::Pose::alpha, 1.0f), Frame60, 0.3, 1);

    // 120 further frames with no stopping condition show that the finished event does not fire
    // again.
    Play(*effect, screen, [] { return false; });
    EXPECT_EQ(probe.ins, 1);  // once only
}

TEST_F(TransitionEffectTest, RubberClosingADialogSwellsShrinksAndFadesOnTheDurationsShape) {
    struct Case {
        float duration;
        bool sound;
    };
    std::vector<std::vector<PhaseProbe::Pose>> runs;
    // The first two cases differ only in sound, which lets their motion be compared; the third
    // shortens the duration.
    for (Case c : {Case{0.6f, true}, Case{0.6f, false}, Case{0.4f, true}}) {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration << " sound " << c.sound);
        auto screen = Open("dialog");
        auto effect = CRubberEffect::Create(true, false, c.duration, c.sound);
        PhaseProbe probe(*effect, screen);
        // The fake sound library keeps channels across loop cases, so plays are counted relative
        // to this case's start.
        const int playsBefore = Plays("Popups out");

        effect->PlayOut(screen);
        EXPECT_EQ(Plays("Popups out"), playsBefore + (c.sound ? 1 : 0));
        auto poses = Play(*effect, screen, [&] { return probe.outs > 0; });
        const double d = c.duration;
        // The out phase lasts d: frames 36 to 38 for 0.6 s and frames 24 to 26 for 0.4 s.
        ExpectAt(static_cast<int>(poses.size()), Frame60, d, 2);
        // The swell peaks at 0.33 d: 0.198 s is frame 12 for 0.6, and 0.132 s is frame 8 for 0.4.
        ExpectAt(FirstAt(poses, &PhaseProbe::Pose::scale, 1.05f), Frame60, 0.33 * d, 1);
        // Fully opaque through the first half, fading in the second.
        for (size_t i = 0; i < poses.size(); ++i) {
            // Every frame that ends by half the duration stays exactly opaque; for 0.6 s that is
            // frames 1 to 18.
            if ((i + 1) * Frame60 <= 0.5 * d + 1e-4) { EXPECT_EQ(poses[i].alpha, 1.0f) << "frame " << i + 1; }
        }
        auto fading = std::find_if(poses.begin(), poses.end(), [](const auto& pose) { return pose.alpha < 1; });
        // Fading starts at half the duration. For 0.6 s, frames 1 to 18 are opaque, so the first
        // fading frame is 19 or 20.
        ExpectAt(static_cast<int>(fading - poses.begin()) + 1, Frame60, 0.5 * d, 2);
        // The out phase ends at half scale and fully transparent.
        EXPECT_EQ(probe.outPose.scale, 0.5f);
        EXPECT_EQ(probe.outPose.alpha, 0.0f);

        effect->PlayIn(screen);
        EXPECT_EQ(probe.ins, 1);  // switched off: at once
        EXPECT_EQ(Plays("Popups in"), 0);
        runs.push_back(poses);
    }
    // The sound flag changes nothing of the movement.
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (size_t i = 0; i < runs[0].size(); ++i) {
        EXPECT_EQ(runs[0][i].scale, runs[1][i].scale);
        EXPECT_EQ(runs[0][i].alpha, runs[1][i].alpha);
    }
}

TEST_F(TransitionEffectTest, FadeCoverIsAnOpaqueBlackSquareTwiceTheWindowAboveEverythingAndClearAtFirst) {
    auto effect = CFadeEffect::Create();
    const THolder<CSprite>& cover = effect->GetCover();
    ASSERT_TRUE(cover);
    // 2048 by 1536 is twice the 1024 by 768 window that the render test checks against.
    EXPECT_EQ(cover->GetScale(), Vector2(2048, 1536));
    EXPECT_EQ(cover->GetLayer(), 1000000);
    EXPECT_EQ(cover->GetAlpha(), 0.0f);
    EXPECT_EQ(cover->GetSrcBlend(), 1);
    EXPECT_EQ(cover->GetDstBlend(), 6);
    EXPECT_EQ(cover->GetColor(), 0xFFFFFFFFu);
    THolder<CTextureResource> texture = cover->GetTexture();
    // The cover's texture is 2 by 2, and each of its four pixels must read 0xFF000000.
    ASSERT_EQ(texture->GetWidth(), 2);
    ASSERT_EQ(texture->GetHeight(), 2);
    const std::uint32_t* pixels = texture->Lock(1);
    ASSERT_NE(pixels, nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pixels[i], 0xFF000000u) << i;
    texture->Unlock();
    // A new fade effect has both phases enabled.
    EXPECT_TRUE(effect->IsInEnabled());
    EXPECT_TRUE(effect->IsOutEnabled());
}

TEST_F(TransitionEffectTest, FadeCoversTheWholeWindowWhenItsOutPhaseEndsWhereverTheScreenStands) {
    // The origin, the window's far corner and an inner point; the cover must span the window from
    // each.
    for (Vector2 position : {Vector2(0, 0), Vector2(1024, 768), Vector2(300, 200)}) {
        SCOPED_TRACE(testing::Message() << "screen at " << position.x << ", " << position.y);
        auto screen = Open("left");
        screen->SetPosition(position);
        auto effect = CFadeEffect::Create();
        // The probe watches the cover rather than the screen, so the out pose records the cover's
        // alpha.
        PhaseProbe probe(*effect, effect->GetCover());

        effect->PlayOut(screen);
        // PlayOut places the cover in the screen's scene at the screen's position.
        EXPECT_EQ(effect->GetCover()->GetScene(), screen->GetScene());
        EXPECT_EQ(effect->GetCover()->GetPosition(), position);
        auto poses = Play(*effect, effect->GetCover(), [&] { return probe.outs > 0; });
        // The fade-out lasts 0.5 s, which is frame 30 or 31.
        ExpectAt(static_cast<int>(poses.size()), Frame60, 0.5, 1);
        EXPECT_EQ(probe.outPose.alpha, 1.0f);

        // Earlier engine calls are cleared so that only this render's quads are counted.
        engine.ClearCalls();
        Device().Render();
        auto quads = engine.Quads();
        // Exactly one quad is drawn, and its first vertex's top colour byte is 0xFF.
        ASSERT_EQ(quads.size(), 1u);
        const Platform::Quad& quad = quads[0];
        EXPECT_EQ(quad.v[0].colour >> 24, 0xFFu);
        // Each window edge is reached or passed on its side, so the quad covers 0..1024 by 0..768
        // even from the far corner.
        EXPECT_LE(std::min(quad.v[0].x, quad.v[3].x), 0.0f);
        EXPECT_LE(std::min(quad.v[0].y, quad.v[1].y), 0.0f);
        EXPECT_GE(std::max(quad.v[1].x, quad.v[2].x), 1024.0f);
        EXPECT_GE(std::max(quad.v[2].y, quad.v[3].y), 768.0f);
        // The effect is stopped and the screen destroyed, so the next position starts from a fresh
        // pair.
        effect->Stop();
        screen->Destroy();
    }
}

TEST_F(TransitionEffectTest, FadeInMovesTheCoverToTheShownScreensSceneAndClearsIt) {
    auto left = Open("left");
    auto shown = Open("shown");
    ASSERT_NE(left->GetScene(), shown->GetScene());
    auto effect = CFadeEffect::Create();
    const THolder<CSprite> cover = effect->GetCover();
    PhaseProbe probe(*effect, cover);
    effect->PlayOut(left);
    Play(*effect, cover, [&] { return probe.outs > 0; });

    // PlayIn moves the cover out of the left scene, which is left with no drawables, into the
    // shown scene, where it is the only drawable.
    effect->PlayIn(shown);
    EXPECT_EQ(cover->GetScene(), shown->GetScene());
    EXPECT_TRUE(left->GetScene()->GetDrawables().empty());
    EXPECT_EQ(shown->GetScene()->GetDrawables().size(), 1u);
    // The in phase starts with the cover opaque and clears it over 0.5 s (frame 30 or 31).
    EXPECT_EQ(cover->GetAlpha(), 1.0f);
    auto poses = Play(*effect, cover, [&] { return probe.ins > 0; });
    ExpectAt(static_cast<int>(poses.size()), Frame60, 0.5, 1);
    EXPECT_EQ(probe.inPose.alpha, 0.0f);
    // Playing in does not fire the out event a second time.
    EXPECT_EQ(probe.outs, 1);
}

TEST_F(TransitionEffectTest, StopMidPhaseDropsTheRestAndTakesTheCoverAwayAtOnce) {
    auto screen = Open("left");
    auto fade = CFadeEffect::Create();
    const THolder<CSprite> cover = fade->GetCover();
    PhaseProbe fadeProbe(*fade, cover);
    fade->PlayOut(screen);
    // 0.25 s into the fade's 0.5 s out phase and 0.2 s into the rubber's 0.6 s out phase, both
    // effects are mid-phase.
    fade->Update(0.25f);
    auto rubber = CRubberEffect::Create(true, true, 0.6f, false);
    PhaseProbe rubberProbe(*rubber, screen);
    rubber->PlayOut(screen);
    rubber->Update(0.2f);
    // Before Stop there is one drawable in the scene; after it the scene is empty and the cover
    // has no scene.
    ASSERT_EQ(screen->GetScene()->GetDrawables().size(), 1u);

    fade->Stop();
    rubber->Stop();
    // Stop drops the effect's cover, and the test's own holder keeps the sprite alive to be
    // inspected.
    EXPECT_FALSE(fade->GetCover());
    EXPECT_FALSE(cover->GetScene());
    EXPECT_FALSE(cover->IsVisible());
    EXPECT_TRUE(screen->GetScene()->GetDrawables().empty());
    // A further second of frames after Stop fires neither effect's out event.
    for (int i = 0; i < 60; ++i) {
        fade->Update(Frame60);
        rubber->Update(Frame60);
    }
    EXPECT_EQ(fadeProbe.outs, 0);
    EXPECT_EQ(rubberProbe.outs, 0);
    fade->Stop();  // a second Stop is harmless
}

}  // namespace
