/*
 * Answers each question as it appears. It waits until the question's first answer has an enabled
 * checkbox at full alpha, ticks the first answer the level marks 1, and waits for the tick and an
 * enabled Next button. It then clicks Next and waits for the following question or the end of
 * play.
 */
#include "../PlayDriver.h"
#include "MiniGameWins.h"
#include "minigames/trivia/TriviaPuzzleMiniGameCore.h"

namespace MiniGameWins {

// Each question as it shows: ticks the answer the level holds right, then
// presses the Next button, and waits for the next question or the end.
bool WinTrivia(PlayDriver& play, const Core_& core) {
    const auto trivia = Core::HolderDynamicCast<CTriviaPuzzleMiniGameCore>(core);
    if (!trivia) return false;
    const CTriviaPuzzleLevelInfo* level = trivia->GetLevelInfo();
    // Without level info there is nothing to answer.
    if (!level) return true;
    const Core::THolder<Anims::CTriviaButtonAnim> next = trivia->GetPuzzleScene()->GetNextButton();
    const auto& answers = trivia->GetAnswers();
    auto shown = [&](std::size_t question) {
        return question < answers.size() && !answers[question].empty() &&
               answers[question].front()->GetCheckBox()->IsEnabled() && answers[question].front()->GetAlpha() == 1;
    };
    for (std::size_t question = 0; question < answers.size() && trivia->GetState() == CMiniGameCoreBase::Playing;
         ++question) {
        // A question that never shows within 5 seconds ends play here.
        if (!play.Until([&] { return shown(question); }, 5)) break;
        const std::vector<int32_t>& solution = level->Questions[question].Answers;
        for (std::size_t answer = 0; answer < solution.size(); ++answer) {
            // Only the first answer marked 1 is ticked; the break skips any later ones.
            if (solution[answer] != 1) continue;
            const Core::THolder<Anims::CTriviaCheckbox> box = answers[question][answer]->GetCheckBox();
            play.ClickOn(Core::THolder<Core::UI::CControlBase>(box));
            play.Until([&] { return box->IsChecked() && next->IsEnabled(); }, 2);
            break;
        }
        play.ClickOn(Core::THolder<Core::UI::CControlBase>(next));
        // Past the last question shown() is false, so only the state change ends the wait.
        play.Until([&] { return shown(question + 1) || trivia->GetState() != CMiniGameCoreBase::Playing; }, 6);
    }
    return true;
}

}  // namespace MiniGameWins
