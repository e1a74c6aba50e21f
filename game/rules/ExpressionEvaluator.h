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

// Evaluates the node; the number is set for value type 1, the text otherwise.
int32_t EvaluateExpression(const CExpressionNode& node, CPlayerProfile& player, std::string& text, float& number);

// True when the node yields a number other than 0; a text is never true.
bool EvaluateCondition(const CExpressionNode& node, CPlayerProfile& player);

// An operator over numbers (operand 1 first, at least one operand). Truth
// values come back as 1 or 0.
float EvaluateNumberOperator(int32_t kind, const std::vector<float>& operands);

// An operator over texts (operand 1 first, at least one operand). Returns
// 1 with the number 1 or 0 for a truth value, else textType with the text.
int32_t EvaluateTextOperator(int32_t kind, const std::vector<std::string>& operands, int32_t textType,
                             std::string& text, float& number);
