#pragma once
// The play rectangle as the cores use it: whether a point lies on it, and
// where a loose piece is scattered across it.

#include "core/tree/Rect.h"
#include "core/tree/Vector2.h"

// True when the point lies inside the rectangle (the play rectangle, or any
// other a core keeps), its edges included.
bool IsInsideRect(const Core::Rect& area, Core::Vector2 point);

// Whether a span under one pixel still takes a draw from the generator.
// The pipes game always draws, so the draws after it stay the same; the
// jigsaw draws nothing there.
enum class EmptySpanDraw { Skip, Draw };

// A whole offset from 0 up to `span` (exclusive), drawn from the game's
// generator; 0 for a span under one pixel.
float ScatterOffset(float span, EmptySpanDraw emptySpan);
