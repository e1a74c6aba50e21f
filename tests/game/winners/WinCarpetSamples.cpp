#include <map>

#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "minigames/carpet/CarpetSamplesMiniGameCore.h"

namespace MiniGameWins {

// Reads the board as a player does: the pattern of every sample on it.
// Clicks, one at a time, a sample whose pattern no other sample shows.
bool WinCarpetSamples(PlayDriver& play, const Core_& core) {
    const auto carpet = Core::HolderDynamicCast<CCarpetSamplesMiniGameCore>(core);
    if (!carpet) return false;
    // A sample taken off the board has given up its picture.
    const auto onBoard = [](const CCarpetSamplesMiniGameCore::Sample& sample) {
        return sample->GetScene() && !sample->GetScene()->GetChildren().empty();
    };
    for (int round = 0; round < 64 && carpet->GetState() == CMiniGameCoreBase::Playing; ++round) {
        std::map<int32_t, int> shown;
        for (const auto& sample : carpet->GetSamples())
            if (onBoard(sample)) ++shown[sample->GetPattern()];
        CCarpetSamplesMiniGameCore::Sample single;
        for (const auto& sample : carpet->GetSamples())
            if (!single && onBoard(sample) && shown[sample->GetPattern()] == 1) single = sample;
        if (!single) break;
        const auto point = PlayDriver::PointOn(Core::THolder<Core::CComponent>(single->GetScene()));
        if (!point) break;
        play.Click(*point);
        play.Until([&] { return !onBoard(single); }, 2);
    }
    play.Until([&] { return carpet->GetState() == CMiniGameCoreBase::Won; }, 5);
    return true;
}

}  // namespace MiniGameWins
