/*
 * Runs a timed trivia quiz. The constructor builds every question with its answers hidden and
 * disabled, and Start shows the first one. From then on the check-box and Next handlers drive
 * play. OnAnswerChecked keeps at most one tick per question, and UpdateNextButton keeps Next in
 * step with whether a tick is set. OnNextQuestion marks the current question with ShowMarkers. It
 * then either queues the swap to the next question or, on the last one, scores every question
 * against the level's solution and queues OnComplete.
 */
#include "minigames/trivia/TriviaPuzzleMiniGameCore.h"

#include "anims/gamehud/LevelWon.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "game/data/GameData.h"
#include "platform/DebugSink.h"

namespace {

// Only this many questions are stepped through, but scoring walks every question the level holds.
constexpr int32_t kQuestionsToPlay = 3;
constexpr float kQuestionWrap = 550;
constexpr float kAnswerWrap = 300;
// Vertical gap between answers: with the answers place at y 100, the third answer stands at 180.
constexpr float kAnswerStep = 40;
// ShowMarkers subtracts this, so each marker stands 90 pixels left of its answer.
const Core::Vector2 kMarkerOffset(90, 0);
constexpr float kQuestionChangeSeconds = 2.0f;
constexpr float kFinalTextSeconds = 1.5f;
// The final text grows about its middle to some 50 pixels high: it stands
// in the gap between the question's line and the first answer, so it lies
// over neither while the last question stays on show.
const Core::Vector2 kFinalTextPlace(0, -166);
// The button's hover-out flag follows its enabling a moment later.
constexpr float kHoverOutDelay = 0.01f;

// Every quiz text is looked up in the Minigames text table.
std::wstring MiniGameText(const std::wstring& id) { return Core::GetText(id, L"Minigames"); }

}  // namespace

CTriviaPuzzleMiniGameCore::CTriviaPuzzleMiniGameCore(int32_t level, Control screen)
    : CMiniGameCoreBase(level), m_screen(screen.Get()) {
    const CTriviaPuzzleLevelInfo* info = GetLevelInfo();
    // Without a level record nothing is built and m_puzzle stays null, which the destructor
    // checks.
    if (!info) return;
    m_puzzle = Anims::CTriviaPuzzleAnim::Create();
    GetRoot()->AddChild(m_puzzle);
    Core::THolder<Anims::CTriviaButtonAnim> next = m_puzzle->GetNextButton();
    // The Next button joins the screen's controls only when a screen was given, but the handler is
    // attached either way.
    if (m_screen) m_screen->AddControl(next);
    next->GetClickEvent().Add(Core::MakeDelegate(this, &CTriviaPuzzleMiniGameCore::OnNextQuestion));
    BuildQuestions(*info);
}

CTriviaPuzzleMiniGameCore::~CTriviaPuzzleMiniGameCore() {
    // The screen and its controls may outlive the core.
    if (m_puzzle)
        m_puzzle->GetNextButton()->GetClickEvent().Remove(
            Core::MakeDelegate(this, &CTriviaPuzzleMiniGameCore::OnNextQuestion));
    // Removes the OnAnswerChecked handler that BuildQuestions added to each box. With no level,
    // m_answers is empty and the loop does nothing.
    for (const Answers& answers : m_answers)
        for (const auto& answer : answers)
            answer->GetCheckBox()->GetClickEvent().Remove(
                Core::MakeDelegate(this, &CTriviaPuzzleMiniGameCore::OnAnswerChecked));
}

const CTriviaPuzzleLevelInfo* CTriviaPuzzleMiniGameCore::GetLevelInfo() {
    return FindLevelRecord(CGameData::Instance().MiniGameTables.TriviaPuzzle, "Trivia");
}

void CTriviaPuzzleMiniGameCore::BuildQuestions(const CTriviaPuzzleLevelInfo& level) {
    // Text ids count from 1: level index 0 with question index 1 reads TriviaLvl1Question2.
    const int32_t levelNumber = GetLevel() + 1;
    for (std::size_t q = 0; q < level.Questions.size(); ++q) {
        const int32_t questionNumber = static_cast<int32_t>(q) + 1;
        Core::THolder<Anims::CTriviaQuestion> question = Anims::CTriviaQuestion::Create();
        question->GetTextLabel()->SetWrapWidth(kQuestionWrap);
        question->GetTextLabel()->SetText(
            MiniGameText(Core::Format(std::wstring(L"TriviaLvl{0}Question{1}"), levelNumber, questionNumber)));
        question->SetPosition(m_puzzle->GetQuestionPlace()->GetPosition());
        m_questions.push_back(question);
        GetRoot()->AddChild(question);

        // Each question's answers start again at the answers place, so all questions share one
        // column.
        Core::Vector2 origin = m_puzzle->GetAnswersPlace()->GetPosition();
        Answers answers;
        for (std::size_t a = 0; a < level.Questions[q].Answers.size(); ++a) {
            Core::THolder<Anims::CTriviaAnswer> answer = Anims::CTriviaAnswer::Create();
            answer->SetPosition(origin);
            Core::THolder<Anims::CTriviaCheckbox> box = answer->GetCheckBox();
            box->SetChecked(false);
            answer->GetTextLabel()->SetWrapWidth(kAnswerWrap);
            answer->GetTextLabel()->SetText(MiniGameText(Core::Format(std::wstring(L"TriviaLvl{0}Question{1}Answer{2}"),
                                                                      levelNumber, questionNumber,
                                                                      static_cast<int32_t>(a) + 1)));
            GetRoot()->AddChild(answer);
            if (m_screen) m_screen->AddControl(box);
            box->SetEnabled(false);
            // Answers start invisible with their boxes disabled; SetQuestionShown turns both on
            // together for the current question only.
            answer->SetAlpha(0);
            box->GetClickEvent().Add(Core::MakeDelegate(this, &CTriviaPuzzleMiniGameCore::OnAnswerChecked));
            origin.y += kAnswerStep;
            answers.push_back(answer);
        }
        m_answers.push_back(answers);
        // Every question starts hidden, and Start shows index 0.
        question->SetAlpha(0);
    }
}

void CTriviaPuzzleMiniGameCore::Start() {
    const CTriviaPuzzleLevelInfo* level = GetLevelInfo();
    if (!level) return;
    m_current = 0;
    m_questionsToPlay = kQuestionsToPlay;
    m_reward = CRewardInfo{};
    // Only the kind comes from the level here; the amount stays zero until scoring.
    m_reward.Kind = level->Reward.Kind;
    ShowQuestion(m_current);
    UpdateNextButton();
    CMiniGameCoreBase::Start();
}

void CTriviaPuzzleMiniGameCore::ShowQuestion(int index) { SetQuestionShown(index, true); }

void CTriviaPuzzleMiniGameCore::HideQuestion(int index) { SetQuestionShown(index, false); }

void CTriviaPuzzleMiniGameCore::SetQuestionShown(int index, bool shown) {
    const std::size_t i = static_cast<std::size_t>(index);
    // `at` throws on an index past the built questions instead of reading past the end.
    m_questions.at(i)->SetAlpha(shown ? 1.0f : 0.0f);
    for (const auto& answer : m_answers.at(i)) {
        answer->SetAlpha(shown ? 1.0f : 0.0f);
        answer->GetCheckBox()->SetEnabled(shown);
    }
}

void CTriviaPuzzleMiniGameCore::OnAnswerChecked(Control sender, const Core::Vector2&, Core::Input::Key) {
    // The box has toggled itself already: the others of the question go off.
    for (const auto& answer : m_answers.at(static_cast<std::size_t>(m_current))) {
        Core::THolder<Anims::CTriviaCheckbox> box = answer->GetCheckBox();
        // The sender is found by comparing raw pointers, and every other box of the current
        // question is unticked, so at most one stays ticked. If the sender itself was just
        // unticked, none remain.
        if (box.Get() != sender.Get()) box->SetChecked(false);
    }
    UpdateNextButton();
}

void CTriviaPuzzleMiniGameCore::UpdateNextButton() {
    Core::THolder<Anims::CTriviaButtonAnim> next = m_puzzle->GetNextButton();
    // Once scoring has run, Next stays disabled for good.
    if (m_finished) {
        next->SetEnabled(false);
        return;
    }
    bool anyTicked = false;
    for (const auto& answer : m_answers.at(static_cast<std::size_t>(m_current))) {
        if (!answer->GetCheckBox()->IsChecked()) continue;
        anyTicked = true;
        break;
    }
    // When the button already matches, nothing changes and no hover-out step is started.
    if (anyTicked == next->IsEnabled()) return;
    next->SetEnabled(anyTicked);
    RunAction(Core::CWaitAction::Create(kHoverOutDelay))
        ->AddNext(Core::CreateExecuteAction<bool>(
            Core::MakeDelegate(this, &CTriviaPuzzleMiniGameCore::SetNextButtonHoverOut), anyTicked));
}

void CTriviaPuzzleMiniGameCore::SetNextButtonHoverOut(bool hoverOut) {
    m_puzzle->GetNextButton()->LeaveAnimation = hoverOut;
}

void CTriviaPuzzleMiniGameCore::OnNextQuestion(Control, const Core::Vector2&, Core::Input::Key) {
    ShowMarkers();
    // With three questions to play, indexes 0 and 1 advance and index 2 goes to scoring.
    if (m_current < m_questionsToPlay - 1) {
        Platform::DebugOutput("Next\n");
        const int32_t old = m_current;
        // m_current moves at once, while the queued steps get the old and new indexes as values:
        // the old question hides and the new one shows after two seconds.
        ++m_current;
        QueueAction(Core::CWaitAction::Create(kQuestionChangeSeconds))
            ->AddNext(Core::CreateExecuteAction<int>(Core::MakeDelegate(this, &CTriviaPuzzleMiniGameCore::HideQuestion),
                                                     old))
            ->AddNext(Core::CreateExecuteAction<int>(Core::MakeDelegate(this, &CTriviaPuzzleMiniGameCore::ShowQuestion),
                                                     m_current));
    } else if (GetState() != Won) {
        Platform::DebugOutput("Complete\n");
        // From here input is locked, and the Won check keeps a later press from scoring again.
        SetInputLock(true);
        // This is dereferenced without a check because the handler is attached only after the
        // constructor found a level record.
        const CTriviaPuzzleLevelInfo& level = *GetLevelInfo();
        m_correct = 0;
        for (std::size_t q = 0; q < level.Questions.size(); ++q) {
            Platform::DebugOutput(Core::Format(std::string("\nQuestion-{0}\n"), static_cast<int32_t>(q)));
            bool right = true;
            const std::vector<int32_t>& solution = level.Questions[q].Answers;
            for (std::size_t a = 0; a < solution.size(); ++a) {
                // A question is right only when every answer's tick equals the solution's 0 or 1,
                // so leaving a right answer unticked also fails it.
                const int32_t ticked = m_answers[q][a]->GetCheckBox()->IsChecked() ? 1 : 0;
                if (ticked == solution[a]) continue;
                right = false;
                Platform::DebugOutput("Wrong\n");
            }
            if (right) ++m_correct;
        }
        const int32_t questions = static_cast<int32_t>(level.Questions.size());
        // Each right question earns the level amount, and all of them right adds one more: with
        // amount 10, 3 of 3 right pays 40 and 2 of 3 pays 20.
        m_reward.Amount = m_correct * level.Reward.Amount;
        Platform::DebugOutput(Core::Format(std::string("Corect answer = {0} of {1}\n"), m_correct, questions));
        if (m_correct == questions) m_reward.Amount += level.Reward.Amount;
        // The final text follows 1.5 s later, with the last question's markers still on show.
        QueueAction(Core::CWaitAction::Create(kFinalTextSeconds))
            ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CTriviaPuzzleMiniGameCore::OnComplete)));
        // Set before the UpdateNextButton call below, which then disables Next.
        m_finished = true;
    }
    UpdateNextButton();
}

void CTriviaPuzzleMiniGameCore::ShowMarkers() {
    // Marks only the current question. Each right answer gets a correct marker, with a coin
    // showing the level amount if it was ticked. A ticked wrong answer gets a cross, and an
    // unticked wrong one gets nothing.
    const CTriviaPuzzleLevelInfo& level = *GetLevelInfo();
    const std::size_t current = static_cast<std::size_t>(m_current);
    const Answers& answers = m_answers.at(current);
    for (std::size_t a = 0; a < answers.size(); ++a) {
        const bool ticked = answers[a]->GetCheckBox()->IsChecked();
        const Core::Vector2 at = answers[a]->GetPosition() - kMarkerOffset;
        if (level.Questions[current].Answers[a] == 1) {
            Core::THolder<Anims::CTriviaMarkerCorrect> marker = Anims::CTriviaMarkerCorrect::Create();
            marker->SetPosition(at);
            if (ticked) {
                Core::PlaySound("minigame_item", false, 0);
                Core::THolder<Anims::CTriviaMarkerCoin> coin = Anims::CTriviaMarkerCoin::Create();
                coin->GetAmountLabel()->SetText(Core::Format(std::wstring(L"{0}"), level.Reward.Amount));
                marker->AddChild(coin);
            }
            // Markers go into the puzzle scene and are never removed here, so they stay for the
            // rest of the game.
            m_puzzle->AddChild(marker);
        } else if (ticked) {
            Core::PlaySound("wrong", false, 0);
            Core::THolder<Anims::CTriviaMarkerWrong> marker = Anims::CTriviaMarkerWrong::Create();
            marker->SetPosition(at);
            m_puzzle->AddChild(marker);
        }
    }
}

void CTriviaPuzzleMiniGameCore::OnComplete() {
    Core::THolder<Anims::CIspyWinAnim> win = Anims::CIspyWinAnim::Create();
    // Counts all built questions, which is the level's full count and not the number played.
    const int32_t questions = static_cast<int32_t>(m_questions.size());
    const std::wstring text = Core::Format(MiniGameText(L"Trivia_FinalInfo"), m_correct, questions);
    win->GetCaptionLabel()->SetText(text);
    // The caption and the message get the same text.
    win->GetMessageLabel()->SetText(text);
    win->SetPosition(kFinalTextPlace);
    GetRoot()->AddChild(win);
    SetState(Won);
}
