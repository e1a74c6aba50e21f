#include <cmath>
#include <functional>
#include <vector>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "minigames/light/LightPuzzleMiniGameCore.h"

namespace MiniGameWins {

namespace {

using Mirror = CLightPuzzleMiniGameCore::Mirror;

// The mirrors the light meets, in the order it meets them: each sparkle
// lies on the line of the mirror it shows.
std::vector<Mirror> MirrorsOnTheWay(const CLightPuzzleMiniGameCore& light) {
    std::vector<Mirror> met;
    for (const auto& blink : light.GetBlinks()) {
        Mirror nearest;
        float best = 0;
        for (const Mirror& mirror : light.GetMirrors()) {
            const float d = Core::Vector2::Distance(mirror->GetPicture()->GetPosition(), blink->GetPosition());
            if (!nearest || d < best) {
                nearest = mirror;
                best = d;
            }
        }
        if (nearest) met.push_back(nearest);
    }
    return met;
}

}  // namespace

// Follows the light as a player would: the first mirror on its way is
// turned a quarter at a time, and for each turn the rest of the way is
// tried the same, mirror by mirror, until the light reaches the gem; a way
// that leads nowhere has its mirror turned back round.
bool WinLight(PlayDriver& play, const Core_& core) {
    const auto light = Core::HolderDynamicCast<CLightPuzzleMiniGameCore>(core);
    if (!light) return false;
    const auto won = [&] { return light->GetState() != CMiniGameCoreBase::Playing; };
    auto turn = [&](const Mirror& mirror) {
        const auto point = PlayDriver::PointOn(Core::THolder<Core::CComponent>(mirror->GetPicture()));
        if (point) play.Click(*point);
    };
    std::function<bool(std::size_t)> search = [&](std::size_t depth) {
        if (won()) return true;
        const std::vector<Mirror> way = MirrorsOnTheWay(*light);
        if (depth >= way.size() || depth > light->GetMirrors().size()) return false;
        const Mirror mirror = way[depth];
        for (int quarter = 0; quarter < 4; ++quarter) {
            if (quarter > 0) turn(mirror);
            if (search(depth + 1)) return true;
        }
        turn(mirror);  // back as it was
        return won();
    };
    search(0);
    play.Seconds(1);
    return true;
}

}  // namespace MiniGameWins
