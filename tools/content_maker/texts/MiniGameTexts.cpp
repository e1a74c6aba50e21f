// Document "Minigames": the name of every mini-game and the texts of the
// trivia, sudoku and other puzzles.
#include "TextDocuments.h"
#include "levels/MatchDigTriviaLevels.h"
#include "minigames/MiniGameKinds.h"

namespace ContentMaker {

TextDocument MiniGameTexts() {
    TextDocument document{"Minigames", {}};
    for (const CMiniGameKind& game : MiniGameKinds())
        document.entries.push_back({"minigame_" + std::to_string(game.index) + "_name", game.caption});
    const TextEntry puzzleTexts[] = {
        {"Trivia_button", "Check"},
        {"TwoMachPuzzle_Orders", "Orders"},
        {"TwoMachOutOfMoves", "Out of moves!"},
        {"TreasureDigJellyFishShock", "Ouch! A jellyfish!"},
        // Grows to 1.7 times its font over the chalkboard: inside its frame.
        {"Trivia_FinalInfo", "{0} of {1} answers right"},
        {"BusPuzzleStuck", "No more moves: try again"},
        {"CarpetLooseLabel", "No more pairs left"},
        {"CardPuzzleYourScore", "Pts"},
        {"CardPuzzleZarodaRecord", "Zaroda's record: {0}"},
        {"SudokuMainArticleCaptionText", "Daily Sudoku"},
        {"SudokuNoMagicText", "No magic, just logic!"},
    };
    document.entries.insert(document.entries.end(), std::begin(puzzleTexts), std::end(puzzleTexts));
    // The trivia levels' questions and answers.
    int level = 0;
    for (const auto& questions : TriviaQuizzes()) {
        ++level;
        int question = 0;
        for (const TriviaQuestionText& text : questions) {
            const std::string id = "TriviaLvl" + std::to_string(level) + "Question" + std::to_string(++question);
            document.entries.push_back({id, text.question});
            int answer = 0;
            for (const std::string& answerText : text.answers)
                document.entries.push_back({id + "Answer" + std::to_string(++answer), answerText});
        }
    }
    // The newspaper articles beside the eight sudoku levels.
    for (int n = 1; n <= 8; ++n) {
        const std::string id = "SudokuArticle" + std::to_string(n);
        document.entries.push_back({id + "CaptionText", "Mansion News, issue " + std::to_string(n)});
        document.entries.push_back({id + "Text", "Work on the old mansion by the bay goes on, and the neighbours "
                                                 "say the garden has never looked better"});
        document.entries.push_back({id + "FooterText", "Puzzle " + std::to_string(n) + " of 8"});
    }
    return document;
}

}  // namespace ContentMaker
