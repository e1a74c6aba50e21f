/*
 * Builds the sample level lists of the two-match, treasure-dig and trivia games, eight each, in
 * the order the tables list them. Each level's gem reward comes from GemReward and rises with the
 * level's size or place. The trivia levels are built from TriviaQuizzes, so a level's answer flags
 * and the texts shown for it stay matched by index.
 */
#include "levels/MatchDigTriviaLevels.h"

#include "levels/GemReward.h"

namespace ContentMaker {

// Rewards grow with integer division: 5 orders give 3 + 5 / 4 = 4 gems, and 12 orders give 3 + 12
// / 4 = 6.
std::vector<CTwoMachLevelInfo> TwoMachLevels() {
    std::vector<CTwoMachLevelInfo> levels;
    // Short: each order thins the board, which runs out of pairs sooner the longer a level goes.
    for (int32_t orders : {5, 6, 7, 8, 9, 10, 11, 12}) levels.push_back({orders, GemReward(3 + orders / 4)});
    return levels;
}

std::vector<CTreasureDigLevelInfo> TreasureDigLevels() {
    const struct {
        int32_t columns, rows, jellyfish;
    } boards[] = {{5, 5, 3}, {5, 6, 4}, {6, 6, 5}, {6, 7, 6}, {7, 7, 7}, {7, 8, 8}, {8, 8, 10}, {8, 8, 12}};
    std::vector<CTreasureDigLevelInfo> levels;
    // The reward follows the jellyfish count: 3 jellyfish give 4 + 3 / 2 = 5 gems, and 12 give 4 +
    // 6 = 10.
    for (const auto& board : boards)
        levels.push_back({{true, board.columns, board.rows}, board.jellyfish, GemReward(4 + board.jellyfish / 2)});
    return levels;
}

// The function-local static is built once, on the first call, so the reference it returns stays
// valid for the whole run.
const std::vector<std::vector<TriviaQuestionText>>& TriviaQuizzes() {
    // Short answers: each stands on one line beside its check box.
    static const std::vector<std::vector<TriviaQuestionText>> quizzes = {
        {{"How many legs does a spider have?", {"Six", "Eight", "Ten"}, 1},
         {"Which colour do blue and yellow make?", {"Green", "Purple", "Orange"}, 0},
         {"What do bees make?", {"Milk", "Silk", "Honey"}, 2}},
        {{"Which is the largest ocean?", {"Atlantic", "Indian", "Pacific"}, 2},
         {"How many days are there in a week?", {"Five", "Seven", "Ten"}, 1},
         {"Which animal has the longest neck?", {"Giraffe", "Hippo", "Zebra"}, 0}},
        {{"What is frozen water called?", {"Steam", "Ice", "Dew"}, 1},
         {"Which planet do we live on?", {"Mars", "Venus", "Earth"}, 2},
         {"Which of these is a musical instrument?", {"Violin", "Ladder", "Kettle"}, 0}},
        {{"How many hours are there in a day?", {"Twelve", "Twenty-four", "Sixty"}, 1},
         {"Which season comes after winter?", {"Spring", "Summer", "Autumn"}, 0},
         {"What does a lighthouse guide?", {"Trains", "Ships", "Planes"}, 1}},
        {{"Which of these lives in the sea?", {"Camel", "Owl", "Octopus"}, 2},
         {"What is the opposite of north?", {"East", "South", "West"}, 1},
         {"Which flower is known for its thorns?", {"Daisy", "Tulip", "Rose"}, 2}},
        {{"Which bird is most often seen by the sea?", {"Seagull", "Woodpecker", "Ostrich"}, 0},
         {"How many sides does a triangle have?", {"Three", "Four", "Five"}, 0},
         {"In which room is food usually cooked?", {"Attic", "Kitchen", "Garage"}, 1}},
        {{"What colour is a ripe lemon?", {"Yellow", "Blue", "Black"}, 0},
         {"Which tool digs a garden bed?", {"Spade", "Spoon", "Comb"}, 0},
         {"What is a young cat called?", {"Puppy", "Kitten", "Calf"}, 1}},
        {{"Which metal does a magnet pull?", {"Gold", "Iron", "Silver"}, 1},
         {"Which of these tells the time?", {"Clock", "Vase", "Lamp"}, 0},
         {"Which shape is perfectly round?", {"Square", "Circle", "Triangle"}, 1}},
    };
    return quizzes;
}

std::vector<CTriviaPuzzleLevelInfo> TriviaLevels() {
    std::vector<CTriviaPuzzleLevelInfo> levels;
    int level = 0;
    for (const std::vector<TriviaQuestionText>& questions : TriviaQuizzes()) {
        CTriviaPuzzleLevelInfo quiz;
        for (const TriviaQuestionText& question : questions) {
            CTriviaQuestionInfo answers;
            // Each answer gets a flag of 0, then the right one is set to 1, so `right` must index
            // into `answers`. For example, {"Six", "Eight", "Ten"} with right 1 gives 0, 1, 0.
            answers.Answers.assign(question.answers.size(), 0);
            answers.Answers[static_cast<std::size_t>(question.right)] = 1;
            quiz.Questions.push_back(answers);
        }
        // The post-increment counts levels from 0, so levels 0 and 1 give 2 gems, levels 2 and 3
        // give 3, and levels 6 and 7 give 5.
        quiz.Reward = GemReward(2 + level++ / 2);
        levels.push_back(quiz);
    }
    return levels;
}

}  // namespace ContentMaker
