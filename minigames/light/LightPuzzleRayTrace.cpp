// The light puzzle's ray trace: from the start, each straight piece meets
// the nearest mirror (by centre) whose line it crosses, reflects off its
// front or ends at its back, and the last, unobstructed piece may reach
// the gem. Every trace is drawn anew.
#include <algorithm>
#include <cmath>

#include "minigames/light/LightPuzzleMiniGameCore.h"
#include "platform/DebugSink.h"

void CLightPuzzleMiniGameCore::TraceRay() {
    ClearTrace();
    const Core::Vector2 start = m_start->GetPosition();
    Core::THolder<CLightPuzzleRay> ray(new CLightPuzzleRay(start.x, start.y, m_startDirection.x, m_startDirection.y));
    bool stop = false;
    while (!stop && !ray->IsFinished()) {
        const Core::Vector2 origin = ray->GetOrigin();
        const MirrorList sorted = GetMirrorsByDistance(origin);
        std::size_t first = 0;
        // The mirror just left (its centre near the origin) is not tested.
        if (!sorted.empty() && sorted.front()->GetDistance() < kNearDistance) first = 1;
        // With no mirror left to test, the piece is free.
        if (first >= sorted.size()) {
            AddFreePiece(*ray);
            continue;
        }
        const Core::Vector2 far = origin + ray->GetDirection() * kProbeLength;
        for (std::size_t k = first; k < sorted.size(); ++k) {
            const Mirror& mirror = sorted[k];
            const Core::Vector2 hit = IntersectSegments(origin, far, mirror->GetFirstEnd(), mirror->GetSecondEnd());
            if (CLightPuzzleRay::IsNoPoint(hit)) {
                if (k + 1 == sorted.size()) AddFreePiece(*ray);
                continue;
            }
            const Core::Vector2 back = origin - hit;
            const Core::Vector2 normal = mirror->GetNormal();
            if (Dot(back, normal) > kReflectTolerance) {
                const Core::Vector2 out = ReflectDirection(back, normal);
                AddRaySegment(origin, hit, false);
                if (!IsOnScreen(hit)) {
                    Platform::DebugOutput("->Out of screen, break");
                    stop = true;
                } else if (m_segments.size() >= kMaxPieces) {
                    Platform::DebugOutput("->Too many reflections, break");
                    stop = true;
                } else {
                    AddBlink(hit);
                    ray = Core::THolder<CLightPuzzleRay>(new CLightPuzzleRay(hit.x, hit.y, out.x, out.y));
                }
            } else {
                Platform::DebugOutput("->Not reflect");
                AddBlink(hit);
                AddRaySegment(origin, hit, false);
                ray->Stop();
                stop = true;
            }
            break;
        }
    }
}

void CLightPuzzleMiniGameCore::AddFreePiece(CLightPuzzleRay& ray) {
    const Core::Vector2 origin = ray.GetOrigin();
    AddRaySegment(origin, origin + ray.GetDirection() * kProbeLength, true);
    const auto& last = m_segments.back();
    if (IsEndReached()) {
        // It ends level with the gem's centre.
        const float length = Core::Vector2::Distance(m_end->GetPosition(), origin);
        last->SetScale(length / 2, 1);
        OnComplete();
    }
    last->SetAlpha(1);
    ray.Stop();
}

void CLightPuzzleMiniGameCore::ClearTrace() {
    for (const auto& segment : m_segments) segment->Destroy();
    m_segments.clear();
    for (const auto& blink : m_blinks) blink->Destroy();
    m_blinks.clear();
}

CLightPuzzleMiniGameCore::MirrorList CLightPuzzleMiniGameCore::GetMirrorsByDistance(Core::Vector2 point) {
    for (const Mirror& mirror : m_mirrors) mirror->UpdateDistance(point);
    MirrorList sorted = m_mirrors;
    std::sort(sorted.begin(), sorted.end(),
              [](const Mirror& a, const Mirror& b) { return a->GetDistance() < b->GetDistance(); });
    return sorted;
}

Core::Vector2 CLightPuzzleMiniGameCore::IntersectSegments(Core::Vector2 a, Core::Vector2 b, Core::Vector2 c,
                                                          Core::Vector2 d) {
    const Core::Vector2 none(CLightPuzzleRay::kNoPoint, CLightPuzzleRay::kNoPoint);
    const Core::Vector2 r = b - a;
    const Core::Vector2 s = d - c;
    const float den = r.x * s.y - r.y * s.x;
    if (den == 0) return none;
    const float t = ((c.x - a.x) * s.y - (c.y - a.y) * s.x) / den;
    if (t < 0 || t > 1) return none;
    const float u = ((c.x - a.x) * r.y - (c.y - a.y) * r.x) / den;
    if (u < 0 || u > 1) return none;
    return a + r * t;
}

Core::Vector2 CLightPuzzleMiniGameCore::ReflectDirection(Core::Vector2 v, Core::Vector2 n) {
    const float h = 2 * Dot(v, n);
    return Core::Vector2(-(v.x - n.x * h), -(v.y - n.y * h));
}

bool CLightPuzzleMiniGameCore::IsOnScreen(Core::Vector2 p) {
    return -kHalfWidth <= p.x && p.x <= kHalfWidth && -kHalfHeight <= p.y && p.y <= kHalfHeight;
}

void CLightPuzzleMiniGameCore::AddRaySegment(Core::Vector2 from, Core::Vector2 to, bool transparent) {
    auto segment = Anims::CLightPuzzleRay::Create();
    segment->SetScale(Core::Vector2::Distance(from, to) / 2, 1);
    if (transparent) segment->SetAlpha(0);
    segment->SetPosition(from);
    segment->SetAngle(std::atan2(to.y - from.y, to.x - from.x));
    GetRoot()->AddChild(segment);
    m_segments.push_back(segment);
}

void CLightPuzzleMiniGameCore::AddBlink(Core::Vector2 p) {
    auto blink = Anims::CLightPuzzleBlink::Create();
    blink->SetPosition(p);
    GetRoot()->AddChild(blink);
    m_blinks.push_back(blink);
}

bool CLightPuzzleMiniGameCore::IsEndReached() {
    if (m_segments.empty()) return false;
    return Core::Rect::Intersects(m_end->GetBounds(), m_segments.back()->GetBounds());
}
