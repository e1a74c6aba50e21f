/*
 * Runs the light puzzle on screen. Start builds the backdrop, the start, the gem and the mirrors
 * from the level record, then traces the ray. Each click turns a mirror and retraces. The core is
 * the trace's view, so every drawn piece and blink lands in its lists, and a free piece that meets
 * the gem wins through OnComplete. Reset drops everything under the root and calls Start again.
 */
#include "minigames/light/LightPuzzleMiniGameCore.h"

#include <cmath>

#include "core/actions/ExecuteAction.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/text/Format.h"
#include "core/tree/Delegate.h"
#include "game/data/GameData.h"
#include "platform/DebugSink.h"
#include "platform/Random.h"

namespace {

// Subtracting the half screen makes the screen centre (0, 0).
Core::Vector2 ToRoot(const COptionalRange& point) {
    return Core::Vector2(static_cast<float>(point.First) - CLightPuzzleMiniGameCore::kHalfWidth,
                         static_cast<float>(point.Second) - CLightPuzzleMiniGameCore::kHalfHeight);
}

}  // namespace

CLightPuzzleMiniGameCore::CLightPuzzleMiniGameCore(int32_t level) : CMiniGameCoreBase(level) {}

const CLightPuzzleLevelInfo* CLightPuzzleMiniGameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.LightPuzzle, "Light");
}

CRewardInfo CLightPuzzleMiniGameCore::GetReward() { return RewardOf(GetLevelInfo()); }

void CLightPuzzleMiniGameCore::Start() {
    const CLightPuzzleLevelInfo* level = GetLevelInfo();
    // With no playable level nothing is built, and the base Start is not called.
    if (!level) return;
    const CLightPuzzleBoardInfo& board = level->Board;
    const auto root = GetRoot();

    m_back = Anims::CLightPuzzleBack::Create();
    root->AddChild(m_back);
    m_start = Anims::CLightPuzzleStart::Create();
    m_start->SetPosition(ToRoot(board.StartPosition));
    m_startDirection = Core::Vector2(static_cast<float>(board.RayDirection.First),
                                     static_cast<float>(board.RayDirection.Second));
    m_end = Anims::CLightPuzzleEnd::Create();
    m_end->SetPosition(ToRoot(board.EndPosition));
    m_endAngle = board.EndAngle;
    m_end->SetAngle(m_endAngle);
    // The symbol sits over the gem at the same place and angle.
    auto symbol = Anims::CLightPuzzleEndAdd::Create();
    symbol->SetPosition(m_end->GetPosition());
    symbol->SetAngle(m_endAngle);
    root->AddChild(m_end);
    root->AddChild(symbol);

    BuildMirrors();
    // The trace runs before the base Start, so a ray that reaches the gem at once wins before the
    // level begins.
    TraceRay();
    CMiniGameCoreBase::Start();
}

void CLightPuzzleMiniGameCore::BuildMirrors() {
    const CLightPuzzleLevelInfo* level = GetLevelInfo();
    // Start calls this only after the level was found, so level is not null here.
    for (const COptionalRange& place : level->Board.Mirrors) {
        auto picture = Anims::CLightPuzzleMirror::Create();
        picture->SetPosition(ToRoot(place));
        // 0 to 3 quarter turns, and 4 (a full turn) only for the highest draw.
        const int quarters = 4 * Platform::Rand() / Platform::RandMax;
        const float angle = static_cast<float>(quarters) * CLightPuzzleMirror::kQuarterTurn;
        m_mirrors.push_back(Mirror(new CLightPuzzleMirror(picture, angle)));
        GetRoot()->AddChild(picture);
        Platform::DebugOutput(Core::Format(std::string("{0}\n"), picture->GetAngle()));
        // The picture turns from 0 to its angle over 0.4 seconds. The mirror's logical orientation
        // is already final for the first trace.
        RunAction(Core::CreateRotateAction(picture, kTurnSeconds, Core::MakeLineStrategy(0.0f, angle), true));
    }
}

CLightPuzzleMiniGameCore::Mirror CLightPuzzleMiniGameCore::FindMirrorAt(Core::Vector2 position) const {
    for (const Mirror& mirror : m_mirrors)
        if (mirror->GetPicture()->HitTest(position)) return mirror;
    return {};
}

void CLightPuzzleMiniGameCore::OnClick(Core::Vector2 position) {
    const Mirror mirror = FindMirrorAt(position);
    if (!mirror) return;
    // Starting from the shown angle lets a click during a running turn carry on from where the
    // picture stands. Turn has already moved the logical orientation a full quarter.
    const float from = mirror->GetPictureAngle();
    const float to = mirror->Turn();
    RunAction(Core::CreateRotateAction(mirror->GetPicture(), kTurnSeconds, Core::MakeLineStrategy(from, to), true));
    TraceRay();
}

void CLightPuzzleMiniGameCore::OnComplete() {
    m_sun = Anims::CLightPuzzleEndSun::Create();
    m_sun->SetPosition(m_end->GetPosition());
    m_sun->SetAngle(m_endAngle);
    m_sun->SetAlpha(0);
    GetRoot()->AddChild(m_sun);
    RunAction(Core::CreateFadeAction(m_end, kFadeSeconds, Core::MakeLineStrategy(1.0f, 0.0f), false));
    RunAction(Core::CreateFadeAction(m_sun, kFadeSeconds, Core::MakeLineStrategy(0.0f, 1.0f), false));
    // Locks again after Start unlocks, when a level is won as it is built.
    QueueAction(Core::CreateExecuteAction<bool>(
        Core::MakeDelegate(static_cast<CMiniGameCoreBase*>(this), &CMiniGameCoreBase::SetInputLock), true));
    SetInputLock(true);
    SetState(Won);
}

void CLightPuzzleMiniGameCore::Reset() {
    // Workers go first, so no running turn or fade acts on pictures that are about to be
    // destroyed.
    ClearWorkers();
    m_mirrors.clear();
    m_segments.clear();
    m_blinks.clear();
    m_sun = nullptr;
    // Every child goes, backdrop and gem included; Start builds them anew.
    GetRoot()->DestroyChildren();
    Start();
}

// ---- The trace's view: the drawn pieces and blinks -------------------------

void CLightPuzzleMiniGameCore::TraceRay() {
    // Each trace starts clean, so pieces from an earlier orientation never stay on screen.
    ClearTrace();
    Trace(m_start->GetPosition(), m_startDirection, m_mirrors, *this);
}

void CLightPuzzleMiniGameCore::AddFreePiece(CLightPuzzleRay& ray) {
    const Core::Vector2 origin = ray.GetOrigin();
    // The probe runs 1024 units and stays transparent until the gem test is done.
    AddRaySegment(origin, origin + ray.GetDirection() * kProbeLength, true);
    const auto& last = m_segments.back();
    if (IsEndReached()) {
        // It ends level with the gem's centre.
        const float length = Core::Vector2::Distance(m_end->GetPosition(), origin);
        // The scale is half the length, as in AddRaySegment: a gem 300 units away gives scale 150.
        last->SetScale(length / 2, 1);
        OnComplete();
    }
    // The piece is shown whether or not it reached the gem.
    last->SetAlpha(1);
    // Stopping the ray ends Trace's loop.
    ray.Stop();
}

void CLightPuzzleMiniGameCore::ClearTrace() {
    // Each piece and blink is taken out of the scene before its holder is dropped.
    for (const auto& segment : m_segments) segment->Destroy();
    m_segments.clear();
    for (const auto& blink : m_blinks) blink->Destroy();
    m_blinks.clear();
}

void CLightPuzzleMiniGameCore::AddRaySegment(Core::Vector2 from, Core::Vector2 to, bool transparent) {
    auto segment = Anims::CLightPuzzleRay::Create();
    // The scale is half the length. From (0, 0) to (100, 0) gives scale 50 and angle 0; to (0,
    // 100) it gives angle π/2.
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
    // The test compares bounding boxes, so a piece that only grazes the gem's box counts.
    return Core::Rect::Intersects(m_end->GetBounds(), m_segments.back()->GetBounds());
}
