// The light puzzle: its mirrors and rays, the segment test and the
// reflection rule, and traces played through the test host: free pieces,
// reflections, a mirror's back, the screen's edge, a loop of mirrors, clicks
// and the win.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "minigames/light/LightPuzzleMiniGameCore.h"
#include "platform/DebugSink.h"
#include "platform/Random.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Core::Vector2;
using Light = CLightPuzzleMiniGameCore;

// Used only to write expected angles such as 5 pi / 2 and 2 pi, which are checked to within 1e-5.
constexpr float kPi = 3.14159265f;
// Draws of Platform::Rand that give 0, 1, 2, 3 and 4 quarter turns.
constexpr int kTurns[] = {0, 8192, 16384, 24576, 32767};

// Shifts a point from root coordinates into board coordinates by adding (512, 384) and flags it as
// present, so root (-400, 0) is stored as (112, 384); the pieces read back below are in root
// coordinates again.
COptionalRange At(Vector2 root) {
    return {true, static_cast<int32_t>(root.x + 512), static_cast<int32_t>(root.y + 384)};
}

// A level in root coordinates.
CLightPuzzleLevelInfo Level(Vector2 start, Vector2 direction, Vector2 end, std::vector<Vector2> mirrors) {
    CLightPuzzleLevelInfo level;
    level.Board.StartPosition = At(start);
    // The direction is stored without the shift and need not be a unit vector: (3, 0) and (1, 0)
    // trace alike, because a ray normalises its direction.
    level.Board.RayDirection = {true, static_cast<int32_t>(direction.x), static_cast<int32_t>(direction.y)};
    level.Board.EndPosition = At(end);
    for (Vector2 mirror : mirrors) level.Board.Mirrors.push_back(At(mirror));
    // The win tests check that this amount reaches GetReward unchanged.
    level.Reward.Amount = 7;
    return level;
}

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A mirror off any board: its picture is taken apart when it goes.
struct LoneMirror {
    // Holds a mirror built outside any game, whose picture no board would destroy.
    explicit LoneMirror(THolder<CLightPuzzleMirror> built) : mirror(std::move(built)) {}
    // With copying deleted the picture is destroyed only once; MirrorAt can still return one by
    // value because a returned prvalue is built in place.
    LoneMirror(const LoneMirror&) = delete;
    ~LoneMirror() { mirror->GetPicture()->Destroy(); }
    CLightPuzzleMirror* operator->() const { return mirror.Get(); }
    THolder<CLightPuzzleMirror> mirror;
};

// The picture is placed at centre before the mirror is built, and the mirror's ends are checked
// around that centre. Its angle is quarters times kQuarterTurn, so 4 means a full turn.
LoneMirror MirrorAt(Vector2 centre, int quarters) {
    auto picture = Anims::CLightPuzzleMirror::Create();
    picture->SetPosition(centre);
    return LoneMirror(THolder<CLightPuzzleMirror>(
        new CLightPuzzleMirror(picture, static_cast<float>(quarters) * CLightPuzzleMirror::kQuarterTurn)));
}

class LightPuzzleTest : public TestSupport::MiniGameHostTest {
protected:
    // Plays the level with the mirrors turned by the given quarter turns.
    void Play(const CLightPuzzleLevelInfo& level, std::vector<int> quarters) {
        // The level table holds only this level, so the core built with index 0 plays it.
        Tables().LightPuzzle = {level};
        std::vector<int> draws;
        // One draw per mirror, in the level's mirror order; kTurns maps a count of quarter turns
        // to the draw that yields it.
        for (int q : quarters) draws.push_back(kTurns[q]);
        Platform::ScriptRandom(draws);
        // Destroying the previous root lets one test call Play twice without leaving two boards on
        // the host.
        if (core) core->GetRoot()->Destroy();  // a level played before leaves the screen
        // Host starts the core, and the pieces and the state are checked straight after Play with
        // no frames run.
        core = Host(THolder<Light>(new Light(0)));
        // The test stops here unless every scripted draw was used, which needs as many draws as
        // the core takes.
        ASSERT_EQ(Platform::ScriptedDrawsLeft(), 0u);
    }
    // Where each segment starts and ends, and how opaque it is.
    struct Piece {
        Vector2 from, to;
        float alpha;
    };
    // Rebuilds each segment's ends from its sprite. The length is twice the horizontal scale, so a
    // scale of 300 gives a 600-pixel piece, laid from the position along the angle.
    std::vector<Piece> Pieces() const {
        std::vector<Piece> pieces;
        for (const auto& segment : core->GetSegments()) {
            const float length = 2 * segment->GetScale().x;
            const float angle = segment->GetAngle();
            const Vector2 from = segment->GetPosition();
            pieces.push_back({from, from + Vector2(std::cos(angle), std::sin(angle)) * length, segment->GetAlpha()});
        }
        return pieces;
    }

    // Kept between Play calls so the previous level can be torn down.
    THolder<Light> core;
    // Captures debug lines so the tests can count trace messages.
    Platform::DebugCapture debug;
};

// Each case gives the ends and the unit normal relative to the centre. 0 and 2 quarters share a
// line but face opposite ways, and so do 1 and 3.
TEST(LightPuzzleMirrorTest, EachQuarterTurnHasItsLineAndReflectingSide) {
    struct Case {
        int quarters;
        Vector2 first, second, normal;
    } cases[] = {
        {0, {-20, -20}, {20, 20}, {0.7071f, -0.7071f}},
        {1, {20, -20}, {-20, 20}, {0.7071f, 0.7071f}},
        {2, {-20, -20}, {20, 20}, {-0.7071f, 0.7071f}},
        {3, {20, -20}, {-20, 20}, {-0.7071f, -0.7071f}},
        {4, {-20, -20}, {20, 20}, {0.7071f, -0.7071f}},  // a full turn behaves as none
    };
    const Vector2 centre(100, 50);
    for (const auto& c : cases) {
        auto built = MirrorAt(centre, c.quarters);
        ExpectNear(built->GetFirstEnd(), centre + c.first, "first end");
        ExpectNear(built->GetSecondEnd(), centre + c.second, "second end");
        ExpectNear(built->GetNormal(), c.normal, "normal");
        // Turned to this orientation from 0, the mirror is the same.
        if (c.quarters == 4) continue;
        auto turned = MirrorAt(centre, 0);
        // Turning from 0 one quarter at a time must reach the same ends and normal as building at
        // that angle.
        for (int i = 0; i < c.quarters; ++i) turned->Turn();
        ExpectNear(turned->GetFirstEnd(), centre + c.first, "turned first end");
        ExpectNear(turned->GetNormal(), c.normal, "turned normal");
    }
    // Four turns: the same line and side, the angle 2 pi larger.
    auto mirror = MirrorAt(centre, 1);
    // The angle is not wrapped: one quarter plus four more is 5 pi / 2, while the ends and normal
    // are as at one quarter.
    for (int i = 0; i < 4; ++i) mirror->Turn();
    ExpectNear(mirror->GetFirstEnd(), centre + Vector2(20, -20), "after four turns");
    ExpectNear(mirror->GetNormal(), {0.7071f, 0.7071f}, "after four turns");
    EXPECT_NEAR(mirror->GetAngle(), 5 * kPi / 2, 1e-5f);
    // A point 3 right and 4 down of the centre is 5 away, the 3-4-5 triangle.
    mirror->UpdateDistance(centre + Vector2(3, 4));
    EXPECT_FLOAT_EQ(mirror->GetDistance(), 5);
}

TEST(LightPuzzleMirrorTest, RaysAreUnitAndAStoppedRayHoldsTheMarker) {
    // Origin (1, 2) and direction (3, 4); that direction has length 5, so it normalises to (0.6,
    // 0.8).
    CLightPuzzleRay ray(1, 2, 3, 4);
    EXPECT_FALSE(ray.IsFinished());
    EXPECT_EQ(ray.GetOrigin(), Vector2(1, 2));
    ExpectNear(ray.GetDirection(), {0.6f, 0.8f}, "direction");
    // Stopping marks the ray finished and sets both origin and direction to the marker that
    // IsNoPoint recognises.
    ray.Stop();
    EXPECT_TRUE(ray.IsFinished());
    EXPECT_TRUE(CLightPuzzleRay::IsNoPoint(ray.GetOrigin()));
    EXPECT_TRUE(CLightPuzzleRay::IsNoPoint(ray.GetDirection()));
}

// Each case runs a probe a-b along y = 0 from x 0 to 10 against a mirror c-d.
TEST(LightPuzzleTraceTest, SegmentsMeetEndsIncludedButNeverWhenParallel) {
    struct Case {
        Vector2 a, b, c, d;
        bool meet;
        Vector2 at;
    } cases[] = {
        {{0, 0}, {10, 0}, {5, -5}, {5, 5}, true, {5, 0}},
        {{0, 0}, {10, 0}, {10, -5}, {10, 5}, true, {10, 0}},  // at the probe's end
        {{0, 0}, {10, 0}, {5, 0}, {5, 5}, true, {5, 0}},      // at the mirror's end
        {{0, 0}, {10, 0}, {11, -5}, {11, 5}, false, {}},
        {{0, 0}, {10, 0}, {5, 1}, {5, 5}, false, {}},
        {{0, 0}, {10, 0}, {0, 1}, {10, 1}, false, {}},  // parallel
        {{0, 0}, {10, 0}, {2, 0}, {8, 0}, false, {}},   // along it
    };
    for (const auto& c : cases) {
        // A miss comes back as the no-point marker rather than as a flag.
        const Vector2 p = Light::IntersectSegments(c.a, c.b, c.c, c.d);
        EXPECT_EQ(!CLightPuzzleRay::IsNoPoint(p), c.meet) << c.c.x << "," << c.c.y;
        if (c.meet) ExpectNear(p, c.at, "meeting point");
    }
    // The edge itself counts as on screen; half a pixel past it on either axis does not.
    EXPECT_TRUE(Light::IsOnScreen({512, -384}));
    EXPECT_FALSE(Light::IsOnScreen({512.5f, 0}));
    EXPECT_FALSE(Light::IsOnScreen({0, 384.5f}));
}

TEST(LightPuzzleTraceTest, AMirrorTurnsRaysFromItsFrontAndStopsThemAtItsBack) {
    // Arriving moving left, right, down, up; 0 means the back.
    const Vector2 left(-1, 0), right(1, 0), down(0, 1), up(0, -1), back(0, 0);
    struct Case {
        int quarters;
        Vector2 leaves[4];
    } cases[] = {
        {0, {up, back, right, back}},
        {1, {down, back, back, right}},
        {2, {back, down, back, left}},
        {3, {back, up, left, back}},
    };
    // Listed in the same order as each case's leaves.
    const Vector2 arriving[] = {left, right, down, up};
    for (const auto& c : cases) {
        auto mirror = MirrorAt({0, 0}, c.quarters);
        for (int i = 0; i < 4; ++i) {
            // The reflection test takes the vector from the hit back towards where the ray came
            // from. For a ray arriving left this is (100, 0).
            const Vector2 fromHit = arriving[i] * -100.0f;  // the origin, seen from the hit
            // Example: at 0 quarters the normal is (0.7071, -0.7071). A ray arriving left gives a
            // dot of 70.7, above the tolerance, so it reflects up. A ray arriving right gives
            // -70.7 and meets the back.
            const bool reflects = Light::Dot(fromHit, mirror->GetNormal()) > Light::kReflectTolerance;
            EXPECT_EQ(reflects, c.leaves[i] != back) << c.quarters << " " << i;
            if (!reflects) continue;
            Vector2 out = Light::ReflectDirection(fromHit, mirror->GetNormal());
            // The length of ReflectDirection's result is not checked, so the result is normalised
            // before the comparison.
            out = out * (1 / out.Length());
            ExpectNear(out, c.leaves[i], "reflected");
        }
    }
}

// The mirrors lie 200 above and below the path and reach only 20 either way, so neither is hit.
// The one piece is cut at the gem, 600 pixels on, and with no reflection there is no blink.
TEST_F(LightPuzzleTest, AFreeStartPieceReachingTheGemWinsWithTheFades) {
    // Mirrors off the ray's way; the gem 600 pixels along it.
    Play(Level({-400, 0}, {3, 0}, {200, 0}, {{0, 200}, {0, -200}}), {2, 1});
    EXPECT_EQ(debug.Count("0\n"), 2);  // one line per mirror built
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    ExpectNear(pieces[0].from, {-400, 0}, "from");
    ExpectNear(pieces[0].to, {200, 0}, "shortened to the gem's centre");
    EXPECT_FLOAT_EQ(pieces[0].alpha, 1);
    EXPECT_TRUE(core->GetBlinks().empty());
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
    EXPECT_EQ(core->GetReward().Amount, 7);
    ASSERT_TRUE(core->GetSun());
    // The sun appears where the gem is.
    EXPECT_EQ(core->GetSun()->GetPosition(), core->GetEnd()->GetPosition());

    // Start unlocked the input after the win; the queued step locks it again.
    Frame();
    EXPECT_TRUE(core->IsInputLocked());
    // One second in, the gem is part way through fading out.
    RunSeconds(1.0f);
    EXPECT_GT(core->GetEnd()->GetAlpha(), 0.0f);
    EXPECT_LT(core->GetEnd()->GetAlpha(), 1.0f);
    // Once every queued step has finished, the gem is gone and the sun is fully shown.
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_FLOAT_EQ(core->GetEnd()->GetAlpha(), 0);
    EXPECT_FLOAT_EQ(core->GetSun()->GetAlpha(), 1);
}

// The gem at (200, 300) is off the path, so the single piece runs the full 1024 pixels from -400
// to 624, and the game stays open for input.
TEST_F(LightPuzzleTest, AFreePieceThatMissesTheGemIsTheWholeProbe) {
    Play(Level({-400, 0}, {1, 0}, {200, 300}, {{0, 200}, {0, -200}}), {0, 0});
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    ExpectNear(pieces[0].to, {624, 0}, "1024 pixels on");
    EXPECT_FLOAT_EQ(pieces[0].alpha, 1);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
    EXPECT_FALSE(core->IsInputLocked());
}

// A at 2 quarters has normal (-0.7071, 0.7071), so a ray arriving right turns down. B at 0
// quarters turns a ray arriving down to the right, and the last piece runs from (0, 200) to the
// gem at (300, 200). Each reflection adds a blink at its hit.
TEST_F(LightPuzzleTest, TwoReflectionsDrawTwoPiecesTwoBlinksAndALastFreePiece) {
    // Right into A (turned down), down into B (turned right), on to the gem.
    Play(Level({-400, 0}, {1, 0}, {300, 200}, {{0, 0}, {0, 200}}), {2, 0});
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 3u);
    ExpectNear(pieces[0].to, {0, 0}, "first hit");
    ExpectNear(pieces[1].from, {0, 0}, "second piece");
    ExpectNear(pieces[1].to, {0, 200}, "second hit");
    ExpectNear(pieces[2].to, {300, 200}, "to the gem");
    for (const auto& piece : pieces) EXPECT_FLOAT_EQ(piece.alpha, 1);
    ASSERT_EQ(core->GetBlinks().size(), 2u);
    ExpectNear(core->GetBlinks()[1]->GetPosition(), {0, 200}, "blink");
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
}

// In "back", the mirror at 0 quarters shows its back to a ray arriving right: one piece, yet the
// hit still blinks. In "off screen", the hit at x = 530 lies past the edge at 512: one piece, no
// blink. In "loop", 1 quarter turns the ray down, 0 turns it right, 3 up and 2 left, round and
// round until kMaxPieces pieces.
TEST_F(LightPuzzleTest, TracesEndAtAMirrorsBackTheScreensEdgeOrAfterSixtyFourPieces) {
    struct Case {
        const char* what;
        CLightPuzzleLevelInfo level;
        std::vector<int> quarters;
        const char* message;
        std::size_t pieces, blinks;
    } cases[] = {
        {"back", Level({-400, 0}, {1, 0}, {300, 300}, {{0, 0}, {200, -300}}), {0, 0}, "->Not reflect", 1, 1},
        {"off screen", Level({-400, 0}, {1, 0}, {300, 300}, {{530, 0}, {0, 300}}), {2, 0}, "->Out of screen, break",
         1, 0},
        // A square of mirrors passes the ray round for ever.
        {"loop", Level({100, 0}, {-1, 0}, {400, 300}, {{0, 0}, {0, 200}, {200, 200}, {200, 0}}), {1, 0, 3, 2},
         "->Too many reflections, break", Light::kMaxPieces, Light::kMaxPieces - 1},
    };
    for (const auto& c : cases) {
        // Cleared so that each case counts only its own message.
        debug.Clear();
        Play(c.level, c.quarters);
        EXPECT_EQ(debug.Count(c.message), 1) << c.what << ": " << debug.Joined();
        EXPECT_EQ(core->GetSegments().size(), c.pieces) << c.what;
        EXPECT_EQ(core->GetBlinks().size(), c.blinks) << c.what;
        // None of these traces reaches the gem, so each leaves the game playing.
        EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
    }
}

// One mirror at 2 quarters turns the ray down at (0, 0). No mirror is left to test, so the second
// piece is a free probe, 1024 long, ending at (0, 1024). With no mirrors at all, the first piece
// is free and reaches the gem on its line.
TEST_F(LightPuzzleTest, WithOneMirrorOrNoneThePieceWithoutMirrorsLeftIsFree) {
    Play(Level({-400, 0}, {1, 0}, {300, 300}, {{0, 0}}), {2});
    auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    ExpectNear(pieces[1].to, {0, 1024}, "down from the mirror");
    EXPECT_EQ(core->GetBlinks().size(), 1u);

    // An empty draw list matches a level with no mirrors.
    Play(Level({-400, 0}, {1, 0}, {300, 0}, {}), {});
    pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
}

// Both mirrors cover x from -20 to 30 on the path, so a click at (5, 0) lies on both; only the one
// listed first turns.
TEST_F(LightPuzzleTest, AClickTurnsTheEarlierOfTwoMirrorsAndTracesAgainAtOnce) {
    // Two overlapping mirrors on the ray's way; the first one stops it at its back.
    Play(Level({-400, 0}, {1, 0}, {300, 300}, {{0, 0}, {10, 0}}), {0, 0});
    RunSeconds(0.5f);
    const auto first = core->GetMirrors()[0];
    const auto second = core->GetMirrors()[1];
    ASSERT_EQ(core->GetSegments().size(), 1u);
    // The only piece is kept to show that the click replaces it rather than changing it.
    const auto before = core->GetSegments()[0];

    Click(ToWindow({5, 0}));
    // The normal changes at once to its one-quarter value.
    ExpectNear(first->GetNormal(), {0.7071f, 0.7071f}, "turned");
    ExpectNear(second->GetNormal(), {0.7071f, -0.7071f}, "not turned");
    // The trace is redone within the click: the piece is a new object, and the old one is
    // detached.
    EXPECT_NE(core->GetSegments()[0].Get(), before.Get());
    EXPECT_FALSE(before->GetParent());
    // The picture follows in 0.4 s, eased.
    const float halfway = first->GetPictureAngle();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, CLightPuzzleMirror::kQuarterTurn);
    // After 0.5 s, longer than the 0.4 s turn, the picture rests exactly a quarter turn on.
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(first->GetPictureAngle(), CLightPuzzleMirror::kQuarterTurn);

    // A click on no mirror changes nothing.
    const auto kept = core->GetSegments();
    Click(ToWindow({-300, -300}));
    // The same holders in the same order, so nothing was traced again.
    EXPECT_EQ(core->GetSegments(), kept);
    ExpectNear(first->GetNormal(), {0.7071f, 0.7071f}, "unchanged");
}

// The highest draw gives four quarter turns. The angle stays at 4 kQuarterTurn and the picture
// settles at 2 pi, yet the mirror acts as at angle 0 and shows its back to the ray.
TEST_F(LightPuzzleTest, TheHighestDrawTurnsAMirrorAFullCircleAndResetDrawsAgain) {
    Play(Level({-400, 0}, {1, 0}, {300, 300}, {{0, 0}, {0, 200}}), {4, 0});
    const auto mirror = core->GetMirrors()[0];
    EXPECT_FLOAT_EQ(mirror->GetAngle(), 4 * CLightPuzzleMirror::kQuarterTurn);
    RunSeconds(0.5f);
    EXPECT_NEAR(mirror->GetPictureAngle(), 2 * kPi, 1e-5f);
    EXPECT_EQ(debug.Count("->Not reflect"), 1);  // as at angle 0

    // Reset takes fresh draws: 2 quarters for the first mirror and 0 for the second.
    Platform::ScriptRandom({kTurns[2], kTurns[0]});
    core->Reset();
    // Reset builds new mirrors at the level's positions instead of turning the old ones. The trace
    // goes down from the first, right from the second at (0, 200), and then misses the gem at
    // (300, 300).
    ASSERT_EQ(core->GetMirrors().size(), 2u);
    EXPECT_NE(core->GetMirrors()[0].Get(), mirror.Get());
    EXPECT_EQ(core->GetMirrors()[0]->GetPicture()->GetPosition(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(core->GetMirrors()[0]->GetAngle(), 2 * CLightPuzzleMirror::kQuarterTurn);
    EXPECT_EQ(core->GetSegments().size(), 3u);  // down, then right off the second mirror
}

}  // namespace
