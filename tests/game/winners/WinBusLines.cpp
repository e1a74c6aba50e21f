#include <algorithm>
#include <map>
#include <vector>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "minigames/bus/BusPuzzleMiniGameCore.h"

namespace MiniGameWins {

// Reads the figure as a player does: the stops and the lines between them.
// Finds a trip over every line once (from a stop with an odd number of
// lines when there is one) and clicks its stops in turn.
bool WinBusLines(PlayDriver& play, const Core_& core) {
    const auto bus = Core::HolderDynamicCast<CBusPuzzleMiniGameCore>(core);
    if (!bus) return false;
    const auto& points = bus->GetPoints();
    const auto indexOf = [&](const CBusPuzzleMiniGameCore::Point& p) {
        return static_cast<int>(std::find(points.begin(), points.end(), p) - points.begin());
    };
    // Each stop's lines, by line number.
    std::vector<std::vector<std::pair<int, int>>> lines(points.size());  // (other stop, line)
    for (std::size_t i = 0; i < bus->GetLines().size(); ++i) {
        const auto& line = bus->GetLines()[i];
        const int a = indexOf(line->GetEndA()), b = indexOf(line->GetEndB());
        lines[static_cast<std::size_t>(a)].push_back({b, static_cast<int>(i)});
        lines[static_cast<std::size_t>(b)].push_back({a, static_cast<int>(i)});
    }
    int start = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].size() % 2 == 1) start = static_cast<int>(i);
    // Hierholzer: walk on until stuck, then back up, splicing in the loops.
    std::vector<bool> used(bus->GetLines().size(), false);
    std::vector<int> stack{start}, trip;
    while (!stack.empty()) {
        auto& out = lines[static_cast<std::size_t>(stack.back())];
        while (!out.empty() && used[static_cast<std::size_t>(out.back().second)]) out.pop_back();
        if (out.empty()) {
            trip.push_back(stack.back());
            stack.pop_back();
        } else {
            used[static_cast<std::size_t>(out.back().second)] = true;
            stack.push_back(out.back().first);
        }
    }
    for (const int stop : trip) {
        const auto point = PlayDriver::PointOn(Core::THolder<Core::CComponent>(points[static_cast<std::size_t>(stop)]->GetVisual()));
        if (!point || bus->GetState() != CMiniGameCoreBase::Playing) break;
        play.Click(*point);
    }
    play.Until([&] { return bus->GetState() == CMiniGameCoreBase::Won; }, 5);
    return true;
}

}  // namespace MiniGameWins
