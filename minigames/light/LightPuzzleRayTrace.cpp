/*
 * Follows the ray piece by piece. Each round sorts the mirrors by how far their centres lie from
 * the current origin, skips the one just left, and takes the first in that order whose line the
 * probe crosses. A front hit draws the piece and starts a new ray at the hit; a back hit draws it
 * and ends the trace. With no crossing, the view gets the free piece and stops the ray, which ends
 * the loop.
 */
#include "minigames/light/LightPuzzleRayTrace.h"

#include <algorithm>

#include "platform/DebugSink.h"

void CLightPuzzleRayTrace::Trace(Core::Vector2 start, Core::Vector2 direction, const MirrorList& mirrors,
                                 IView& view) {
    Core::THolder<CLightPuzzleRay> ray(new CLightPuzzleRay(start.x, start.y, direction.x, direction.y));
    bool stop = false;
    while (!stop && !ray->IsFinished()) {
        const Core::Vector2 origin = ray->GetOrigin();
        const MirrorList sorted = GetMirrorsByDistance(mirrors, origin);
        std::size_t first = 0;
        // The mirror just left (its centre near the origin) is not tested.
        if (!sorted.empty() && sorted.front()->GetDistance() < kNearDistance) first = 1;
        // With no mirror left to test, the piece is free.
        if (first >= sorted.size()) {
            view.AddFreePiece(*ray);
            // AddFreePiece stops the ray, so this continue leaves the loop.
            continue;
        }
        const Core::Vector2 far = origin + ray->GetDirection() * kProbeLength;
        for (std::size_t k = first; k < sorted.size(); ++k) {
            const Mirror& mirror = sorted[k];
            // The order is by centre, not by hit distance, so a nearer hit on a mirror whose
            // centre is farther loses.
            const Core::Vector2 hit = IntersectSegments(origin, far, mirror->GetFirstEnd(), mirror->GetSecondEnd());
            if (CLightPuzzleRay::IsNoPoint(hit)) {
                // Only a miss on the last candidate makes the piece free.
                if (k + 1 == sorted.size()) view.AddFreePiece(*ray);
                continue;
            }
            const Core::Vector2 back = origin - hit;
            const Core::Vector2 normal = mirror->GetNormal();
            // back points from the hit to the origin, so a positive dot means the ray arrived on
            // the normal's side. Because back is as long as the piece, only dots of -1 or less end
            // the ray.
            if (Dot(back, normal) > kReflectTolerance) {
                const Core::Vector2 out = ReflectDirection(back, normal);
                view.AddRaySegment(origin, hit, false);
                // Off screen, or at 64 pieces, the drawn piece is the last one and stop ends the
                // loop.
                if (!IsOnScreen(hit)) {
                    Platform::DebugOutput("->Out of screen, break");
                    stop = true;
                } else if (view.CountSegments() >= kMaxPieces) {
                    Platform::DebugOutput("->Too many reflections, break");
                    stop = true;
                } else {
                    view.AddBlink(hit);
                    ray = Core::THolder<CLightPuzzleRay>(new CLightPuzzleRay(hit.x, hit.y, out.x, out.y));
                }
            } else {
                Platform::DebugOutput("->Not reflect");
                view.AddBlink(hit);
                view.AddRaySegment(origin, hit, false);
                ray->Stop();
                stop = true;
            }
            // Only the first crossed mirror counts.
            break;
        }
    }
}

CLightPuzzleRayTrace::MirrorList CLightPuzzleRayTrace::GetMirrorsByDistance(const MirrorList& mirrors,
                                                                         Core::Vector2 point) {
    // The distances are written into the shared mirrors, so the caller's mirrors hold them too;
    // only the copy is sorted.
    for (const Mirror& mirror : mirrors) mirror->UpdateDistance(point);
    MirrorList sorted = mirrors;
    // std::sort is not stable, so mirrors at equal distances come in no set order.
    std::sort(sorted.begin(), sorted.end(),
              [](const Mirror& a, const Mirror& b) { return a->GetDistance() < b->GetDistance(); });
    return sorted;
}

Core::Vector2 CLightPuzzleRayTrace::IntersectSegments(Core::Vector2 a, Core::Vector2 b, Core::Vector2 c,
                                                      Core::Vector2 d) {
    const Core::Vector2 none(CLightPuzzleRay::kNoPoint, CLightPuzzleRay::kNoPoint);
    const Core::Vector2 r = b - a;
    const Core::Vector2 s = d - c;
    const float den = r.x * s.y - r.y * s.x;
    if (den == 0) return none;
    // t measures along a-b and u along c-d; both lie in 0..1 when the segments meet. For a (0,0),
    // b (10,0), c (5,-5), d (5,5): den is 100, t and u are 0.5, and the hit is (5,0).
    const float t = ((c.x - a.x) * s.y - (c.y - a.y) * s.x) / den;
    if (t < 0 || t > 1) return none;
    const float u = ((c.x - a.x) * r.y - (c.y - a.y) * r.x) / den;
    if (u < 0 || u > 1) return none;
    return a + r * t;
}

Core::Vector2 CLightPuzzleRayTrace::ReflectDirection(Core::Vector2 v, Core::Vector2 n) {
    const float h = 2 * Dot(v, n);
    // This is 2(v·n)n − v. For v (0,10) and n (0,1), h is 20 and the result is (0,10), so a ray
    // coming straight down leaves straight up. The length is kept; the next ray normalises it.
    return Core::Vector2(-(v.x - n.x * h), -(v.y - n.y * h));
}

bool CLightPuzzleRayTrace::IsOnScreen(Core::Vector2 p) {
    // Points on the edges count as on screen.
    return -kHalfWidth <= p.x && p.x <= kHalfWidth && -kHalfHeight <= p.y && p.y <= kHalfHeight;
}
