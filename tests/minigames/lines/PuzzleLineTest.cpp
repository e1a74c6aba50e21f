// Puzzle points and lines on the bus scenes: the colours of each state, the
// one marked flag shared by used and blocked, ends by identity, and the
// neighbour list that stays empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "anims/minigames3/BusLines.h"
#include "core/render/Sprite.h"
#include "minigames/lines/PuzzleLine.h"
#include "minigames/lines/PuzzlePoint.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Point = THolder<CPuzzlePoint>;
using Line = THolder<CPuzzleLine>;

// Every point or line built here records its scene in visuals, and TearDown destroys them all
// before the host's own teardown runs.
class PuzzleLineTest : public TestSupport::MiniGameHostTest {
protected:
    void TearDown() override {
        for (const auto& visual : visuals) visual->Destroy();
        MiniGameHostTest::TearDown();
    }
    // Points and lines whose scenes are destroyed when the test ends.
    Point MakePoint() {
        Point point(new CPuzzlePoint(Anims::CBusLinePoint::Create()));
        visuals.push_back(point->GetVisual());
        return point;
    }
    Line MakeLine(const Point& a, const Point& b) {
        Line line(new CPuzzleLine(Anims::CBusLine::Create(), a, b));
        visuals.push_back(line->GetVisual());
        return line;
    }
    // A point's sprite is the first child of its scene.
    static THolder<Core::CSprite> SpriteOf(const Point& point) {
        return Core::HolderDynamicCast<Core::CSprite>(point->GetVisual()->GetChildren().front());
    }
    // A line's sprite sits one level deeper, as the first child of the scene's first child
    // container.
    static THolder<Core::CSprite> SpriteOf(const Line& line) {
        auto band = Core::HolderDynamicCast<Core::CContainer>(line->GetVisual()->GetChildren().front());
        return Core::HolderDynamicCast<Core::CSprite>(band->GetChildren().front());
    }

    // Scenes to destroy at teardown, in the order they were built.
    std::vector<THolder<Core::CContainer>> visuals;
};

// Each state sets its own colour whatever came before; the steps go from passed to reset, from
// reset to passed, from passed to current, and so on.
TEST_F(PuzzleLineTest, PointsTakeTheColourOfTheirState) {
    Point point = MakePoint();
    THolder<Core::CSprite> sprite = SpriteOf(point);
    const struct {
        void (CPuzzlePoint::*op)();
        std::uint32_t colour;
    } steps[] = {{&CPuzzlePoint::SetCurrent, 0xFF0A68FF}, {&CPuzzlePoint::SetPassed, 0xFF598F1F},
                 {&CPuzzlePoint::ResetColour, 0xFFFFFFFF}, {&CPuzzlePoint::SetPassed, 0xFF598F1F},
                 {&CPuzzlePoint::SetCurrent, 0xFF0A68FF}, {&CPuzzlePoint::ResetColour, 0xFFFFFFFF}};
    for (const auto& step : steps) {
        (point.Get()->*step.op)();
        EXPECT_EQ(sprite->GetColor(), step.colour);
    }
}

TEST_F(PuzzleLineTest, LinesShareOneMarkAndClearOnlyWhenMarked) {
    Line line = MakeLine(MakePoint(), MakePoint());
    THolder<Core::CSprite> sprite = SpriteOf(line);
    EXPECT_FALSE(line->IsMarked());

    line->MarkUsed();
    EXPECT_EQ(sprite->GetColor(), 0xFFFBFF35u);
    EXPECT_TRUE(line->IsMarked());
    // Marking twice still leaves the line marked: the flag is not a count.
    line->MarkUsed();
    EXPECT_TRUE(line->IsMarked());
    // Blocked and used share the flag, so either clearing undoes either mark.
    line->ClearBlocked();
    EXPECT_EQ(sprite->GetColor(), 0xFFFFFFFFu);
    EXPECT_FALSE(line->IsMarked());

    line->MarkBlocked();
    EXPECT_EQ(sprite->GetColor(), 0xFF404040u);
    line->ClearUsed();
    EXPECT_FALSE(line->IsMarked());

    // An unmarked line keeps whatever colour it carries.
    sprite->SetColor(0xFF123456);
    // Clearing an unmarked line leaves its colour alone, so the set colour survives both clears.
    line->ClearUsed();
    line->ClearBlocked();
    EXPECT_EQ(sprite->GetColor(), 0xFF123456u);
}

TEST_F(PuzzleLineTest, EndsAreFoundByIdentity) {
    Point a = MakePoint(), b = MakePoint(), stranger = MakePoint();
    Line line = MakeLine(a, b);
    Line loop = MakeLine(a, a);
    EXPECT_TRUE(line->Joins(a, b));
    EXPECT_TRUE(line->Joins(b, a));
    // A line from a to b does not join a to itself.
    EXPECT_FALSE(line->Joins(a, a));
    EXPECT_FALSE(line->Joins(a, stranger));
    EXPECT_TRUE(loop->Joins(a, a));

    EXPECT_EQ(line->GetOtherEnd(a), b);
    EXPECT_EQ(line->GetOtherEnd(b), a);
    // A point that is not an end gives an empty holder.
    EXPECT_FALSE(line->GetOtherEnd(stranger));
    // The scene holds one child, the band that SpriteOf looks into.
    EXPECT_EQ(line->GetVisual()->GetChildren().size(), 1u);
}

// GetNeighbours is stored here as a value, so pushing onto it leaves the point's own list empty.
TEST_F(PuzzleLineTest, NeighboursStayEmptyWhateverACallerAddsToACopy) {
    Point point = MakePoint();
    auto copy = point->GetNeighbours();
    EXPECT_TRUE(copy.empty());
    copy.push_back(MakePoint());
    EXPECT_TRUE(point->GetNeighbours().empty());
}

}  // namespace
