#pragma once
// The puzzles gallery's game buttons lay their game's name over their
// picture but never show it: the picture carries the name itself, as the
// sample texts give it, read from the surveyed gallery (each button names
// its game index, "Minigame<N>Btn").

#include <map>
#include <string>
#include <vector>

#include "PictureLooks.h"
#include "ScreenSurvey.h"

namespace ContentMaker {

// Gives the picture of each game button the title of its game.
void AddPuzzleTileTitles(const std::vector<ScreenLayout>& layouts, std::map<std::string, PictureCut>& cuts);

}  // namespace ContentMaker
