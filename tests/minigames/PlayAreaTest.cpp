#include "minigames/PlayArea.h"

#include <gtest/gtest.h>

#include "platform/Random.h"

namespace {

TEST(PlayAreaTest, InsideCountsTheEdgesAndNothingBeyond) {
    const Core::Rect area(10, 20, 110, 220);
    struct Case {
        Core::Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{60, 120}, true},   {{10, 20}, true},     {{110, 220}, true},  {{10, 220}, true},
        {{9.9f, 120}, false}, {{110.1f, 120}, false}, {{60, 19.9f}, false}, {{60, 220.1f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsInsideRect(area, c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST(PlayAreaTest, ScatterTakesTheDrawModuloTheWholeSpan) {
    Platform::ScriptRandom({17, 5});
    EXPECT_EQ(ScatterOffset(10.7f, EmptySpanDraw::Skip), 7.0f);
    EXPECT_EQ(ScatterOffset(10.0f, EmptySpanDraw::Draw), 5.0f);
    EXPECT_EQ(Platform::ScriptedDrawsLeft(), 0u);
}

TEST(PlayAreaTest, AnEmptySpanGivesZeroAndDrawsOnlyWhenAsked) {
    Platform::ScriptRandom({3, 4});
    EXPECT_EQ(ScatterOffset(0.5f, EmptySpanDraw::Skip), 0.0f);
    EXPECT_EQ(Platform::ScriptedDrawsLeft(), 2u);
    EXPECT_EQ(ScatterOffset(0.5f, EmptySpanDraw::Draw), 0.0f);
    EXPECT_EQ(Platform::ScriptedDrawsLeft(), 1u);
    Platform::ScriptRandom({});
}

TEST(PlayAreaTest, KeepInsideMovesADrawingTheLeastThatShowsItWhole) {
    const Core::Rect area(-100, -50, 100, 50);
    const Core::Rect reach(-20, -10, 30, 10);  // a drawing reaching further right than left
    struct Case {
        Core::Vector2 at, kept;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}},          // already whole: left where it is
        {{-100, 0}, {-80, 0}},     // centred on the left edge: in by its left reach
        {{100, -50}, {70, -40}},   // a corner: in on both axes
        {{75, 45}, {70, 40}},      // just over the edges
        {{-80, 40}, {-80, 40}},    // touching the edges counts as inside
    };
    for (const Case& c : cases) EXPECT_EQ(KeepInside(area, c.at, reach), c.kept) << c.at.x << ", " << c.at.y;
    // Larger than the area on an axis: centred on the area there.
    EXPECT_EQ(KeepInside(Core::Rect(0, 0, 40, 100), {90, 90}, reach), Core::Vector2(15, 90));
}

}  // namespace
