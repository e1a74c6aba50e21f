/*
 * Plays timed groups of background flip-books. Each Update counts down every added entry and plays
 * any whose countdown ran out. Play computes random start and end points, scale, layer and flight
 * time for each animation. It then chains a removal action after each flight, and that action
 * later takes the animation out of m_running and destroys it. Definitions are looked up by name on
 * each use, so the game data must outlive the player.
 */
#include "game/effects/BackAnimationPlayer.h"

#include <cmath>

#include "core/actions/ExecuteAction.h"
#include "core/paths/DoLineStrategy.h"
#include "core/paths/FlyAction.h"
#include "core/tree/Delegate.h"
#include "game/data/GameData.h"
#include "platform/DebugSink.h"
#include "platform/Random.h"

namespace {

// A random number below |divisor|; a divisor of 0 gives no random part. The
// number is drawn either way, so one bad field does not shift the others.
int RandomBelow(int divisor) {
    int r = Platform::Rand();
    return divisor != 0 ? r % divisor : 0;
}

}  // namespace

Core::THolder<CBackAnimationPlayer> CBackAnimationPlayer::Create() {
    return Core::THolder<CBackAnimationPlayer>(new CBackAnimationPlayer());
}

CBackAnimationPlayer::~CBackAnimationPlayer() = default;

void CBackAnimationPlayer::Add(const std::string& name, bool fixedLayer) {
    // The definitions are a map keyed by name. A name that is missing at Add time is never stored.
    const auto& definitions = CGameData::Instance().RainbowFish;
    if (definitions.find(name) == definitions.end()) return;
    // A countdown of 0 makes the first Update play the group at once.
    m_entries.push_back({name, 0, fixedLayer});
}

void CBackAnimationPlayer::Update(const float& dt) {
    const auto& definitions = CGameData::Instance().RainbowFish;
    for (auto& entry : m_entries) {
        entry.countdown -= dt;
        if (entry.countdown > 0) continue;
        auto it = definitions.find(entry.name);
        // An entry whose definition has since gone stays in the list but is skipped.
        if (it == definitions.end()) continue;
        // The countdown is reset to the full interval rather than having the interval added. Any
        // overshoot from the frame is therefore dropped. With an interval of 0 or less, the group
        // plays on every update.
        entry.countdown = it->second.Interval;
        Play(it->second, entry.fixedLayer);
    }
    // The flip-books advance before the worker steps the actions. Removal is itself an action that
    // edits m_running, so it never runs inside this loop.
    for (const auto& animation : m_running) animation->Update(dt);
    Core::CActionWorker::Update(dt);
}

void CBackAnimationPlayer::Play(const CRainbowFishInfo& definition, bool fixedLayer) {
    // Both step counts truncate toward zero. A scale of 0.5 gives 5 steps, so up to 4/12 (about
    // 0.33) is added, for a scale of 0.5 to 0.83. A flight time of 7 gives 3 steps, so the
    // duration is 7, 8 or 9 seconds.
    const int scaleSteps = static_cast<int>(definition.Scale * 10);
    const int flightSteps = static_cast<int>(definition.FlightTime / 2);
    // Reported before the loop, so a bad definition is named once even when Count is large.
    ReportZeroDivisors(definition, scaleSteps, flightSteps);
    const int spreadX = definition.Spread.First;
    const int spreadY = definition.Spread.Second;

    // A Count of 0 or less starts nothing.
    for (int n = 0; n < definition.Count; ++n) {
        Core::Vector2 start, end;
        // Each animation draws six random numbers in a fixed order: start y, start x, end y, end
        // x, scale, then flight. Reordering these lines changes every position a given random
        // sequence produces. With a spread of (100, 50) and a start of (0, 200), start.x falls in
        // 0 to 99 and start.y in 200 to 249.
        start.y = static_cast<float>(RandomBelow(spreadY) + definition.Start.Second);
        start.x = static_cast<float>(RandomBelow(spreadX) + definition.Start.First);
        end.y = static_cast<float>(RandomBelow(spreadY) + definition.End.Second);
        end.x = static_cast<float>(RandomBelow(spreadX) + definition.End.First);

        Core::THolder<CFramedAnimation> animation = CFramedAnimation::Create(definition.Animation);
        // A negative scale mirrors the animation horizontally, never vertically.
        float scale = definition.Scale + static_cast<float>(RandomBelow(scaleSteps)) / 12.0f;
        animation->SetScale(scale, std::fabs(scale));
        animation->SetPosition(start);

        // With fixedLayer, every animation shares one layer. Otherwise each animation is added
        // before the next lookup, so successive animations of the group get successive free
        // layers.
        animation->SetLayer(fixedLayer ? definition.Layer - 1 : FreeLayerFrom(definition.Layer));
        AddChild(animation);
        // The running list keeps the animation reachable for Update and GetRunning until its
        // removal runs.
        m_running.push_back(animation);

        // The removal action carries its own holder of the animation and calls back into this
        // player.
        auto removal = Core::CreateExecuteAction<Core::THolder<CFramedAnimation>>(
            Core::MakeDelegate(this, &CBackAnimationPlayer::RemoveAnimation), animation);
        float duration = definition.FlightTime + static_cast<float>(RandomBelow(flightSteps));
        auto flight = Core::CreateMoveAction(animation, duration, Core::MakeLineStrategy(start, end), false);
        RunAction(flight);
        // The removal is chained after the flight, so the animation is destroyed only once its
        // flight ends.
        flight->AddNext(removal);
    }
}

int CBackAnimationPlayer::FreeLayerFrom(int layer) const {
    // The smallest layer from `layer` on that no child occupies (relative to the player).
    for (bool taken = true; taken;) {
        taken = false;
        for (const auto& child : GetChildren()) {
            if (child->GetLayer() - GetLayer() == layer) {
                ++layer;
                taken = true;
                break;
            }
        }
    }
    return layer;
}

void CBackAnimationPlayer::RemoveAnimation(Core::THolder<CFramedAnimation> animation) {
    // std::list::remove drops every entry equal to this holder.
    m_running.remove(animation);
    if (animation) animation->Destroy();
}

// The divisors are the spreads and the two step counts. A value of 0 there makes RandomBelow
// return no random part.
void CBackAnimationPlayer::ReportZeroDivisors(const CRainbowFishInfo& definition, int scaleSteps, int flightSteps) {
    std::string faults;
    auto note = [&faults](bool zero, const char* what) {
        if (!zero) return;
        if (!faults.empty()) faults += ", ";
        faults += what;
    };
    note(definition.Spread.First == 0, "a spread x of 0");
    note(definition.Spread.Second == 0, "a spread y of 0");
    // Truncation makes scaleSteps 0 for any scale strictly between -0.1 and 0.1. For example, 0.09
    // × 10 gives 0.9, which truncates to 0. The same holds for flight times strictly between -2
    // and 2.
    note(scaleSteps == 0, "a scale below 0.1");
    note(flightSteps == 0, "a flight time below 2 s");
    // The empty check runs first, so a definition without faults is never put in the set. The
    // insert fails for a name already reported, so each name is reported once for the player's
    // lifetime.
    if (faults.empty() || !m_reported.insert(definition.Name).second) return;
    Platform::DebugOutput("Flip-book definition '" + definition.Name + "' has " + faults +
                          "; its animations get no random part there.\n");
}
