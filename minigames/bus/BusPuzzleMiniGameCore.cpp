/*
 * Runs the bus lines game from its level record. Start places one point scene per record point,
 * then draws one line scene per distinct link. Each click either starts the path, extends it along
 * a free line from its end, or steps back from the end. After every forward step TestEnd decides
 * between won, stuck and playing on. When stuck, the message runs Reset, which tears down every
 * scene and calls Start again, so all state is rebuilt from the record.
 */
#include "minigames/bus/BusPuzzleMiniGameCore.h"

#include <algorithm>
#include <cmath>

#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "game/data/GameData.h"
#include "minigames/MiniGameMessage.h"
#include "platform/DebugSink.h"
#include "core/tree/ScreenCentre.h"

namespace {

// Points get layers from 100 and lines from 10 upward, so with fewer than 90 lines every point is
// drawn over every line.
constexpr int32_t kPointLayer = 100;
constexpr int32_t kLineLayer = 10;
// Level positions are window pixels; the root's origin is the window's centre.

}  // namespace

CBusPuzzleMiniGameCore::CBusPuzzleMiniGameCore(int32_t level) : CMiniGameCoreBase(level) {}

// Looks the level up in the bus puzzle table.
const CBusPuzzleLevelInfo* CBusPuzzleMiniGameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.BusPuzzle, "BusPuzzle");
}

CRewardInfo CBusPuzzleMiniGameCore::GetReward() { return RewardOf(GetLevelInfo()); }

// Without a level record nothing is built and the base Start is not run.
void CBusPuzzleMiniGameCore::Start() {
    const CBusPuzzleLevelInfo* level = GetLevelInfo();
    if (!level) return;
    m_picture = Anims::CBusLineAnim::Create();
    GetRoot()->AddChild(m_picture);

    for (std::size_t i = 0; i < level->Points.size(); ++i) {
        Core::THolder<Anims::CBusLinePoint> visual = Anims::CBusLinePoint::Create();
        const COptionalRange& at = level->Points[i].Position;
        visual->SetPosition(Core::Vector2(static_cast<float>(at.First), static_cast<float>(at.Second)) - Core::ScreenCentre);
        m_points.push_back(Point(new CPuzzlePoint(visual)));
        // Each point gets its own layer, so later points in the record lie over earlier ones.
        visual->SetLayer(kPointLayer + static_cast<int32_t>(i));
        GetRoot()->AddChild(visual);
    }
    // Lines are built only after every point exists, because links refer to points by their index
    // in m_points.
    for (std::size_t i = 0; i < level->Points.size(); ++i)
        for (int32_t j : level->Points[i].Links) {
            const Point& to = m_points[static_cast<std::size_t>(j)];
            // A connection listed under both of its points is one line: a
            // second copy could never be used and the level never won.
            if (!FindLine(m_points[i], to)) AddLine(m_points[i], to);
        }
    // Writes the number of lines made to the debug output.
    Platform::DebugOutput(Core::Format(std::string("Lines created {0}"), m_lines.size()) + "\n");
    CMiniGameCoreBase::Start();
}

// The line scene starts at the first point and is rotated toward the second. Points at (0,0) and
// (30,40) give an angle of atan2(40,30), about 0.93 rad, and an x scale of 50 / 2 = 25.
void CBusPuzzleMiniGameCore::AddLine(const Point& from, const Point& to) {
    const Core::Vector2 start = from->GetVisual()->GetPosition();
    const Core::Vector2 end = to->GetVisual()->GetPosition();
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    Core::THolder<Anims::CBusLine> visual = Anims::CBusLine::Create();
    visual->SetPosition(start);
    visual->SetAngle(std::atan2(dy, dx));
    // The band is 2 pixels long at scale 1.
    visual->SetScale(std::sqrt(dx * dx + dy * dy) / 2, 1.0f);
    visual->SetLayer(kLineLayer + static_cast<int32_t>(m_lines.size()));
    GetRoot()->AddChild(visual);
    m_lines.push_back(Line(new CPuzzleLine(visual, from, to)));
}

// Points are tested in record order, so where scenes overlap the earlier point wins.
CBusPuzzleMiniGameCore::Point CBusPuzzleMiniGameCore::FindPointAt(Core::Vector2 position) const {
    for (const Point& point : m_points)
        if (point->GetVisual()->HitTest(position)) return point;
    return nullptr;
}

CBusPuzzleMiniGameCore::Line CBusPuzzleMiniGameCore::FindLine(const Point& p, const Point& q) const {
    for (const Line& line : m_lines)
        if (line->Joins(p, q)) return line;
    return nullptr;
}

// The first click may start anywhere on a point. Later clicks either follow a free line from the
// path's end or step back when the end itself is clicked. Clicking any other point, or following
// an already used line, does nothing.
void CBusPuzzleMiniGameCore::OnClick(Core::Vector2 position) {
    Point point = FindPointAt(position);
    if (!point) return;
    if (m_path.empty()) {
        m_path.push_back(point);
        point->SetCurrent();
        return;
    }
    const Point end = m_path.back();
    Line line = FindLine(point, end);
    if (line && !line->IsMarked()) {
        StepForward(point, line);
        TestEnd();
    } else if (point == end) {
        // With a one-point path this empties the path, so the next click starts anew.
        StepBack();
    }
}

// The old end is marked passed before the new point becomes current and the line is marked used.
void CBusPuzzleMiniGameCore::StepForward(const Point& point, const Line& line) {
    m_path.back()->SetPassed();
    m_path.push_back(point);
    point->SetCurrent();
    line->MarkUsed();
}

// The removed point's colour is reset. If points remain, the new end becomes current again and the
// line that led to the removed point is freed for reuse.
void CBusPuzzleMiniGameCore::StepBack() {
    const Point removed = m_path.back();
    removed->ResetColour();
    m_path.pop_back();
    if (m_path.empty()) return;
    m_path.back()->SetCurrent();
    if (Line line = FindLine(removed, m_path.back())) line->ClearUsed();
}

// Runs only after a forward step. Every line used wins. A free line touching the end means play
// goes on. Otherwise the path is stuck even though free lines remain elsewhere.
void CBusPuzzleMiniGameCore::TestEnd() {
    if (std::all_of(m_lines.begin(), m_lines.end(), [](const Line& line) { return line->IsMarked(); })) {
        SetState(Won);
        return;
    }
    const Point& end = m_path.back();
    for (const Point& point : m_points) {
        if (point == end) continue;
        Line line = FindLine(point, end);
        if (line && !line->IsMarked()) return;
    }
    Core::PlaySound("jellyfish", false, 0);
    ShowMiniGameMessage(*this, L"BusPuzzleStuck", kStuckSeconds,
                        Core::MakeDelegate(this, &CBusPuzzleMiniGameCore::Reset));
}

// Workers are cleared first so no pending action touches the scenes destroyed next. Start then
// rebuilds points, lines and picture from the record.
void CBusPuzzleMiniGameCore::Reset() {
    ClearWorkers();
    m_path.clear();
    m_lines.clear();
    m_points.clear();
    GetRoot()->DestroyChildren();
    Start();
}
