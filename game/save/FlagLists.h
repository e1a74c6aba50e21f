#pragma once
// The kinds of a player's flag lists (CPlayerProfile::FlagLists): each
// list holds names, and CProfileManager::TestFlag finds, and may remove, a
// name in one.

#include <cstdint>

namespace FlagList {

// One-time start markers of a new player: "IntroScreen" and "FirstPlay"
// (the main menu takes "FirstPlay" to run the first-play sequence).
inline constexpr int32_t StartMarkers = 1;
// Story dialogs already played: a dialog key + "_before" or + "_after".
inline constexpr int32_t SeenStoryDialogs = 5;
// Story dialog keys waiting to be played on the mansion's main screen.
inline constexpr int32_t WaitingStoryDialogs = 6;
// Names of the story characters already met in a dialog.
inline constexpr int32_t MetCharacters = 7;
// The upgrade item the last found catalog opened, until the main screen
// has shown its unlock.
inline constexpr int32_t UnlockedUpgradeItem = 8;

}  // namespace FlagList
