#pragma once
// Evaluates the expression trees of the transition rules against a
// player's variables. A result is a value type (1: the number, anything
// else: the text) with its number or text; evaluation may create variables
// and, through assignment nodes, change them.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/ExpressionNode.h"
#include "game/save/PlayerProfile.h"

// Node kinds with a meaning of their own; every other kind is an operator.
enum EExpressionKind : int32_t {
    ExpressionConstant = 1,
    ExpressionVariable = 2,
    ExpressionIf = 19,
    ExpressionAssign = 20,
    ExpressionSelect = 26,
};

// The longest text a rule works with. Longer texts (from the file, a saved
// variable or a concatenation) are cut to it, so no rule can double a text
// until memory runs out, and every step of an evaluation is bounded.
constexpr size_t kMaxRuleTextBytes = 64 * 1024;

// Cuts the text to kMaxRuleTextBytes; true when it was longer.
bool CutRuleText(std::string& text);

// Evaluates the node; the number is set for value type 1, the text otherwise.
// textCut (when given) is set once a text had to be cut.
int32_t EvaluateExpression(const CExpressionNode& node, CPlayerProfile& player, std::string& text, float& number,
                           bool* textCut = nullptr);

// True when the node yields a number other than 0; a text is never true.
bool EvaluateCondition(const CExpressionNode& node, CPlayerProfile& player, bool* textCut = nullptr);

// An operator over numbers (operand 1 first, at least one operand). Truth
// values come back as 1 or 0.
float EvaluateNumberOperator(int32_t kind, const std::vector<float>& operands);

// An operator over texts (operand 1 first, at least one operand). Returns
// 1 with the number 1 or 0 for a truth value, else textType with the text;
// a concatenation stops at kMaxRuleTextBytes and sets textCut (when given).
int32_t EvaluateTextOperator(int32_t kind, const std::vector<std::string>& operands, int32_t textType,
                             std::string& text, float& number, bool* textCut = nullptr);
