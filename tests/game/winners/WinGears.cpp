#include <algorithm>
#include <vector>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "minigames/gears/Gears2MiniGameCore.h"

namespace MiniGameWins {

namespace {

using Gear = CGears2MiniGameCore::Gear;

Core::Vector2 OnScreen(const Core::THolder<Core::CComponent>& scene) {
    return scene->GetParent() ? scene->GetParent()->LocalToWorld(scene->GetPosition()) : scene->GetPosition();
}

}  // namespace

// Drags a loose gear onto a free pin where its teeth reach a turning gear's
// (the sizes the pictures show tell which gear fits which pin), one at a
// time, until the chain reaches the target.
bool WinGears(PlayDriver& play, const Core_& core) {
    const auto gears = Core::HolderDynamicCast<CGears2MiniGameCore>(core);
    if (!gears) return false;
    const auto playing = [&] { return gears->GetState() == CMiniGameCoreBase::Playing; };
    for (int move = 0; move < 20 && playing(); ++move) {
        const std::vector<Gear>& turning = gears->GetRotatingGears();
        const std::vector<Gear>& targets = gears->GetTargetGears();
        // The driving gear turns from the start and the targets stand on
        // their pin: neither can be picked up.
        auto fixed = [&](const Gear& gear) {
            return (!turning.empty() && gear == turning.front()) ||
                   std::find(targets.begin(), targets.end(), gear) != targets.end();
        };
        Gear chosen;
        Core::Vector2 pinAt;
        for (const auto& pin : gears->GetPins()) {
            const Core::Vector2 at = pin->GetPosition();
            for (const Gear& gear : gears->GetGears()) {
                if (chosen || fixed(gear) || gear->IsTurning()) continue;
                const bool meshes = std::any_of(turning.begin(), turning.end(), [&](const Gear& driver) {
                    const float gap = Core::Vector2::Distance(driver->GetAnimation()->GetPosition(), at) -
                                      (driver->GetRadius() + gear->GetRadius());
                    return gap >= 0 && gap <= CGears2MiniGameCore::kMaxMeshGap;
                });
                // A pin under a fixed or turning gear is not one to fill.
                const bool taken = std::any_of(gears->GetGears().begin(), gears->GetGears().end(), [&](const Gear& other) {
                    return (fixed(other) || other->IsTurning()) &&
                           Core::Vector2::Distance(other->GetAnimation()->GetPosition(), at) < 1;
                });
                if (meshes && !taken) {
                    chosen = gear;
                    pinAt = at;
                }
            }
        }
        if (!chosen) break;
        const Core::THolder<Core::CComponent> scene(chosen->GetAnimation());
        const auto grip = PlayDriver::PointOn(scene);
        if (!grip) break;
        const Core::Vector2 from = OnScreen(scene);
        const Core::Vector2 to = scene->GetParent() ? scene->GetParent()->LocalToWorld(pinAt) : pinAt;
        play.Drag(*grip, *grip + (to - from));
        // It flies onto the pin, then the chain turns.
        play.Until([&] { return chosen->IsTurning() || !playing(); }, 2);
    }
    play.Seconds(1);
    return true;
}

}  // namespace MiniGameWins
