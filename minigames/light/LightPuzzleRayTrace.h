#pragma once
// The light puzzle's ray trace: from the start, each straight piece meets
// the nearest mirror (by centre) whose line it crosses, reflects off its
// front or ends at its back, and the last, unobstructed piece may reach
// the gem. The trace knows the mirrors and the screen only; what a piece
// looks like, and what reaching the gem does, is its view's (the core).
//
// Coordinates: the screen centre is the origin.

#include <cstddef>
#include <vector>

#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"
#include "minigames/light/LightPuzzleMirror.h"
#include "minigames/light/LightPuzzleRay.h"
#include "platform/ScreenSize.h"

class CLightPuzzleRayTrace {
public:
    using Mirror = Core::THolder<CLightPuzzleMirror>;
    using MirrorList = std::vector<Mirror>;

    // Where the trace puts what it finds.
    class IView {
    public:
        virtual ~IView() = default;
        // A piece that a mirror stops, from its origin to the hit.
        virtual void AddRaySegment(Core::Vector2 from, Core::Vector2 to, bool transparent) = 0;
        // The flash where a piece meets a mirror.
        virtual void AddBlink(Core::Vector2 p) = 0;
        // The piece that no mirror stops: the view draws it, tests it
        // against the gem and stops the ray.
        virtual void AddFreePiece(CLightPuzzleRay& ray) = 0;
        // The pieces drawn so far.
        virtual std::size_t CountSegments() const = 0;
    };

    // Each piece is tested, and drawn when nothing stops it, this long.
    static constexpr float kProbeLength = 1024.0f;
    // The mirror nearest to a piece's origin is left out when its centre is nearer than this.
    static constexpr float kNearDistance = 32.0f;
    // A hit reflects when Dot(origin - hit, normal) is above this.
    static constexpr float kReflectTolerance = -1.0f;
    // Half the screen: the origin is its centre.
    static constexpr float kHalfWidth = Platform::ScreenCentreX;
    static constexpr float kHalfHeight = Platform::ScreenCentreY;
    // Mirrors turned into a loop would bounce the ray for ever.
    static constexpr std::size_t kMaxPieces = 64;

    // Traces the ray from start in the direction over the mirrors.
    static void Trace(Core::Vector2 start, Core::Vector2 direction, const MirrorList& mirrors, IView& view);

    // The mirrors nearest first, each holding its distance to the point.
    static MirrorList GetMirrorsByDistance(const MirrorList& mirrors, Core::Vector2 point);
    // Where segment a-b meets segment c-d (ends included), else the no-point
    // marker; parallel and collinear segments never meet.
    static Core::Vector2 IntersectSegments(Core::Vector2 a, Core::Vector2 b, Core::Vector2 c, Core::Vector2 d);
    static float Dot(Core::Vector2 u, Core::Vector2 v) { return u.x * v.x + u.y * v.y; }
    // With v from the hit back to the origin and n the unit normal: the way out.
    static Core::Vector2 ReflectDirection(Core::Vector2 v, Core::Vector2 n);
    static bool IsOnScreen(Core::Vector2 p);
};
