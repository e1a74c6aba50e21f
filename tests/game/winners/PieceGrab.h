#pragma once
// Where a player takes hold of one piece among others that overlap it:
// pieces that are offered the mouse earlier would be picked up instead
// wherever they are hit, so the grab point must lie on the piece alone.

#include <optional>
#include <vector>

#include "core/tree/Component.h"
#include "core/tree/Holder.h"
#include "core/tree/Rect.h"
#include "core/tree/Vector2.h"
#include "minigames/MiniGameCoreBase.h"

namespace MiniGameWins {

// A window point within `area` where `piece` is hit and none of `before`
// is, the one nearest the piece's middle; none when no such point shows.
std::optional<Core::Vector2> GrabPoint(const Core::THolder<Core::CComponent>& piece,
                                       const std::vector<Core::THolder<Core::CComponent>>& before, const Core::Rect& area);

// The core's play rectangle in window pixels: what the frame shows of its game.
Core::Rect PlayWindow(const CMiniGameCoreBase& core);

}  // namespace MiniGameWins
