/*
 * Looks a flight path up by name in the game data's FlyPaths and turns it into a position strategy
 * between two points, with a straight line as the fallback.
 */
#include "ispy/NamedFlyPath.h"

#include "core/paths/DoLineSplineStrategy.h"
#include "core/paths/DoLineStrategy.h"
#include "game/data/GameData.h"

namespace ISpy {

Core::THolder<Core::DoBaseStrategy<Core::Vector2>> MakeNamedFlyPath(const std::string& name, const Core::Vector2& start,
                                                                     const Core::Vector2& end) {
    // Any name may be passed; an unknown one is not an error.
    const auto& paths = CGameData::Instance().FlyPaths;
    const auto path = paths.find(name);
    // A spline without points would stay at its start.
    if (path == paths.end() || path->second.Points.empty()) return Core::MakeLineStrategy(start, end);
    return Core::MakeLineSplineStrategy(start, end, path->second.Points);
}

}  // namespace ISpy
