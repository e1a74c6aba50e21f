#pragma once
// The play rectangle as the cores use it: whether a point lies on it, where
// a loose piece is scattered across it, and how a scattered piece is kept
// wholly on it.

#include "core/tree/Container.h"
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

// How far a drawing reaches round its own origin: its bounds less the point
// it is placed at (minX and minY at most 0 for a drawing over its origin).
Core::Rect ReachAround(Core::CContainer& drawing);

// The place nearest to `at` at which a drawing of that reach lies wholly
// inside the area. On an axis where the drawing is larger than the area, it
// is centred on the area there. Scattered pieces are placed by their
// centres, so a draw near an edge would leave part of the piece under the
// frame, where the player cannot see its shape.
Core::Vector2 KeepInside(const Core::Rect& area, Core::Vector2 at, const Core::Rect& reach);
