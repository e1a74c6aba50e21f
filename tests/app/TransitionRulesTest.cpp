/*
 * Tests how Application runs the transition rules kept in CGameData::Transitions: which rules are
 * considered for a trigger, how their condition clauses combine over the current player's
 * variables, what their actions do to those variables, how a rule is dumped for debugging and how
 * long texts are cut. The helpers build clauses and rules whose only action sets numeric variable
 * 100 + id, so Fired can tell afterwards which rules ran. Every test starts from a reset
 * Application and cheat state and from empty game data whose current player is "Ann"; tear-down
 * empties the data and cheats again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/Application.h"
#include "core/io/DataInputStream.h"
#include "core/UI/Button.h"
#include "game/data/GameData.h"
#include "game/debug/CheatClass.h"
#include "game/rules/ExpressionEvaluator.h"
#include "platform/DebugSink.h"
#include "support/AllocationWatch.h"
#include "support/TestSupport.h"

namespace {

CTransitionClause NumberClause(int32_t op, int32_t variable, float value) {
    CTransitionClause clause;
    clause.Operator = op;
    // ValueType 1 makes the clause compare or set the float NumberValue; TextClause uses 0 and
    // TextValue.
    clause.ValueType = 1;
    clause.VariableId = variable;
    clause.NumberValue = value;
    return clause;
}

CTransitionClause TextClause(int32_t op, int32_t variable, const std::string& value) {
    CTransitionClause clause;
    clause.Operator = op;
    clause.ValueType = 0;
    clause.VariableId = variable;
    clause.TextValue = value;
    return clause;
}

// Operator 7 is what the OR test below uses between groups; variable and value are not used there.
CTransitionClause Separator() { return NumberClause(7, 0, 0); }

// An expression clause: numeric variable `variable` is not 0.
CTransitionClause ExpressionClause(int32_t variable) {
    // The rule's condition holds this read as the only child of its root node. Unlike a simple
    // clause, it must not create its variable when evaluation stops before it, which the
    // false-clause test checks.
    CExpressionNode read;
    read.Kind = 2;
    read.ValueType = 1;
    read.Variable = variable;
    CTransitionClause clause;
    clause.Node.Kind = 0;
    clause.Node.Children = {read};
    clause.Operator = 1;  // ignored for expression clauses
    return clause;
}

// A rule that marks numeric variable 100 + id with 1 when it fires.
CTransitionInfo Rule(int32_t id, std::vector<CTransitionClause> conditions = {}) {
    // Trigger, SecondFilter and StateFilter stay at their defaults, and with those the filter test
    // expects the rule to fire for trigger 3. The action uses operator 0, which assigns 1 to
    // variable 100 + id.
    CTransitionInfo rule;
    rule.Enabled = true;
    rule.Number = id;
    rule.Conditions = std::move(conditions);
    rule.Actions = {NumberClause(0, 100 + id, 1)};
    return rule;
}

class TransitionRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears the singleton's rule state, including the current transition that ApplyTransition
        // can keep.
        app.ResetForTests();
        CCheatClass::ResetForTests();
        CGameData::Instance() = CGameData();
        // Player() finds or adds the profile under this same name.
        CGameData::Instance().SaveData.CurrentPlayerName = L"Ann";
    }
    void TearDown() override {
        CGameData::Instance() = CGameData();
        CCheatClass::ResetForTests();
    }

    // FindOrAddPlayer adds the profile on first use, so a test may set variables before any rule
    // runs.
    CPlayerProfile& Player() { return CGameData::Instance().SaveData.FindOrAddPlayer(L"Ann"); }
    std::vector<CTransitionInfo>& Rules() { return CGameData::Instance().Transitions; }
    // Only the presence of the mark counts, so replacing or clearing NumericVariables also clears
    // every mark.
    bool Fired(int32_t id) { return Player().NumericVariables.count(100 + id) > 0; }
    void Process(int32_t trigger) { app.ProcessTransitions(nullptr, &trigger); }

    // A button whose user value is the number.
    static Core::THolder<Core::UI::CButton> Button(int32_t value) {
        Core::THolder<Core::UI::CButton> button(new Core::UI::CButton);
        // The value travels in the user-data pointer, widened through intptr_t so that no bits are
        // lost.
        button->SetUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(value)));
        return button;
    }

    Application& app = Application::Instance();
};

// Trigger 3 fires only the rule with the default trigger. The rules with Trigger 5, Enabled false,
// SecondFilter 2 and StateFilter 1 stay silent, and the first of them fires once 5 is passed.
TEST_F(TransitionRulesTest, FiltersSelectTheRulesThatAreConsidered) {
    CTransitionInfo any = Rule(1);
    CTransitionInfo five = Rule(2);
    five.Trigger = 5;
    CTransitionInfo disabled = Rule(3);
    disabled.Enabled = false;
    CTransitionInfo secondFilter = Rule(4);
    secondFilter.SecondFilter = 2;
    CTransitionInfo state = Rule(5);
    state.StateFilter = 1;  // the transition state stays 0
    Rules() = {any, five, disabled, secondFilter, state};

    Process(3);
    EXPECT_TRUE(Fired(1));
    EXPECT_FALSE(Fired(2));
    EXPECT_FALSE(Fired(3) || Fired(4) || Fired(5));
    Process(5);
    EXPECT_TRUE(Fired(2));
}

// A trigger of 0 or a null pointer takes the button's value: Button(4) misses Trigger 5, no button
// misses too, Button(5) fires. A nonzero trigger wins over the button, so 3 with Button(5) does
// not fire.
TEST_F(TransitionRulesTest, TriggerComesFromTheButtonWhenNoneIsGiven) {
    CTransitionInfo five = Rule(2);
    five.Trigger = 5;
    Rules() = {five};
    int32_t none = 0;
    EXPECT_FALSE(app.ProcessTransitions(Button(4), &none));
    EXPECT_FALSE(app.ProcessTransitions(nullptr, &none));
    EXPECT_TRUE(app.ProcessTransitions(Button(5), &none));
    // Clears the mark left by the earlier firing before the next call.
    Player().NumericVariables.clear();
    EXPECT_TRUE(app.ProcessTransitions(Button(5), nullptr));
    int32_t three = 3;
    Player().NumericVariables.clear();
    EXPECT_FALSE(app.ProcessTransitions(Button(5), &three));
}

TEST_F(TransitionRulesTest, GroupsJoinedByOrClausesByAnd) {
    // A, B, separator, C: fires when A and B hold, or when C holds.
    auto conditions = std::vector<CTransitionClause>{
        NumberClause(0, 1, 1), NumberClause(0, 2, 1), Separator(), NumberClause(0, 3, 1)};
    struct Case {
        float a, b, c;
        bool fires;
    } cases[] = {{1, 1, 0, true}, {1, 0, 0, false}, {0, 1, 1, true}, {0, 0, 0, false}};
    for (const auto& c : cases) {
        // Assigning the whole map also drops mark 109 from the previous case.
        Player().NumericVariables = {{1, c.a}, {2, c.b}, {3, c.c}};
        Rules() = {Rule(9, conditions)};
        // Traced: (1,1,0) fires through A and B; (1,0,0) fails B and C; (0,1,1) fails the first
        // group but C holds; (0,0,0) fails both groups.
        Process(1);
        EXPECT_EQ(Fired(9), c.fires) << c.a << c.b << c.c;
    }
}

TEST_F(TransitionRulesTest, FalseClauseStopsEvaluationButStillCreatesVariables) {
    // A compares variable 1 with 1, so setting it to 0 makes the first clause false.
    Player().NumericVariables[1] = 0;
    // A is false; B is an expression clause whose variable must stay
    // missing; C is simple and its variable is created.
    Rules() = {Rule(9, {NumberClause(0, 1, 1), ExpressionClause(2), TextClause(0, 3, "x")})};
    Process(1);
    EXPECT_FALSE(Fired(9));
    EXPECT_EQ(Player().NumericVariables.count(2), 0u);
    // Text clause C still creates string variable 3 although evaluation stopped at A.
    EXPECT_EQ(Player().StringVariables.count(3), 1u);

    // A and B now hold and C matches "x", so all three clauses pass.
    Player().NumericVariables = {{1, 1}, {2, 1}};
    Player().StringVariables[3] = "x";
    Process(1);
    EXPECT_TRUE(Fired(9));
}

TEST_F(TransitionRulesTest, EmptyConditionsFireAndEveryMatchingRuleFires) {
    // Rule 2 compares the missing variable 5 with 0 and fires, while rule 3 compares it with 1 and
    // does not. Every matching rule fires, not just the first one, and without a button or trigger
    // the default-trigger rules are still processed.
    Rules() = {Rule(1), Rule(2, {NumberClause(0, 5, 0)}), Rule(3, {NumberClause(0, 5, 1)})};
    EXPECT_TRUE(app.ProcessTransitions(nullptr, nullptr));
    EXPECT_TRUE(Fired(1));
    EXPECT_TRUE(Fired(2));
    EXPECT_FALSE(Fired(3));
}

// As the cases show for 2 against 3: 0 is equal, 1 not equal, 2 less, 3 greater, 4 at most, 5 at
// least. Codes 6 and -1 compare false.
TEST_F(TransitionRulesTest, ComparisonCodes) {
    struct Case {
        int32_t op;
        bool numberResult;  // 2 against 3
        bool textResult;    // "b" against "c"
    } cases[] = {{0, false, false}, {1, true, true}, {2, true, true},   {3, false, false},
                 {4, true, true},   {5, false, false}, {6, false, false}, {-1, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Application::CompareNumber(c.op, 2, 3), c.numberResult) << c.op;
        EXPECT_EQ(Application::CompareText(c.op, "b", "c"), c.textResult) << c.op;
    }
    EXPECT_TRUE(Application::CompareNumber(4, 3, 3));
    EXPECT_TRUE(Application::CompareNumber(5, 3, 3));
    EXPECT_TRUE(Application::CompareText(0, "b", "b"));
    // Text equality is case-sensitive.
    EXPECT_FALSE(Application::CompareText(0, "b", "B"));
}

TEST_F(TransitionRulesTest, ActionsSetAddAssignAndKeepTheRule) {
    CTransitionInfo rule;
    CTransitionClause assign;  // expression: variable 9 := 7
    assign.Node.Kind = 20;
    CExpressionNode target;
    target.Kind = 2;
    target.ValueType = 1;
    target.Variable = 9;
    CExpressionNode seven;
    seven.Kind = 1;
    seven.ValueType = 1;
    seven.Number = 7;
    // The value comes first and the target second.
    assign.Node.Children = {seven, target};
    // Traced: op 6 adds 2.5 to the missing variable 1, giving 2.5; variable 2 is set to 4 and op 6
    // adds 1, giving 5; op 3 leaves variable 3 absent; text op 4 stores "hall"; the expression
    // stores 7 in variable 9.
    rule.Actions = {NumberClause(6, 1, 2.5f), NumberClause(0, 2, 4), NumberClause(6, 2, 1),
                    NumberClause(3, 3, 8), TextClause(4, 4, "hall"), assign};
    rule.KeepFlag = 0;
    app.ApplyTransition(nullptr, rule);
    EXPECT_FLOAT_EQ(Player().NumericVariables[1], 2.5f);
    EXPECT_FLOAT_EQ(Player().NumericVariables[2], 5);
    EXPECT_EQ(Player().NumericVariables.count(3), 0u);
    EXPECT_EQ(Player().StringVariables[4], "hall");
    EXPECT_FLOAT_EQ(Player().NumericVariables[9], 7);
    // With KeepFlag 0 no transition stays current; with 1 the applied rule is kept, as Number 42
    // shows.
    EXPECT_FALSE(app.GetCurrentTransition().has_value());

    rule.KeepFlag = 1;
    rule.Number = 42;
    app.ApplyTransition(Button(9), rule);
    ASSERT_TRUE(app.GetCurrentTransition().has_value());
    EXPECT_EQ(app.GetCurrentTransition()->Number, 42);
}

TEST_F(TransitionRulesTest, DumpNamesTheRuleAndTheStageAndLevelVariables) {
    Player().NumericVariables[0] = 3;
    Player().NumericVariables[1] = 1.5f;
    Platform::DebugCapture capture;
    app.DumpTransition(12, "ToAttic");
    const std::string dots(35, '.');
    // The rule header is padded with 35 dots on each side. VN_StageNumber comes from numeric
    // variable 1 and VN_LevelNumber from variable 0, printed as 1.5 and 3.
    EXPECT_EQ(capture.Joined(), dots + "Transition ID = 12 [ToAttic]" + dots +
                                    "\nCheatEnabled\t\t= false\nVN_StageNumber\t\t= 1.5\nVN_LevelNumber\t\t= 3\n");

    // Typing this sequence into CCheatClass turns CheatEnabled true.
    for (wchar_t c : std::wstring(L"QUIRKSO")) CCheatClass::Instance().OnChar(c);
    // A fresh capture, so only the second dump is searched.
    Platform::DebugCapture cheating;
    app.DumpTransition(12, "ToAttic");
    EXPECT_NE(cheating.Joined().find("\nCheatEnabled\t\t= true\n"), std::string::npos);
}

TEST_F(TransitionRulesTest, TextsBeyondTheLimitAreCutAndEachRuleReportedOnce) {
    const std::string longText(kMaxRuleTextBytes + 10, 'x');
    CExpressionNode constant;
    constant.Kind = ExpressionConstant;
    constant.Text = longText;
    CTransitionClause compare;  // an expression clause: the long text equals itself
    // Node kind 14 on two equal constants makes the condition hold, so the rule fires.
    compare.Node.Kind = 14;
    compare.Node.Children = {constant, constant};
    CTransitionInfo rule = Rule(5, {compare});
    rule.Actions.push_back(TextClause(0, 7, longText));
    Rules() = {rule};
    Platform::DebugCapture capture;
    Process(0);
    // A second pass shows the cut is reported once per rule, not once per evaluation.
    Process(0);
    EXPECT_TRUE(Fired(5));
    // The text action stores only the first kMaxRuleTextBytes bytes.
    EXPECT_EQ(Player().StringVariables[7], longText.substr(0, kMaxRuleTextBytes));
    EXPECT_EQ(capture.Count("Transition rule 5 of 'gamedata.bin'"), 1);
}

// Rules found by fuzzing (the transition list as "gamedata.bin" stores it):
// forty assignments v = v + v, which once doubled a text until memory ran out.
TEST_F(TransitionRulesTest, RulesFromAFuzzedFileStayWithinTheLimit) {
    // Reads from the bad-inputs fixtures for this test only.
    TestSupport::ContentRootScope root(TestSupport::FixturesDir() / "bad-inputs");
    InStream in = Core::CDataInputStream::Create();
    ASSERT_TRUE(in->Open(L"transitions-string-doubling.bin"));
    RecordIo::ReadList(in, Rules());
    ASSERT_FALSE(in->IsDamaged());
    ASSERT_EQ(Rules().size(), 1u);
    Platform::DebugCapture capture;
    // The watch records peak and total allocation from here on.
    TestSupport::AllocationWatch watch;
    for (const CTransitionInfo& rule : Rules()) {
        app.ApplyTransition(nullptr, rule);
        // Each rule is applied directly and then again through normal processing with its own
        // trigger.
        Process(rule.Trigger);
    }
    for (const auto& [id, text] : Player().StringVariables) EXPECT_LE(text.size(), kMaxRuleTextBytes) << id;
    EXPECT_EQ(capture.Count("of 'gamedata.bin' makes a text longer than 65536 bytes"), 1);
    // The work is bounded by what it may allocate: each step copies at most
    // the limit, and a few hundred steps stay far below 64 MiB.
    EXPECT_LT(watch.PeakBytes(), 64u << 20);
    EXPECT_LT(watch.TotalBytes(), 64u << 20);
}

}  // namespace
