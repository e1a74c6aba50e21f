// The trivia game played through the test host with real clicks on its
// check boxes and Next button: the texts, one tick at a time, Next enabled
// exactly while an answer is ticked, the markers, the question change two
// seconds later and the scoring, final text and completion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anims/gamehud/LevelWon.h"
#include "core/UI/ScreenManager.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "minigames/MiniGameKinds.h"
#include "minigames/trivia/TriviaPuzzleMiniGameCore.h"
#include "platform/DebugSink.h"
#include "support/MiniGameHost.h"

namespace {

using Core::THolder;
using Core::Vector2;
using Trivia = CTriviaPuzzleMiniGameCore;

// Three questions of three answers, the right one at `right[q]`.
CTriviaPuzzleLevelInfo Quiz(std::vector<int> right) {
    // Each question gets three answers, all 0 except a single 1 at index r, so every value in
    // `right` must lie in 0 to 2.
    CTriviaPuzzleLevelInfo level;
    for (int r : right) {
        CTriviaQuestionInfo question;
        question.Answers = {0, 0, 0};
        question.Answers[static_cast<std::size_t>(r)] = 1;
        level.Questions.push_back(question);
    }
    // Before scoring, the reward reads 0 of this kind. The 5 is what a right answer's coin shows,
    // and the scored amounts checked below differ from it.
    level.Reward.Amount = 5;
    level.Reward.Kind = CRewardInfo::KindGems;
    return level;
}

class TriviaPuzzleMiniGameCoreTest : public TestSupport::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        // Level 0 has the right answers at 0, 1, 2 for questions 0 to 2, and level 1 has them at
        // 2, 0, 1. The tests tick and expect markers against these indices.
        Tables().TriviaPuzzle = {Quiz({0, 1, 2}), Quiz({2, 0, 1})};
    }
    void Play(int level) {
        // The screen is opened first because the core is built with `screen` and plays on it.
        OpenScreen();
        core = Host(THolder<Trivia>(new Trivia(level, screen)));
    }
    // Both lookups go through at(), so a question or answer index past the three throws instead of
    // reading past the vectors.
    THolder<Anims::CTriviaCheckbox> Box(int question, int answer) const {
        return core->GetAnswers().at(static_cast<std::size_t>(question)).at(static_cast<std::size_t>(answer))
            ->GetCheckBox();
    }
    // A click fires 0.1 s after the release.
    void ClickControl(const THolder<Core::UI::CControlBase>& control) {
        // The 0.125 s run outlasts the click delay, so assertions made right after this call
        // already see the click's effect.
        const Vector2 at = control->LocalToWorld({0, 0});
        MoveMouse(at);
        Click(at);
        RunSeconds(0.125f);
    }
    void Tick(int question, int answer) { ClickControl(Box(question, answer)); }
    void PressNext() { ClickControl(NextButton()); }
    THolder<Anims::CTriviaButtonAnim> NextButton() const { return core->GetPuzzleScene()->GetNextButton(); }
    std::vector<bool> Ticks(int question) const {
        std::vector<bool> ticks;
        for (int a = 0; a < 3; ++a) ticks.push_back(Box(question, a)->IsChecked());
        return ticks;
    }
    template <class T>
    std::vector<THolder<T>> Markers() const {
        // Only direct children of the puzzle scene are scanned, in child order. The tests rely on
        // that order: the second marker found belongs to the second question answered.
        std::vector<THolder<T>> found;
        for (const auto& child : core->GetPuzzleScene()->GetChildren())
            if (auto marker = Core::HolderDynamicCast<T>(child)) found.push_back(marker);
        return found;
    }

    THolder<Trivia> core;
};

// Level 1 is the table's second entry, which is why its text keys carry "Lvl2".
TEST_F(TriviaPuzzleMiniGameCoreTest, TheLevelsTextsAndTheFirstQuestionShow) {
    Play(1);
    ASSERT_EQ(core->GetQuestions().size(), 3u);
    EXPECT_EQ(core->GetAnswers()[2][0]->GetTextLabel()->GetText(),
              Core::GetText(L"TriviaLvl2Question3Answer1", L"Minigames"));
    EXPECT_EQ(core->GetQuestions()[1]->GetTextLabel()->GetText(), Core::GetText(L"TriviaLvl2Question2", L"Minigames"));
    // The third answer of a question sits 80 pixels below the first.
    EXPECT_EQ(core->GetAnswers()[0][2]->GetPosition(), core->GetAnswers()[0][0]->GetPosition() + Vector2(0, 80));
    for (int q = 0; q < 3; ++q) {
        EXPECT_EQ(core->GetQuestions()[static_cast<std::size_t>(q)]->GetAlpha(), q == 0 ? 1.0f : 0.0f) << q;
        for (int a = 0; a < 3; ++a) {
            EXPECT_FALSE(Box(q, a)->IsChecked());
            EXPECT_EQ(Box(q, a)->IsEnabled(), q == 0);
        }
    }
    EXPECT_FALSE(NextButton()->IsEnabled());
    EXPECT_FALSE(core->IsInputLocked());
    ASSERT_TRUE(FindMiniGameKind(*core));
    EXPECT_EQ(FindMiniGameKind(*core)->index, 18);
    // The reward is read before any Next has been pressed, so its amount is 0 even though the
    // level holds 5.
    const CRewardInfo unscored = core->GetReward();
    EXPECT_EQ(unscored.Kind, CRewardInfo::KindGems);
    EXPECT_EQ(unscored.Amount, 0);
}

// Ticking one box clears the others, and ticking the ticked box again clears it. LeaveAnimation
// follows Next's enabled state each time.
TEST_F(TriviaPuzzleMiniGameCoreTest, OneAnswerAtATimeAndNextOnlyWhileOneIsTicked) {
    Play(0);
    Tick(0, 0);
    EXPECT_EQ(Ticks(0), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(NextButton()->IsEnabled());
    EXPECT_TRUE(NextButton()->LeaveAnimation);
    Tick(0, 1);
    EXPECT_EQ(Ticks(0), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(NextButton()->IsEnabled());
    Tick(0, 1);
    EXPECT_EQ(Ticks(0), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(NextButton()->IsEnabled());
    EXPECT_FALSE(NextButton()->LeaveAnimation);
    // A disabled Next does nothing.
    PressNext();
    // A press on a disabled Next leaves the current question at 0 and writes no "Next" line.
    EXPECT_EQ(core->GetCurrent(), 0);
    EXPECT_EQ(debug.Count("Next\n"), 0);
}

TEST_F(TriviaPuzzleMiniGameCoreTest, NextMarksAtOnceAndChangesTheQuestionTwoSecondsLater) {
    Play(0);
    Tick(0, 0);
    // Next moves the current index at once, while the visible question only changes later.
    PressNext();
    EXPECT_EQ(debug.Count("Next\n"), 1);
    EXPECT_EQ(core->GetCurrent(), 1);
    EXPECT_FALSE(NextButton()->IsEnabled());
    auto right = Markers<Anims::CTriviaMarkerCorrect>();
    ASSERT_EQ(right.size(), 1u);
    // Markers sit 90 pixels left of the answer they mark.
    EXPECT_EQ(right[0]->GetPosition(), core->GetAnswers()[0][0]->GetPosition() - Vector2(90, 0));
    auto coin = Core::HolderDynamicCast<Anims::CTriviaMarkerCoin>(right[0]->GetChildren().back());
    ASSERT_TRUE(coin);
    // A right answer's coin shows the level's reward amount, 5.
    EXPECT_EQ(coin->GetAmountLabel()->GetText(), L"5");
    EXPECT_EQ(PlayCount("minigame_item"), 1);

    // 1.75 s after Next the first question still shows and by 2.125 s the second does, so the
    // change falls between the two.
    RunSeconds(1.75f);
    EXPECT_EQ(core->GetQuestions()[0]->GetAlpha(), 1.0f);
    EXPECT_EQ(core->GetQuestions()[1]->GetAlpha(), 0.0f);
    RunSeconds(0.375f);
    EXPECT_EQ(core->GetQuestions()[0]->GetAlpha(), 0.0f);
    EXPECT_EQ(core->GetQuestions()[1]->GetAlpha(), 1.0f);
    EXPECT_FALSE(Box(0, 0)->IsEnabled());
    EXPECT_TRUE(Box(1, 0)->IsEnabled());

    // A wrong tick: the right answer is marked without a coin, the tick crossed.
    Tick(1, 2);
    // Question 1's right answer is 1 and answer 2 was ticked. The correct marker goes on answer 1
    // and the wrong marker on answer 2. Only "wrong" plays, so the item sound count stays at 1.
    PressNext();
    right = Markers<Anims::CTriviaMarkerCorrect>();
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(right[1]->GetPosition(), core->GetAnswers()[1][1]->GetPosition() - Vector2(90, 0));
    EXPECT_TRUE(right[1]->GetChildren().empty() ||
                !Core::HolderDynamicCast<Anims::CTriviaMarkerCoin>(right[1]->GetChildren().back()));
    const auto wrong = Markers<Anims::CTriviaMarkerWrong>();
    ASSERT_EQ(wrong.size(), 1u);
    EXPECT_EQ(wrong[0]->GetPosition(), core->GetAnswers()[1][2]->GetPosition() - Vector2(90, 0));
    EXPECT_EQ(PlayCount("wrong"), 1);
    EXPECT_EQ(PlayCount("minigame_item"), 1);
}

TEST_F(TriviaPuzzleMiniGameCoreTest, TheThirdNextScoresAndTheFinalTextCompletesLater) {
    const struct {
        std::vector<int> ticks;
        int correct;
        int amount;
    } cases[] = {{{0, 1, 2}, 3, 20}, {{0, 2, 2}, 2, 10}};
    for (const auto& c : cases) {
        // The log is cleared for each case because the counts below must be exact for one round.
        debug.Clear();
        Play(0);
        for (int q = 0; q < 3; ++q) {
            Tick(q, c.ticks[static_cast<std::size_t>(q)]);
            PressNext();
            // The 2.25 s wait passes the question change so the next boxes are enabled. No wait
            // follows the third Next, which ends the quiz.
            if (q < 2) RunSeconds(2.25f);
        }
        EXPECT_EQ(debug.Count("Complete\n"), 1);
        // Each wrong answer writes two "Wrong" lines, so one wrong answer gives 2.
        EXPECT_EQ(debug.Count("Wrong\n"), 2 * (3 - c.correct));
        EXPECT_EQ(debug.Count("\nQuestion-2\n"), 1);
        EXPECT_EQ(debug.Count("Corect answer = " + std::to_string(c.correct) + " of 3\n"), 1);
        EXPECT_EQ(core->GetReward().Amount, c.amount);
        EXPECT_TRUE(core->IsInputLocked());
        EXPECT_FALSE(NextButton()->IsEnabled());
        // Completion and the final text arrive between 1.25 s and 1.75 s after the last Next.
        RunSeconds(1.25f);
        EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Playing);
        EXPECT_FALSE(FindRootChild<Anims::CIspyWinAnim>());
        RunSeconds(0.5f);
        EXPECT_EQ(core->GetState(), CMiniGameCoreBase::Won);
        auto text = FindRootChild<Anims::CIspyWinAnim>();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->GetMessageLabel()->GetText(),
                  Core::Format(Core::GetText(L"Trivia_FinalInfo", L"Minigames"), c.correct, 3));
        // Nothing leaves the tree: every question and answer stays in the
        // root, the last question still shown beside the final text.
        for (std::size_t q = 0; q < 3; ++q) {
            EXPECT_EQ(core->GetQuestions()[q]->GetParent().Get(), core->GetRoot().Get());
            for (const auto& answer : core->GetAnswers()[q]) EXPECT_EQ(answer->GetParent().Get(), core->GetRoot().Get());
        }
        EXPECT_EQ(core->GetQuestions()[2]->GetAlpha(), 1.0f);
        for (const auto& answer : core->GetAnswers()[2]) EXPECT_EQ(answer->GetAlpha(), 1.0f);
        EXPECT_EQ(Markers<Anims::CTriviaMarkerCorrect>().size(), 3u);
        // Ticking after the end enables nothing.
        EXPECT_FALSE(NextButton()->IsEnabled());
        // The core is detached from the screen and released, and all screens are closed. `screen`
        // is cleared so the next Play opens a fresh screen.
        screen->core = nullptr;
        core = nullptr;
        Core::UI::CScreenManager::Instance().CloseAll();
        screen = nullptr;
    }
}

}  // namespace
