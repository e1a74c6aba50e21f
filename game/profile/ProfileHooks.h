#pragma once
// What the profile store asks of game parts that are set up around it: the
// trophies, the quests data and the game's cursor picture. The shell (or
// the part itself) fills these once at start-up; an empty hook is skipped.

#include <cstdint>
#include <functional>

#include "core/tree/Component.h"
#include "core/tree/Holder.h"

class CPlayerProfile;

struct CProfileHooks {
    // Trophy progress (the numbers of game/trophies/TrophyNumbers.h): an
    // amount added to a trophy's counter, or one step.
    std::function<void(uint32_t trophy, float amount)> AddTrophyProgress;
    std::function<void(uint32_t trophy)> IncrementTrophy;
    // The quests of a new player, and the quest table read at load.
    std::function<void(CPlayerProfile& player)> InitPlayerQuests;
    std::function<void()> LoadQuestsFile;
    // A new picture of the game's own mouse cursor.
    std::function<Core::THolder<Core::CComponent>()> MakeCursor;
};
