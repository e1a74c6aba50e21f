#include <optional>
#include <vector>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "minigames/piano/PianoMemoryMiniGameCore.h"

namespace MiniGameWins {

namespace {

// A point of the key where a press plays that key and no other (the black
// keys lie over the white ones).
std::optional<Core::Vector2> PointOnKey(const Core::THolder<CPianoMemoryMiniGameCore>& piano,
                                        const Core::THolder<Core::CComponent>& key, int32_t index) {
    return PlayDriver::PointWhere(key->GetBounds(), [&](Core::Vector2 p) { return piano->GetKeyAtPos(p) == index; });
}

}  // namespace

// Tries the keys from left to right and watches the candles: a key that
// lights one more is kept; one that puts them out is left, and the kept keys
// are played again to light their candles anew.
bool WinPiano(PlayDriver& play, const Core_& core) {
    const auto piano = Core::HolderDynamicCast<CPianoMemoryMiniGameCore>(core);
    if (!piano) return false;
    std::vector<std::pair<int32_t, Core::Vector2>> keys;  // index, where to press it, left to right by note
    for (std::size_t j = 0; j < piano->GetWhiteKeys().size(); ++j)
        if (auto p = PointOnKey(piano, piano->GetWhiteKeys()[j], static_cast<int32_t>(j))) keys.emplace_back(j, *p);
    for (std::size_t i = 0; i < piano->GetBlackKeys().size(); ++i) {
        const int32_t index = CPianoMemoryMiniGameCore::kFirstBlackKey + static_cast<int32_t>(i);
        if (auto p = PointOnKey(piano, piano->GetBlackKeys()[i], index)) keys.emplace_back(index, *p);
    }
    std::vector<Core::Vector2> lighting;
    for (const auto& [index, point] : keys) {
        if (piano->GetState() != CMiniGameCoreBase::Playing) break;
        const int32_t lit = piano->GetLitCount();
        play.Click(point);
        if (piano->GetLitCount() > lit) {
            lighting.push_back(point);
        } else if (piano->GetLitCount() == 0) {
            for (const Core::Vector2& again : lighting) play.Click(again);
        }
    }
    play.Until([&] { return piano->GetActions().empty(); }, 5);
    return true;
}

}  // namespace MiniGameWins
