#pragma once
// Sample levels of the two-match and treasure-dig games, eight each: more
// orders to complete, and larger boards with more jellyfish, from level to
// level. Every board keeps its cells clear of the tool icons. The eight
// trivia levels ask three questions of three answers, one of them right.

#include <string>
#include <vector>

#include "game/data/minigames/MiniGameTables.h"

namespace ContentMaker {

std::vector<CTwoMachLevelInfo> TwoMachLevels();
std::vector<CTreasureDigLevelInfo> TreasureDigLevels();
std::vector<CTriviaPuzzleLevelInfo> TriviaLevels();

// One trivia question as the player reads it, and which answer is right.
struct TriviaQuestionText {
    std::string question;
    std::vector<std::string> answers;
    int right = 0;
};
// The questions of each trivia level: the levels' solutions and their texts.
const std::vector<std::vector<TriviaQuestionText>>& TriviaQuizzes();

}  // namespace ContentMaker
