#include <optional>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "minigames/difference/DifferenceMiniGameCore.h"

namespace MiniGameWins {

namespace {

using Component = Core::THolder<Core::CComponent>;

// Inside the frame's band, and not under the counter's plate or the divider
// that lie over the pictures.
bool Clear(const Core::THolder<CDifferenceMiniGameCore>& game, Core::Vector2 p) {
    if (p.x < 50 || p.x > 974 || p.y < 50 || p.y > 718) return false;
    if (game->GetCounter()->HitTest(p)) return false;
    const auto& parts = game->GetLevelScene()->GetChildren();
    for (std::size_t k = 2; k < parts.size(); ++k)
        if (parts[k]->HitTest(p)) return false;
    return true;
}

// A clear point where a click finds the difference: on it, else on the same
// spot of the other picture, whose click the game mirrors onto it.
std::optional<Core::Vector2> AimAt(const Core::THolder<CDifferenceMiniGameCore>& game, const Component& difference,
                                   const Component& picture, const Component& other) {
    const Core::Rect bounds = difference->GetBounds();
    if (auto on = PlayDriver::PointWhere(bounds, [&](Core::Vector2 p) { return difference->HitTest(p) && Clear(game, p); }))
        return on;
    const Core::Vector2 across = other->GetParent()->LocalToWorld(other->GetPosition()) -
                                 picture->GetParent()->LocalToWorld(picture->GetPosition());
    auto mirrored = PlayDriver::PointWhere(bounds, [&](Core::Vector2 p) {
        return difference->HitTest(p) && Clear(game, p + across) && other->HitTest(p + across);
    });
    if (mirrored) *mirrored = *mirrored + across;
    return mirrored;
}

}  // namespace

// Clicks each difference the core lists as still to find, where the window
// shows it.
bool WinDifference(PlayDriver& play, const Core_& core) {
    const auto game = Core::HolderDynamicCast<CDifferenceMiniGameCore>(core);
    if (!game || !game->GetLevelScene() || game->GetLevelScene()->GetChildren().size() < 2) return false;
    const auto& pictures = game->GetLevelScene()->GetChildren();
    for (int round = 0; round < 2 * game->GetTotal() && game->GetState() == CMiniGameCoreBase::Playing; ++round) {
        std::optional<Core::Vector2> aim;
        for (std::size_t side = 0; side < 2 && !aim; ++side)
            for (const Component& difference : game->GetDifferences(side))
                if (!aim) aim = AimAt(game, difference, pictures[side], pictures[1 - side]);
        if (!aim) break;
        const int32_t found = game->GetFound();
        play.Click(*aim);
        play.Until([&] { return game->GetFound() > found; }, 2);
    }
    play.Until([&] { return game->GetActions().empty(); }, 5);
    return true;
}

}  // namespace MiniGameWins
