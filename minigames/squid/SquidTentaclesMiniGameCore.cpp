/*
 * Runs the untangle puzzle. Start makes a point scene for each level point and a tentacle line for
 * each link entry, then checks crossings. Update polls the mouse every frame: a press picks the
 * first point under it, and while the button is held that point moves inside the play area and
 * every line meeting it is redrawn. After each move and on release, CheckCrossings tests every
 * ordered pair of lines and marks both lines of any crossing pair; when no pair crosses, it locks
 * input and wins. Reset clears all of it and runs Start again.
 */
#include "minigames/squid/SquidTentaclesMiniGameCore.h"

#include <cmath>

#include "core/render/Device.h"
#include "core/text/Format.h"
#include "game/data/GameData.h"
#include "platform/DebugSink.h"
#include "platform/Engine.h"
#include "core/tree/ScreenCentre.h"

namespace {

// Points take layers from 100 upward and lines from 10 upward, one layer each, so points stay
// above lines while there are fewer than 90 lines.
constexpr int32_t kPointLayer = 100;
constexpr int32_t kLineLayer = 10;
// Level positions are window pixels; the root's origin is the window's centre.
// The eyes look from the left at x 24 to the right at x 1024.
constexpr float kEyesLeft = 24;
constexpr float kEyesSpan = 1000;

}  // namespace

CSquidTentaclesMiniGameCore::CSquidTentaclesMiniGameCore(int32_t level) : CMiniGameCoreBase(level) {}

const CSquidTentaclesLevelInfo* CSquidTentaclesMiniGameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.SquidTentacles, "SquidTentacles");
}

CRewardInfo CSquidTentaclesMiniGameCore::GetReward() { return RewardOf(GetLevelInfo()); }

void CSquidTentaclesMiniGameCore::Start() {
    const CSquidTentaclesLevelInfo* level = GetLevelInfo();
    if (!level) return;
    m_scene = Anims::CSquidTentaclesAnim::Create();
    GetRoot()->AddChild(m_scene);
    CreatePoints(*level);
    CreateLines(*level);
    CheckCrossings();
    // Last, also when the start layout is already untangled: the game then
    // stays won while later drags change only the marks.
    CMiniGameCoreBase::Start();
}

void CSquidTentaclesMiniGameCore::CreatePoints(const CSquidTentaclesLevelInfo& level) {
    int32_t layer = kPointLayer;
    for (const CPuzzlePointInfo& info : level.Points) {
        Core::THolder<Anims::CSquidTentaclesPoint> visual = Anims::CSquidTentaclesPoint::Create();
        visual->SetPosition(Core::Vector2(static_cast<float>(info.Position.First),
                                          static_cast<float>(info.Position.Second)) - Core::ScreenCentre);
        m_points.push_back(Point(new CPuzzlePoint(visual)));
        visual->SetLayer(layer++);
        GetRoot()->AddChild(visual);
    }
}

void CSquidTentaclesMiniGameCore::CreateLines(const CSquidTentaclesLevelInfo& level) {
    int32_t layer = kLineLayer;
    for (std::size_t i = 0; i < level.Points.size(); ++i) {
        for (int32_t j : level.Points[i].Links) {
            const Point& from = m_points[i];
            // Links index m_points, so CreatePoints must run first.
            const Point& to = m_points[static_cast<std::size_t>(j)];
            Core::THolder<Anims::CSquidTentaclesLine> visual = Anims::CSquidTentaclesLine::Create();
            Line line(new CPuzzleLine(visual, from, to));
            Stretch(line, from->GetVisual()->GetPosition(), to->GetVisual()->GetPosition());
            visual->SetLayer(layer++);
            GetRoot()->AddChild(visual);
            m_lines.push_back(line);
        }
    }
    Platform::DebugOutput(Core::Format(std::string("Lines created {0}\n"), m_lines.size()));
}

void CSquidTentaclesMiniGameCore::Stretch(const Line& line, Core::Vector2 from, Core::Vector2 to) {
    Core::THolder<Core::CContainer> visual = line->GetVisual();
    visual->SetPosition(from);
    // Example: from (0, 0) to (30, 40) the angle is atan2(40, 30) and the length is 50, so the x
    // scale is 25.
    visual->SetAngle(std::atan2(to.y - from.y, to.x - from.x));
    // The tentacle is 2 pixels long at scale 1.
    visual->SetScale(Core::Vector2::Distance(from, to) / 2, 1.0f);
}

void CSquidTentaclesMiniGameCore::Update(float dt) {
    CMiniGameCoreBase::Update(dt);
    Platform::IEngine* engine = Core::CDevice::CurrentEngine();
    if (!engine) return;
    Core::Vector2 mouse;
    engine->GetMousePos(mouse.x, mouse.y);
    const bool down = engine->KeyHeld(1);

    // The eyes are updated only when the mouse has moved.
    if (mouse.x != m_lastMouse.x || mouse.y != m_lastMouse.y) {
        m_lastMouse = mouse;
        UpdateEyes(mouse.x);
    }
    // A fresh press picks the first point, in m_points order, whose scene is hit; a press on
    // nothing leaves no point held.
    if (down && !m_buttonWasDown) {
        m_held = nullptr;
        for (const Point& point : m_points) {
            if (!point->GetVisual()->HitTest(mouse)) continue;
            m_held = point;
            break;
        }
    }
    if (down && m_held) {
        // The window mouse is taken into root coordinates and clamped to the play rectangle on
        // each axis.
        Core::Vector2 p = GetRoot()->WorldToLocal(mouse);
        const Core::Rect& area = GetPlayRect();
        if (p.x > area.maxX) p.x = area.maxX;
        else if (p.x < area.minX) p.x = area.minX;
        if (p.y > area.maxY) p.y = area.maxY;
        else if (p.y < area.minY) p.y = area.minY;
        MoveHeldPoint(p);
    }
    // The release checks once more, then drops the point.
    if (m_buttonWasDown && !down && m_held) {
        CheckCrossings();
        m_held = nullptr;
    }
    m_buttonWasDown = down;
}

void CSquidTentaclesMiniGameCore::MoveHeldPoint(Core::Vector2 p) {
    m_held->GetVisual()->SetPosition(p);
    // Lines for which GetOtherEnd gives null are skipped; the rest are redrawn from their other
    // end to p.
    for (const Line& line : m_lines)
        if (Point other = line->GetOtherEnd(m_held)) Stretch(line, other->GetVisual()->GetPosition(), p);
    CheckCrossings();
}

void CSquidTentaclesMiniGameCore::CheckCrossings() {
    for (const Line& line : m_lines) line->ClearBlocked();
    bool solved = true;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        for (std::size_t j = 0; j < m_lines.size(); ++j) {
            // Each pair is tested twice, as (i, j) and (j, i), and both lines are marked either
            // way.
            if (i == j) continue;
            const Line& a = m_lines[i];
            const Line& b = m_lines[j];
            // The ends of a line are the two points it was made between.
            const Point a1 = a->GetEndA(), b1 = a->GetEndB(), a2 = b->GetEndA(), b2 = b->GetEndB();
            if (!SegmentsCross(a1->GetVisual()->GetPosition(), b1->GetVisual()->GetPosition(),
                               a2->GetVisual()->GetPosition(), b2->GetVisual()->GetPosition()))
                continue;
            solved = false;
            a->MarkBlocked();
            b->MarkBlocked();
        }
    }
    if (!solved) return;
    SetInputLock(true);
    OnComplete();
}

bool CSquidTentaclesMiniGameCore::SegmentsCross(Core::Vector2 a1, Core::Vector2 b1, Core::Vector2 a2,
                                                Core::Vector2 b2) {
    // la, lb, lc is the line through a2 and b2, and s1 and s2 are the signed sides of a1 and b1. A
    // zero product means an end lies on that line and counts as no crossing, so lines that share a
    // point never cross.
    const float la = a2.y - b2.y, lb = b2.x - a2.x, lc = -(la * a2.x + lb * a2.y);
    const float s1 = la * a1.x + lb * a1.y + lc, s2 = la * b1.x + lb * b1.y + lc;
    if (s1 * s2 >= 0) return false;
    const float ma = a1.y - b1.y, mb = b1.x - a1.x, mc = -(ma * a1.x + mb * a1.y);
    // The same test the other way round. Example: (0, 0)-(2, 2) against (0, 2)-(2, 0) gives s1 =
    // -4 and s2 = 4, then 4 and -4, so both products are negative and the lines cross.
    return (ma * a2.x + mb * a2.y + mc) * (ma * b2.x + mb * b2.y + mc) < 0;
}

void CSquidTentaclesMiniGameCore::UpdateEyes(float mouseX) {
    // Maps x 24..1024 onto 0..1, so x 524 gives 0.5; outside the open range the eyes keep their
    // last setting.
    const float t = (mouseX - kEyesLeft) / kEyesSpan;
    if (t > 0 && t < 1 && m_scene) m_scene->GetEyes()->SetProgress(t);
}

void CSquidTentaclesMiniGameCore::Reset() {
    // The workers are cleared and the held point dropped before the scenes are destroyed and built
    // again.
    ClearWorkers();
    m_held = nullptr;
    m_lines.clear();
    m_points.clear();
    GetRoot()->DestroyChildren();
    m_scene = nullptr;
    Start();
}
