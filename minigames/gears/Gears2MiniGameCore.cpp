/*
 * Runs the gears round. Start adds the clock, one pin per level position and one CGear2Item per
 * gear record; the driving gear is mounted, already turning, on the first pin and the targets on
 * the last. Loose gears report drag start and end here, and a drop next to a free pin flies the
 * gear onto it and then calls UpdateRotation. UpdateRotation stops gears cut off from the chain
 * and starts meshing ones until nothing changes. m_rotating holds the turning gears shared by all
 * these steps, and the round is won once every target turns.
 */
#include "minigames/gears/Gears2MiniGameCore.h"

#include <algorithm>

#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/sound/GameSound.h"
#include "core/sound/SoundActions.h"
#include "game/data/GameData.h"
#include "game/objects/Dragable.h"
#include "minigames/PieceFlights.h"
#include "minigames/PlayArea.h"
#include "core/tree/ScreenCentre.h"

namespace {

using Core::THolder;

// Started by the constructor and faded out by the destructor, both over kAmbientFade.
constexpr const char* kAmbient = "Clock_loop";
// Looped when the round is won; RestartRotateSound replays it later.
constexpr const char* kRotateSound = "gear_rotate";
// Pin positions are window pixels; the root's origin is the window's centre.

}  // namespace

CGears2MiniGameCore::CGears2MiniGameCore(int32_t level) : CMiniGameCoreBase(level) {
    Core::PlayAmbient(kAmbient, true, kAmbientFade);
}

CGears2MiniGameCore::~CGears2MiniGameCore() { Core::StopAmbient(kAmbient, kAmbientFade); }

const CGears2LevelInfo* CGears2MiniGameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.Gears2, "Gears");
}

CRewardInfo CGears2MiniGameCore::GetReward() { return RewardOf(GetLevelInfo()); }

void CGears2MiniGameCore::Start() {
    const CGears2LevelInfo* level = GetLevelInfo();
    // Without a record nothing is built and the base Start is never reached.
    if (!level) return;
    m_clock = Anims::CGearLevelAnim::Create();
    GetRoot()->AddChild(m_clock);
    // Pins come first because BuildGears mounts gears on m_pins.front() and m_pins.back().
    BuildPins(*level);
    BuildGears(*level);
    CMiniGameCoreBase::Start();
}

void CGears2MiniGameCore::BuildPins(const CGears2LevelInfo& level) {
    for (const COptionalRange& at : level.Pins) {
        Pin pin = Anims::CpinAnim::Create();
        // Records hold window pixels; with ScreenCentre at (512,384), a pin at (600,384) ends up
        // at (88,0) relative to the root.
        pin->SetPosition(Core::Vector2(static_cast<float>(at.First), static_cast<float>(at.Second)) - Core::ScreenCentre);
        pin->SetLayer(kPinLayer);
        GetRoot()->AddChild(pin);
        m_pins.push_back(pin);
    }
}

void CGears2MiniGameCore::BuildGears(const CGears2LevelInfo& level) {
    for (const CGearItemInfo& info : level.Gears) {
        Gear gear(new CGear2Item(info));
        THolder<CGearBaseAnim> scene = gear->GetAnimation();
        GetRoot()->AddChild(scene);
        m_gears.push_back(gear);
        // Mount 1 is the driving gear, fixed on the first pin and turning from the start; every
        // chain grows from it.
        if (info.Mount == 1) {
            scene->SetPosition(m_pins.front()->GetPosition());
            gear->StartRotation();
            m_rotating.push_back(gear);
            scene->SetDragEnabled(false);
        } else if (info.Mount == 2) {
            scene->SetPosition(m_pins.back()->GetPosition());
            m_targets.push_back(gear);
            scene->SetDragEnabled(false);
        } else {
            // Only loose gears get drag listeners and so can be moved.
            scene->GetStartDragListeners().Add(Core::MakeDelegate(this, &CGears2MiniGameCore::OnGearDragStart));
            scene->GetEndDragListeners().Add(Core::MakeDelegate(this, &CGears2MiniGameCore::OnGearDragEnd));
            scene->SetEndDragSound("");
        }
    }
    // Runs once, so loose gears whose record positions already sit on a pin next to a turning gear
    // start at once.
    UpdateRotation();
}

void CGears2MiniGameCore::Update(float dt) {
    CMiniGameCoreBase::Update(dt);
    // Listeners never change the list (its reordering waits on the main
    // worker), but a copy keeps the walk safe whatever they do.
    const std::list<Gear> gears = m_gears;
    for (const Gear& gear : gears) gear->GetAnimation()->UpdateDrag();
}

CGears2MiniGameCore::Gear CGears2MiniGameCore::FindGear(CDragable* piece) const {
    for (const Gear& gear : m_gears)
        if (gear->GetAnimation().Get() == piece) return gear;
    return nullptr;
}

bool CGears2MiniGameCore::IsRotating(const Gear& gear) const {
    return std::find(m_rotating.begin(), m_rotating.end(), gear) != m_rotating.end();
}

void CGears2MiniGameCore::OnGearDragStart(CDragable* piece) {
    // Remembered so that the grow pass in UpdateRotation never starts the gear in the player's
    // hand.
    m_dragged = FindGear(piece);
    if (!m_dragged) return;
    m_dragged->GetAnimation()->SetLayer(kHeldLayer);
    // Stopped whether it turned or not; only a turning gear also has to leave m_rotating and prune
    // the gears it drove.
    m_dragged->StopRotation();
    auto turning = std::find(m_rotating.begin(), m_rotating.end(), m_dragged);
    if (turning == m_rotating.end()) return;
    m_rotating.erase(turning);
    UpdateRotation();
}

void CGears2MiniGameCore::OnGearDragEnd(CDragable* piece) {
    Gear gear = FindGear(piece);
    if (!gear) return;
    // Reordered a frame later, never inside the walk that delivered the release.
    RunAction(Core::CWaitAction::Create(0.001f))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CGears2MiniGameCore::MoveGearToFront), gear));
    // Cleared before the landing flight, so the grow pass can start this gear once it is on a pin.
    m_dragged = nullptr;
    THolder<CGearBaseAnim> scene = gear->GetAnimation();
    scene->SetLayer(kDroppedLayer);

    const Core::Rect& area = GetPlayRect();
    const Core::Vector2 at = scene->GetPosition();
    // Outside the play area the gear flies back to where the drag began; inside but with no free
    // pin within kSnapDistance, it stays off any pin where it was dropped and does not turn.
    const bool inside = IsInsideRect(area, at);
    if (!inside) {
        RunAction(MakePositionFlight(scene, kReturnSeconds, scene->GetDragStartPosition()));
    } else if (Pin pin = FindFreePin(at)) {
        Core::PlaySound("Gear", false, 0);
        // Dragging is off during the flight and on again after it; UpdateRotation then runs with
        // the gear at the pin's exact position.
        RunAction(MakeSetDragEnabled(piece, false))
            ->AddNext(MakePositionFlight(scene, kPinSeconds, pin->GetPosition()))
            ->AddNext(MakeSetDragEnabled(piece, true))
            ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CGears2MiniGameCore::UpdateRotation)));
        // The layer is set after the chain starts, so the gear flies on kFlyingLayer.
        scene->SetLayer(kFlyingLayer);
    }
    // Played on every drop, together with the pin sound when there is one.
    Core::PlaySound("EndDragDef", false, 0);
}

void CGears2MiniGameCore::UpdateRotation() {
    // Prune: a gear whose driver stopped stops too, down the chain.
    for (bool removed = true; removed;) {
        removed = false;
        // Starts at index 1, so the driving gear is never pruned. The outer loop repeats until a
        // pass removes nothing: if C, driven by B, comes before B in the list, C survives the pass
        // that drops B and is removed in the next one.
        for (auto it = m_rotating.size() > 1 ? m_rotating.begin() + 1 : m_rotating.end(); it != m_rotating.end();) {
            Gear driver = (*it)->GetDriver();
            if (driver && IsRotating(driver)) {
                ++it;
                continue;
            }
            (*it)->StopRotation();
            it = m_rotating.erase(it);
            removed = true;
        }
    }
    // Grow: every gear on a pin that meshes with a turning one starts.
    for (bool started = true; started;) {
        // Repeats until a whole pass starts nothing, since a gear started late in a pass can drive
        // one earlier in the list.
        started = false;
        const std::list<Gear> gears = m_gears;
        for (const Gear& gear : gears)
            if (gear != m_dragged && TryStartGear(gear)) started = true;
    }
    CheckComplete();
}

bool CGears2MiniGameCore::TryStartGear(const Gear& gear) {
    // A gear starts only when it is idle, stands within snap distance of a pin no turning gear
    // occupies, and meshes with a turning gear.
    if (IsRotating(gear)) return false;
    if (!FindFreePin(gear->GetAnimation()->GetPosition())) return false;
    Gear driver = FindMeshingGear(gear);
    if (!driver) return false;
    // Always the other way round from its driver.
    if (driver->IsForward() == gear->IsForward()) gear->ToggleDirection();
    // The driver is recorded so the prune pass can stop this gear once its driver stops.
    m_rotating.push_back(gear);
    gear->SetDriver(driver);
    gear->StartRotation();
    return true;
}

CGears2MiniGameCore::Pin CGears2MiniGameCore::FindFreePin(Core::Vector2 point) const {
    for (const Pin& pin : m_pins) {
        const Core::Vector2 at = pin->GetPosition();
        // A pin 25 pixels away is skipped when kSnapDistance is 20.
        if (Core::Vector2::Distance(at, point) > kSnapDistance) continue;
        const bool taken = std::any_of(m_rotating.begin(), m_rotating.end(), [&](const Gear& gear) {
            const Core::Vector2 p = gear->GetAnimation()->GetPosition();
            // Occupancy needs exact equality, which holds for gears mounted on a pin or flown onto
            // one.
            return p.x == at.x && p.y == at.y;
        });
        if (!taken) return pin;
    }
    return nullptr;
}

CGears2MiniGameCore::Gear CGears2MiniGameCore::FindMeshingGear(const Gear& gear) const {
    const Core::Vector2 at = gear->GetAnimation()->GetPosition();
    for (const Gear& turning : m_rotating) {
        // Measures the gap between pitch circles: centres 120 apart with radii 71 and 50 leave -1,
        // which is too close; 125 apart leave 4, which meshes because it lies in 0 to kMaxMeshGap.
        const float gap = Core::Vector2::Distance(turning->GetAnimation()->GetPosition(), at) -
                          (turning->GetRadius() + gear->GetRadius());
        if (gap >= 0 && gap <= kMaxMeshGap) return turning;
    }
    return nullptr;
}

void CGears2MiniGameCore::CheckComplete() {
    // all_of holds on an empty list, so a level without targets counts as won at the first
    // UpdateRotation.
    if (std::all_of(m_targets.begin(), m_targets.end(), [](const Gear& gear) { return gear->IsTurning(); }))
        OnComplete();
}

void CGears2MiniGameCore::OnComplete() {
    // The state is set on every call; the guard below only keeps the sound, restart and lock from
    // repeating.
    SetState(Won);
    if (m_completionStarted) return;
    m_completionStarted = true;
    RunAction(Core::CActionsPlaySound::Create(Core::CGameSound::SoundGroup, kRotateSound, true, kRotateFadeIn));
    // After kRotateRestartSeconds the restart stops the looping sound and plays it once without
    // looping.
    QueueAction(Core::CWaitAction::Create(kRotateRestartSeconds))
        ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CGears2MiniGameCore::RestartRotateSound)));
    // Input stays locked once the round is won.
    SetInputLock(true);
}

void CGears2MiniGameCore::RestartRotateSound() {
    Core::StopSound(kRotateSound, 0);
    Core::PlaySound(kRotateSound, false, 0);
}

void CGears2MiniGameCore::MoveGearToFront(Gear gear) {
    // Matched by scene rather than by holder; splice relinks the node without copying, putting the
    // gear first in the drag walk of Update.
    auto same = std::find_if(m_gears.begin(), m_gears.end(),
                             [&](const Gear& g) { return g->GetAnimation() == gear->GetAnimation(); });
    if (same != m_gears.end()) m_gears.splice(m_gears.begin(), m_gears, same);
}

void CGears2MiniGameCore::Reset() {
    // m_completionStarted is not cleared here, so a round won again after a reset sets the state
    // without the sound.
    ClearWorkers();
    m_rotating.clear();
    m_pins.clear();
    m_gears.clear();
    m_targets.clear();
    // The clock is destroyed explicitly; the other children go with DestroyChildren.
    if (m_clock) m_clock->Destroy();
    m_clock = nullptr;
    GetRoot()->DestroyChildren();
    Start();
}
