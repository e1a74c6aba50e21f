#include "levels/MatchDigTriviaLevels.h"

#include "levels/GemReward.h"

namespace ContentMaker {

std::vector<CTwoMachLevelInfo> TwoMachLevels() {
    std::vector<CTwoMachLevelInfo> levels;
    for (int32_t orders : {5, 6, 8, 10, 12, 14, 16, 20}) levels.push_back({orders, GemReward(3 + orders / 4)});
    return levels;
}

std::vector<CTreasureDigLevelInfo> TreasureDigLevels() {
    const struct {
        int32_t columns, rows, jellyfish;
    } boards[] = {{5, 5, 3}, {5, 6, 4}, {6, 6, 5}, {6, 7, 6}, {7, 7, 7}, {7, 8, 8}, {8, 8, 10}, {8, 8, 12}};
    std::vector<CTreasureDigLevelInfo> levels;
    for (const auto& board : boards)
        levels.push_back({{true, board.columns, board.rows}, board.jellyfish, GemReward(4 + board.jellyfish / 2)});
    return levels;
}

std::vector<CTriviaPuzzleLevelInfo> TriviaLevels() {
    std::vector<CTriviaPuzzleLevelInfo> levels;
    for (int level = 0; level < 8; ++level) {
        CTriviaPuzzleLevelInfo quiz;
        for (int question = 0; question < 3; ++question) {
            CTriviaQuestionInfo answers;
            answers.Answers = {0, 0, 0};
            answers.Answers[static_cast<std::size_t>((level + question) % 3)] = 1;
            quiz.Questions.push_back(answers);
        }
        quiz.Reward = GemReward(2 + level / 2);
        levels.push_back(quiz);
    }
    return levels;
}

}  // namespace ContentMaker
