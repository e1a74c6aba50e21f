/*
 * Checks the rule expression evaluator by building small trees by hand and evaluating each one
 * against a fresh player profile. A tree's Kind picks the operator, and ValueType tells whether a
 * constant or variable is a number (1) or a text (0). Eval passes the tree to EvaluateExpression,
 * which fills either the number or the text and returns the result's type. Variables live in the
 * profile's NumericVariables and StringVariables maps, so evaluation can change the profile as a
 * side effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/ExpressionEvaluator.h"

namespace {

// Builders for trees; operands are given in operand order and stored last first.
CExpressionNode Num(float value) {
    CExpressionNode node;
    node.Kind = ExpressionConstant;
    node.ValueType = 1;
    node.Number = value;
    return node;
}

CExpressionNode Text(const std::string& text) {
    CExpressionNode node;
    node.Kind = ExpressionConstant;
    node.ValueType = 0;
    node.Text = text;
    return node;
}

CExpressionNode NumVar(int32_t id) {
    CExpressionNode node;
    node.Kind = ExpressionVariable;
    node.ValueType = 1;
    node.Variable = id;
    return node;
}

CExpressionNode TextVar(int32_t id) {
    // A text variable differs from a numeric one only in ValueType; the id and Kind are the same.
    CExpressionNode node = NumVar(id);
    node.ValueType = 0;
    return node;
}

CExpressionNode Op(int32_t kind, std::vector<CExpressionNode> operands) {
    CExpressionNode node;
    node.Kind = kind;
    // Children are stored in reverse, so Op(4, {a, b, c}) holds c, b, a. This is the stored order
    // the evaluator reads, which the subtraction test below builds directly.
    node.Children.assign(operands.rbegin(), operands.rend());
    return node;
}

struct Result {
    int32_t type;
    float number = 0;
    std::string text;
};

// Result starts zeroed, so any field the evaluator leaves alone keeps 0 or the empty text.
Result Eval(const CExpressionNode& node, CPlayerProfile& player) {
    Result r{};
    r.type = EvaluateExpression(node, player, r.text, r.number);
    return r;
}

// Every case expects a number result. For kind 8, {17.9, 5, 2} gives 0, {17, 5.5} gives 2, and
// division by 0 or 0.5 gives 0. Kinds 9, 10, 11, 17 and 99 give 0.
TEST(ExpressionEvaluatorTest, NumberOperatorsOverTheirOperandsInOrder) {
    struct Case {
        int32_t kind;
        std::vector<float> operands;
        float expected;
    } cases[] = {
        {0, {4, 9}, 9},           {0, {7}, 7},
        {3, {1, 2, 3}, 6},        {4, {10, 3, 2}, 5},     {4, {5}, -5},
        {5, {2, 3, 4}, 24},       {6, {24, 4, 2}, 3},     {7, {3, -2.5f}, 2.5f},
        {8, {17.9f, 5, 2}, 0},    {8, {17, 5.5f}, 2},     {8, {-7, 3}, -1},
        {8, {7, 0}, 0},           {8, {7, 0.5f}, 0},      {8, {-2147483648.0f, -1}, 0},
        {12, {5, 1, 3}, 3},       {13, {5, 9, 3}, 5},
        {14, {2, 2, 2}, 1},       {14, {2, 2, 3}, 0},     {14, {2}, 1},
        {15, {1, 0}, 1},          {15, {0, 2}, 0},
        {16, {0, 0, 3}, 1},       {16, {0, 0}, 0},
        {18, {1, 2, 3}, 1},       {18, {1, 0, 3}, 0},
        {21, {1, 2, 3}, 1},       {21, {1, 2, 1}, 0},     {21, {1}, 1},
        {22, {1, 2, 3}, 1},       {22, {1, 3, 2}, 0},     {22, {4}, 1},
        {23, {3, 2, 1}, 1},       {23, {3, 3, 1}, 0},
        {24, {1, 1, 2}, 1},       {24, {2, 1}, 0},
        {25, {2, 2, 1}, 1},       {25, {1, 2}, 0},
        {9, {1, 2}, 0},           {10, {1, 2}, 0},        {11, {1, 2}, 0},    {17, {1, 2}, 0},  {99, {4}, 0},
    };
    CPlayerProfile player;
    for (const auto& c : cases) {
        std::vector<CExpressionNode> operands;
        for (float v : c.operands) operands.push_back(Num(v));
        Result r = Eval(Op(c.kind, operands), player);
        EXPECT_EQ(r.type, 1) << "kind " << c.kind;
        // EXPECT_FLOAT_EQ allows a few ULPs of rounding, so sums and products of the listed floats
        // still match.
        EXPECT_FLOAT_EQ(r.number, c.expected) << "kind " << c.kind << " first " << c.operands.front();
    }
}

TEST(ExpressionEvaluatorTest, SubtractionStoredAsCBAYieldsAMinusBMinusC) {
    CExpressionNode node;
    node.Kind = 4;
    // Stored last-first, so the evaluator reads these as 20, 3, 2 and gives 20 - 3 - 2 = 15. A
    // single operand is negated instead.
    node.Children = {Num(2), Num(3), Num(20)};  // c, b, a
    CPlayerProfile player;
    EXPECT_FLOAT_EQ(Eval(node, player).number, 20 - 3 - 2);
    node.Children = {Num(6)};
    EXPECT_FLOAT_EQ(Eval(node, player).number, -6);
}

TEST(ExpressionEvaluatorTest, ConstantsAndVariablesCreateMissingVariables) {
    CPlayerProfile player;
    player.NumericVariables[3] = 2.5f;
    player.StringVariables[4] = "attic";

    EXPECT_FLOAT_EQ(Eval(Num(1.5f), player).number, 1.5f);
    Result text = Eval(Text("hall"), player);
    EXPECT_EQ(text.type, 0);
    EXPECT_EQ(text.text, "hall");
    CExpressionNode typed = Text("x");
    // A constant's result type is whatever ValueType holds, even a value other than 0 or 1.
    typed.ValueType = 5;
    EXPECT_EQ(Eval(typed, player).type, 5);

    EXPECT_FLOAT_EQ(Eval(NumVar(3), player).number, 2.5f);
    EXPECT_EQ(Eval(TextVar(4), player).text, "attic");
    // Reading an unknown id gives 0 or the empty text and also adds that id to the map, which the
    // count checks below confirm.
    EXPECT_FLOAT_EQ(Eval(NumVar(8), player).number, 0);
    EXPECT_EQ(Eval(TextVar(9), player).text, "");
    EXPECT_EQ(player.NumericVariables.count(8), 1u);
    EXPECT_EQ(player.StringVariables.count(9), 1u);

    // Constants and variables ignore any children.
    CExpressionNode withChildren = Num(7);
    withChildren.Children = {Num(1), Num(2)};
    EXPECT_FLOAT_EQ(Eval(withChildren, player).number, 7);
}

TEST(ExpressionEvaluatorTest, IfAssignmentAndSelect) {
    CPlayerProfile player;
    EXPECT_FLOAT_EQ(Eval(Op(ExpressionIf, {Num(1), Num(10), Num(20)}), player).number, 10);
    EXPECT_FLOAT_EQ(Eval(Op(ExpressionIf, {Num(0), Num(10), Num(20)}), player).number, 20);
    Result ifText = Eval(Op(ExpressionIf, {Num(1), Text("yes"), Num(20)}), player);
    EXPECT_EQ(ifText.type, 0);
    EXPECT_EQ(ifText.text, "yes");

    // Assignment stores the last operand in every variable before it: ids 1 and 2 both become 4,
    // and the result is that value.
    Result assigned = Eval(Op(ExpressionAssign, {NumVar(1), NumVar(2), Num(4)}), player);
    EXPECT_EQ(assigned.type, 1);
    EXPECT_FLOAT_EQ(assigned.number, 4);
    EXPECT_FLOAT_EQ(player.NumericVariables[1], 4);
    EXPECT_FLOAT_EQ(player.NumericVariables[2], 4);
    Eval(Op(ExpressionAssign, {TextVar(6), Text("cellar")}), player);
    EXPECT_EQ(player.StringVariables[6], "cellar");

    EXPECT_FLOAT_EQ(Eval(Op(ExpressionSelect, {Num(0), Num(10), Num(20), Num(30)}), player).number, 10);
    // The index is truncated, so 2.9 selects the third choice, 30.
    EXPECT_FLOAT_EQ(Eval(Op(ExpressionSelect, {Num(2.9f), Num(10), Num(20), Num(30)}), player).number, 30);
    EXPECT_EQ(Eval(Op(ExpressionSelect, {Num(1), Text("a"), Text("b")}), player).text, "b");
}

// Each case expects zero and the empty text, with the type taken from the choices. This covers an
// index past the end, a negative index, 1e20, and operators with too few or no operands.
TEST(ExpressionEvaluatorTest, SelectOutsideItsOperandsAndEmptyOperatorsYieldNothing) {
    CPlayerProfile player;
    struct Case {
        CExpressionNode node;
        int32_t type;
    } cases[] = {
        {Op(ExpressionSelect, {Num(3), Num(10), Num(20), Num(30)}), 1},
        {Op(ExpressionSelect, {Num(-1), Num(10), Num(20)}), 1},
        {Op(ExpressionSelect, {Num(1e20f), Num(10), Num(20)}), 1},
        {Op(ExpressionSelect, {Num(5), Text("a"), Text("b")}), 0},
        {Op(ExpressionSelect, {Num(0)}), 1},
        {Op(ExpressionIf, {Num(1)}), 1},
        {Op(3, {}), 1},
        {Op(ExpressionAssign, {}), 1},
    };
    for (const auto& c : cases) {
        Result r = Eval(c.node, player);
        EXPECT_EQ(r.type, c.type) << "kind " << c.node.Kind;
        EXPECT_EQ(r.number, 0) << "kind " << c.node.Kind;
        EXPECT_EQ(r.text, "") << "kind " << c.node.Kind;
    }
}

// The type of the last operand picks text or number handling. Comparisons over texts still return
// a number, and subtraction or ordering over texts returns empty text.
TEST(ExpressionEvaluatorTest, TextOperatorsFollowTheLastOperand) {
    CPlayerProfile player;
    struct Case {
        CExpressionNode node;
        int32_t type;
        float number;
        std::string text;
    } cases[] = {
        {Op(0, {Text("a"), Text("b")}), 0, 0, "b"},
        {Op(3, {Text("ab"), Text("cd"), Text("e")}), 0, 0, "abcde"},
        // A number operand has no text: it adds nothing to a concatenation.
        {Op(3, {Text("x"), Num(5), Text("y")}), 0, 0, "xy"},
        {Op(14, {Text("a"), Text("a")}), 1, 1, ""},
        {Op(14, {Text("a"), Text("A")}), 1, 0, ""},
        {Op(14, {Num(5), Text("")}), 1, 1, ""},
        {Op(21, {Text("a"), Text("b"), Text("c")}), 1, 1, ""},
        {Op(21, {Text("a"), Text("b"), Text("a")}), 1, 0, ""},
        {Op(4, {Text("a"), Text("b")}), 0, 0, ""},
        {Op(22, {Text("a"), Text("b")}), 0, 0, ""},
        // The last operand decides: a text first still means numbers.
        {Op(3, {Text("a"), Num(2), Num(3)}), 1, 5, ""},
    };
    for (const auto& c : cases) {
        Result r = Eval(c.node, player);
        EXPECT_EQ(r.type, c.type) << "kind " << c.node.Kind;
        EXPECT_FLOAT_EQ(r.number, c.number) << "kind " << c.node.Kind;
        EXPECT_EQ(r.text, c.text) << "kind " << c.node.Kind;
    }
}

TEST(ExpressionEvaluatorTest, TextsStopAtTheLimit) {
    CPlayerProfile player;
    // Two halves exactly fill the limit. Anything after them is dropped, and the optional flag
    // reports the cut.
    const std::string half(kMaxRuleTextBytes / 2, 'a');
    struct Case {
        CExpressionNode node;
        size_t length;
        bool cut;
    } cases[] = {
        {Op(3, {Text(half), Text(half)}), kMaxRuleTextBytes, false},
        {Op(3, {Text(half), Text(half), Text("b"), Text(half)}), kMaxRuleTextBytes, true},
        {Text(half + half + "b"), kMaxRuleTextBytes, true},
        {Op(0, {Text("x"), Text(half + half + half)}), kMaxRuleTextBytes, true},
    };
    for (const auto& c : cases) {
        std::string text;
        float number = 0;
        bool cut = false;
        EvaluateExpression(c.node, player, text, number, &cut);
        EXPECT_EQ(text.size(), c.length) << "kind " << c.node.Kind;
        EXPECT_EQ(cut, c.cut) << "kind " << c.node.Kind;
        // The 'b' always comes after the limit is already reached, so it must never appear in the
        // result.
        EXPECT_EQ(text.find('b'), std::string::npos);
    }
}

TEST(ExpressionEvaluatorTest, ConditionIsANonZeroNumberNeverAText) {
    CPlayerProfile player;
    EXPECT_TRUE(EvaluateCondition(Num(2), player));
    EXPECT_TRUE(EvaluateCondition(Op(22, {Num(1), Num(2)}), player));
    EXPECT_FALSE(EvaluateCondition(Num(0), player));
    // A text is false even when its content is "1"; only a nonzero number counts as true.
    EXPECT_FALSE(EvaluateCondition(Text("1"), player));
    EXPECT_FALSE(EvaluateCondition(Op(3, {Text("true"), Text("1")}), player));
}

TEST(ExpressionEvaluatorTest, NestedTreesEvaluateOperandOneFirst) {
    CPlayerProfile player;
    // (x := 3) then x * 2: operand 1 runs before operand 2 reads x.
    CExpressionNode node = Op(5, {Op(ExpressionAssign, {NumVar(7), Num(3)}), NumVar(7)});
    EXPECT_FLOAT_EQ(Eval(node, player).number, 9);
}

}  // namespace
