// The squid tentacles game played through the test host: lines made per
// link entry, crossings marked and cleared, the drag clamped to the play
// rectangle, the win in the middle of a drag, and the eyes.
#include <gtest/gtest.h>

#include <vector>

#include "core/render/Sprite.h"
#include "minigames/MiniGameKinds.h"
#include "minigames/squid/SquidTentaclesMiniGameCore.h"
#include "platform/DebugSink.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Core::Vector2;
using Line = CSquidTentaclesMiniGameCore::Line;

// Points at window pixels, each with the points it links to.
CSquidTentaclesLevelInfo Level(const std::vector<std::pair<Vector2, std::vector<int32_t>>>& points) {
    CSquidTentaclesLevelInfo level;
    for (const auto& [at, links] : points) {
        CPuzzlePointInfo point;
        point.Position = {true, static_cast<int32_t>(at.x), static_cast<int32_t>(at.y)};
        point.Links = links;
        level.Points.push_back(point);
    }
    level.Reward.Amount = 4;
    return level;
}

// A square's corners, root (-100, -100), (100, 100), (100, -100), (-100, 100):
// both diagonals cross, and the first is listed at both its ends.
CSquidTentaclesLevelInfo Diagonals() {
    return Level({{{412, 284}, {1}}, {{612, 484}, {0}}, {{612, 284}, {3}}, {{412, 484}, {}}});
}

class SquidTentaclesMiniGameCoreTest : public TestSupport::MiniGameHostTest {
protected:
    THolder<CSquidTentaclesMiniGameCore> Play(const CSquidTentaclesLevelInfo& level) {
        Tables().SquidTentacles = {level};
        return Host(THolder<CSquidTentaclesMiniGameCore>(new CSquidTentaclesMiniGameCore(0)));
    }
    static std::uint32_t ColourOf(const Line& line) {
        auto base = Core::HolderDynamicCast<Core::CContainer>(line->GetVisual()->GetChildren().at(0));
        return Core::HolderDynamicCast<Core::CSprite>(base->GetChildren().at(0))->GetColor();
    }
    static Vector2 PositionOf(const THolder<CSquidTentaclesMiniGameCore>& core, std::size_t point) {
        return core->GetPoints().at(point)->GetVisual()->GetPosition();
    }
};

TEST_F(SquidTentaclesMiniGameCoreTest, CrossingLinesAreDarkUntilADragUntanglesThemAndWinsAtOnce) {
    auto core = Play(Diagonals());
    EXPECT_EQ(debug.Count("Lines created 3\n"), 1);
    ASSERT_EQ(core->GetLines().size(), 3u);
    EXPECT_EQ(core->GetReward().Amount, 4);
    ASSERT_TRUE(FindMiniGameKind(*core));
    EXPECT_EQ(FindMiniGameKind(*core)->index, 15);
    // The coinciding lines of the link listed twice do not cross each other.
    for (const Line& line : core->GetLines()) EXPECT_EQ(ColourOf(line), 0xFF404040u);
    const Line first = core->GetLines()[0];
    EXPECT_EQ(first->GetVisual()->GetPosition(), Vector2(-100, -100));
    EXPECT_NEAR(first->GetVisual()->GetScale().x, std::sqrt(2.0f) * 100, 1e-3);
    EXPECT_EQ(first->GetVisual()->GetLayer(), 30 + 10);
    EXPECT_EQ(core->GetPoints()[0]->GetVisual()->GetLayer(), 30 + 100);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
    EXPECT_FALSE(core->IsInputLocked());

    // Point 2 drawn down beside point 3: the lines no longer cross, won with the point still held.
    MoveMouse(ToWindow({100, -100}));
    Press(ToWindow({100, -100}));
    EXPECT_EQ(core->GetHeldPoint(), core->GetPoints()[2]);
    MoveMouse(ToWindow({-100, 200}));
    EXPECT_EQ(PositionOf(core, 2), Vector2(-100, 200));
    const Line moved = core->GetLines()[2];
    // Drawn from its fixed end towards the held point.
    EXPECT_EQ(moved->GetVisual()->GetPosition(), Vector2(-100, 100));
    EXPECT_NEAR(moved->GetVisual()->GetAngle(), std::atan2(1.0f, 0.0f), 1e-5);
    for (const Line& line : core->GetLines()) EXPECT_EQ(ColourOf(line), 0xFFFFFFFFu);
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
    EXPECT_TRUE(core->IsInputLocked());
    // Locked: the mouse is ignored from now on.
    MoveMouse(ToWindow({0, 0}));
    EXPECT_EQ(PositionOf(core, 2), Vector2(-100, 200));
}

TEST_F(SquidTentaclesMiniGameCoreTest, ADragBeyondThePlayRectangleStaysOnItsEdgeWithItsLines) {
    auto core = Play(Diagonals());
    MoveMouse(ToWindow({-100, -100}));
    Press(ToWindow({-100, -100}));
    MoveMouse({0, 0});
    const Vector2 corner(kPlayRect.minX, kPlayRect.minY);
    EXPECT_EQ(PositionOf(core, 0), corner);
    for (std::size_t i : {0u, 1u}) {
        const Line& line = core->GetLines()[i];
        EXPECT_EQ(line->GetVisual()->GetPosition(), Vector2(100, 100)) << i;
        EXPECT_NEAR(line->GetVisual()->GetScale().x, Vector2::Distance(corner, {100, 100}) / 2, 1e-3) << i;
    }
    Release();
    EXPECT_FALSE(core->GetHeldPoint());
    // A press on nothing holds nothing.
    Press(ToWindow({0, 250}));
    MoveMouse(ToWindow({10, 250}));
    EXPECT_FALSE(core->GetHeldPoint());
    EXPECT_EQ(PositionOf(core, 0), corner);
    Release();
}

TEST_F(SquidTentaclesMiniGameCoreTest, OnlyProperCrossingsCount) {
    const struct {
        const char* name;
        Vector2 a1, b1, a2, b2;
        bool cross;
    } cases[] = {
        {"an X", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
        {"a shared end", {0, 0}, {10, 10}, {10, 10}, {20, 0}, false},
        {"a touch", {0, 0}, {10, 0}, {5, 0}, {5, 10}, false},
        {"on one line", {0, 0}, {10, 0}, {5, 0}, {15, 0}, false},
        {"apart", {0, 0}, {10, 0}, {0, 5}, {10, 5}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSquidTentaclesMiniGameCore::SegmentsCross(c.a1, c.b1, c.a2, c.b2), c.cross) << c.name;

    // An untangled start is won at once; Start still unlocks last.
    auto core = Play(Level({{{412, 284}, {1}}, {{612, 284}, {2}}, {{612, 484}, {}}}));
    EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
    EXPECT_FALSE(core->IsInputLocked());
}

TEST_F(SquidTentaclesMiniGameCoreTest, TheEyesFollowTheMouseOnlyWhenItMoves) {
    auto core = Play(Diagonals());
    auto eyes = core->GetScene()->GetEyes();
    MoveMouse({524, 700});
    EXPECT_FLOAT_EQ(eyes->GetProgress(), 0.5f);
    eyes->SetProgress(0.2f);
    MoveMouse({524, 700});
    EXPECT_FLOAT_EQ(eyes->GetProgress(), 0.2f);
    for (float x : {24.0f, 1024.0f, 1030.0f}) {
        MoveMouse({x, 700});
        EXPECT_FLOAT_EQ(eyes->GetProgress(), 0.2f) << x;
    }
    MoveMouse({124, 700});
    EXPECT_FLOAT_EQ(eyes->GetProgress(), 0.1f);
}

TEST_F(SquidTentaclesMiniGameCoreTest, AResetPutsThePointsBackAndARefusedLevelBuildsNothing) {
    auto core = Play(Diagonals());
    MoveMouse(ToWindow({-100, -100}));
    Press(ToWindow({-100, -100}));
    MoveMouse(ToWindow({-50, -100}));
    Release();
    core->Reset();
    EXPECT_EQ(PositionOf(core, 0), Vector2(-100, -100));
    EXPECT_EQ(core->GetLines().size(), 3u);
    EXPECT_EQ(debug.Count("Lines created 3\n"), 2);

    screen->core = nullptr;
    auto refused = Play(Level({{{412, 284}, {5}}}));
    EXPECT_TRUE(refused->HasContentError());
    EXPECT_TRUE(refused->GetPoints().empty());
}

}  // namespace
