/*
 * Checks two play-area helpers. IsInsideRect counts the edges as inside. ScatterOffset takes a
 * random draw modulo the whole part of a span, and for a span under one it gives zero and draws
 * only when told to.
 */
#include "minigames/PlayArea.h"

#include <gtest/gtest.h>

#include "platform/Random.h"

namespace {

TEST(PlayAreaTest, InsideCountsTheEdgesAndNothingBeyond) {
    // Built as minX, minY, maxX, maxY, so x runs from 10 to 110 and y from 20 to 220.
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
    // A span of 10.7 has a whole part of 10, so the draw 17 gives 7; the next draw, 5, gives 5.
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
    // Empties the script so no leftover draw reaches a later test.
    Platform::ScriptRandom({});
}

}  // namespace
