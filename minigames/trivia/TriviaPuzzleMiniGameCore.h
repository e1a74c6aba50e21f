#pragma once
// The trivia game: three questions shown one at a time,
// each with a column of ticked-or-not answers. One answer at a time may be
// ticked, and Next is enabled only while one is. Next marks the question
// (right answers, a coin for a right tick, a cross for a wrong one); two
// seconds later the next question shows. After the third the game is
// scored, and 1.5 s later the final text comes, between the last question
// and its answers, which stay on show, and the game is complete: it cannot
// be lost, the score only sets the reward.
//
// The mini-game screen owns the core and is the parent control of its
// Next button and check boxes; the core keeps it without a reference and
// takes its handlers off those controls when it goes.

#include <cstdint>
#include <vector>

#include "anims/minigames1/Trivia.h"
#include "core/UI/ControlBase.h"
#include "game/data/minigames/TriviaPuzzleLevelInfo.h"
#include "minigames/MiniGameCoreBase.h"

class CTriviaPuzzleMiniGameCore : public CMiniGameCoreBase {
public:
    using Control = Core::THolder<Core::UI::CControlBase>;
    using Answers = std::vector<Core::THolder<Anims::CTriviaAnswer>>;

    CTriviaPuzzleMiniGameCore(int32_t level, Control screen);
    ~CTriviaPuzzleMiniGameCore() override;

    // Everything happens in the controls' handlers and timed steps.
    void Update(float dt) override { CMiniGameCoreBase::Update(dt); }
    // The quiz goes on as it is.
    void Reset() override {}
    void OnExtraButton() override {}
    void Start() override;
    void OnClick(Core::Vector2) override {}
    // The final text, then state 1.
    void OnComplete() override;
    // The game's own record: the level's kind, the amount the score earned.
    CRewardInfo GetReward() override { return m_reward; }

    virtual void OnNextQuestion(Control sender, const Core::Vector2& position, Core::Input::Key key);
    virtual void OnAnswerChecked(Control sender, const Core::Vector2& position, Core::Input::Key key);

    // Null when the level cannot be played.
    const CTriviaPuzzleLevelInfo* GetLevelInfo();
    void ShowQuestion(int index);
    void HideQuestion(int index);
    void UpdateNextButton();
    void SetNextButtonHoverOut(bool hoverOut);
    void ShowMarkers();

    Core::THolder<Anims::CTriviaPuzzleAnim> GetPuzzleScene() const { return m_puzzle; }
    const std::vector<Core::THolder<Anims::CTriviaQuestion>>& GetQuestions() const { return m_questions; }
    const std::vector<Answers>& GetAnswers() const { return m_answers; }
    int32_t GetCurrent() const { return m_current; }
    int32_t GetCorrect() const { return m_correct; }

private:
    void BuildQuestions(const CTriviaPuzzleLevelInfo& level);
    void SetQuestionShown(int index, bool shown);

    Core::THolder<Anims::CTriviaPuzzleAnim> m_puzzle;
    std::vector<Core::THolder<Anims::CTriviaQuestion>> m_questions;
    std::vector<Answers> m_answers;
    Core::UI::CControlBase* m_screen;
    CRewardInfo m_reward;
    int32_t m_current = 0;
    int32_t m_questionsToPlay = 0;
    int32_t m_correct = 0;
    bool m_finished = false;
};
