/*
 * Evaluates rule expression trees recursively against a player's numeric and text variables.
 * Constant and variable nodes are leaves. Any other node first evaluates its children, which are
 * stored last operand first, into an operand list that starts with operand 1. It then handles if,
 * assignment and selection itself, and passes every other kind to the number or text operator
 * chosen by the last operand's type. Texts from constants or variables are cut to
 * kMaxRuleTextBytes, and each cut sets the optional textCut flag.
 */
#include "game/rules/ExpressionEvaluator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/tree/FloatToInt.h"

namespace {

using Core::TruncateToInt;

constexpr int32_t kNumberType = 1;

// An operand is one evaluated child. Only the field that matches Type is written, so a text
// operand's Number stays 0 and a number operand's Text stays empty.
struct COperand {
    int32_t Type = kNumberType;
    float Number = 0;
    std::string Text;
};

// Sets the flag (when there is one) as the cut happens.
void NoteCut(bool cut, bool* textCut) {
    if (cut && textCut) *textCut = true;
}

// A copy of a text from outside the evaluation, cut to the limit.
void AssignCut(std::string& out, const std::string& text, bool* textCut) {
    // At most 65536 bytes are copied; for example, a 70000-byte text keeps its first 65536 bytes
    // and sets the flag.
    out.assign(text, 0, std::min(text.size(), kMaxRuleTextBytes));
    NoteCut(text.size() > kMaxRuleTextBytes, textCut);
}

// Only the output that matches the operand's type is written; the other output keeps whatever it
// held.
int32_t Yield(const COperand& operand, std::string& text, float& number) {
    if (operand.Type == kNumberType)
        number = operand.Number;
    else
        text = operand.Text;
    return operand.Type;
}

// What a node yields when it has nothing to give: 0, or the empty text when
// the value type is a text one.
int32_t YieldNothing(int32_t type, std::string& text, float& number) {
    if (type == kNumberType)
        number = 0;
    else
        text.clear();
    return type;
}

// true when pred holds between operand 1 and every other operand.
template <typename T, typename Pred>
bool AllAgainstFirst(const std::vector<T>& v, Pred pred) {
    for (size_t i = 1; i < v.size(); ++i)
        if (!pred(v[0], v[i])) return false;
    return true;
}

// true when pred holds between each operand and the next.
template <typename T, typename Pred>
bool Chain(const std::vector<T>& v, Pred pred) {
    // Chain compares neighbours only; for example, {1, 2, 2} under < fails at the pair (2, 2).
    for (size_t i = 1; i < v.size(); ++i)
        if (!pred(v[i - 1], v[i])) return false;
    return true;
}

float Truth(bool value) { return value ? 1.0f : 0.0f; }

}  // namespace

bool CutRuleText(std::string& text) {
    if (text.size() <= kMaxRuleTextBytes) return false;
    text.resize(kMaxRuleTextBytes);
    return true;
}

float EvaluateNumberOperator(int32_t kind, const std::vector<float>& v) {
    // An empty list yields 0 for every kind.
    if (v.empty()) return 0;
    switch (kind) {
        case 0:
            return v.back();
        case 3: {
            float sum = 0;
            for (float x : v) sum += x;
            return sum;
        }
        case 4: {
            // A single operand is negated; more operands are subtracted left to right, so {10, 3,
            // 2} gives 5.
            if (v.size() == 1) return -v[0];
            float result = v[0];
            for (size_t i = 1; i < v.size(); ++i) result -= v[i];
            return result;
        }
        case 5: {
            float product = 1;
            for (float x : v) product *= x;
            return product;
        }
        case 6: {
            float result = v[0];
            for (size_t i = 1; i < v.size(); ++i) result /= v[i];
            return result;
        }
        case 7:
            return std::fabs(v.back());
        case 8: {
            // A remainder by 0 has no value: the whole result is 0.
            int32_t result = TruncateToInt(v[0]);
            // Operands are truncated to integers and folded left; for example, {17.9, 5, 3} gives
            // 17 % 5 = 2, then 2 % 3 = 2.
            for (size_t i = 1; i < v.size(); ++i) {
                int32_t divisor = TruncateToInt(v[i]);
                if (divisor == 0) return 0;
                result = divisor == -1 ? 0 : result % divisor;  // INT_MIN % -1 overflows
            }
            return static_cast<float>(result);
        }
        case 12:
            // Only the first and last operands are compared; middle operands take no part.
            return std::min(v.front(), v.back());
        case 13:
            return std::max(v.front(), v.back());
        case 14:
            // Every operand is compared with the first, so {2, 2, 3} gives 0.
            return Truth(AllAgainstFirst(v, [](float a, float b) { return a == b; }));
        case 15:
            return Truth(v.back() == 0);
        // Any operand other than 0 gives 1, while kind 18 needs every operand to be other than 0.
        case 16:
            for (float x : v)
                if (x != 0) return 1;
            return 0;
        case 18:
            for (float x : v)
                if (x == 0) return 0;
            return 1;
        case 21:
            return Truth(AllAgainstFirst(v, [](float a, float b) { return a != b; }));
        case 22:
            return Truth(Chain(v, [](float a, float b) { return a < b; }));
        case 23:
            return Truth(Chain(v, [](float a, float b) { return a > b; }));
        case 24:
            return Truth(Chain(v, [](float a, float b) { return a <= b; }));
        case 25:
            return Truth(Chain(v, [](float a, float b) { return a >= b; }));
        default:
            return 0;
    }
}

int32_t EvaluateTextOperator(int32_t kind, const std::vector<std::string>& v, int32_t textType, std::string& text,
                             float& number, bool* textCut) {
    switch (kind) {
        case 0:
            if (v.empty())
                text.clear();
            else
                AssignCut(text, v.back(), textCut);
            return textType;
        case 3:
            text.clear();
            for (const auto& s : v) {
                // text never grows past the limit, so room cannot wrap. For example, with texts of
                // 60000 and 10000 bytes, 5536 bytes of the second are appended and the loop stops
                // with the flag set.
                const size_t room = kMaxRuleTextBytes - text.size();
                text.append(s, 0, std::min(s.size(), room));
                if (s.size() > room) {
                    NoteCut(true, textCut);
                    break;
                }
            }
            return textType;
        case 14:
            number = Truth(AllAgainstFirst(v, [](const std::string& a, const std::string& b) { return a == b; }));
            return kNumberType;
        case 21:
            number = Truth(AllAgainstFirst(v, [](const std::string& a, const std::string& b) { return a != b; }));
            return kNumberType;
        default:
            text.clear();
            return textType;
    }
}

int32_t EvaluateExpression(const CExpressionNode& node, CPlayerProfile& player, std::string& text, float& number,
                           bool* textCut) {
    if (node.Kind == ExpressionConstant) {
        if (node.ValueType == kNumberType) {
            number = node.Number;
            return kNumberType;
        }
        AssignCut(text, node.Text, textCut);
        return node.ValueType;
    }
    if (node.Kind == ExpressionVariable) {
        if (node.ValueType == kNumberType) {
            // The variable is looked up with operator[] on the player's maps, so evaluating it may
            // create it.
            number = player.NumericVariables[node.Variable];
            return kNumberType;
        }
        AssignCut(text, player.StringVariables[node.Variable], textCut);
        return node.ValueType;
    }

    // Children are stored last operand first.
    const auto& children = node.Children;
    std::vector<COperand> operands(children.size());
    // Operand i comes from child n - 1 - i, so operands[0] is operand 1.
    for (size_t i = 0; i < children.size(); ++i) {
        COperand& operand = operands[i];
        operand.Type =
            EvaluateExpression(children[children.size() - 1 - i], player, operand.Text, operand.Number, textCut);
    }
    if (operands.empty()) return YieldNothing(kNumberType, text, number);

    const COperand& last = operands.back();
    const size_t count = operands.size();
    switch (node.Kind) {
        case ExpressionIf: {
            // Operand n - 1 when operand 1 holds, else operand n.
            if (count < 2) return YieldNothing(last.Type, text, number);
            // With {c, a, b}, a non-zero c gives a and a zero c gives b. A text condition has
            // Number 0, so it counts as false.
            return Yield(operands.front().Number != 0 ? operands[count - 2] : last, text, number);
        }
        case ExpressionAssign: {
            for (size_t i = 0; i + 1 < count; ++i) {
                // Every operand but the last names a target, read from the child node's Variable
                // field. For example, three operands store the last value in two variables, as
                // numbers or texts according to its type.
                const int32_t variable = children[children.size() - 1 - i].Variable;
                if (last.Type == kNumberType)
                    player.NumericVariables[variable] = last.Number;
                else
                    player.StringVariables[variable] = last.Text;
            }
            return Yield(last, text, number);
        }
        case ExpressionSelect: {
            // k = 0 selects operand 2; a k outside the operands selects nothing.
            const int64_t index = static_cast<int64_t>(TruncateToInt(operands.front().Number)) + 1;
            if (index < 1 || index >= static_cast<int64_t>(count)) return YieldNothing(last.Type, text, number);
            return Yield(operands[static_cast<size_t>(index)], text, number);
        }
        default:
            break;
    }

    // The last operand alone decides between number and text operators. Operands of the other type
    // still take part, with their unwritten 0 or empty text.
    if (last.Type == kNumberType) {
        std::vector<float> numbers;
        numbers.reserve(count);
        for (const auto& operand : operands) numbers.push_back(operand.Number);
        number = EvaluateNumberOperator(node.Kind, numbers);
        return kNumberType;
    }
    const int32_t textType = last.Type;
    std::vector<std::string> texts;
    texts.reserve(count);
    for (auto& operand : operands) texts.push_back(std::move(operand.Text));
    return EvaluateTextOperator(node.Kind, texts, textType, text, number, textCut);
}

bool EvaluateCondition(const CExpressionNode& node, CPlayerProfile& player, bool* textCut) {
    std::string text;
    float number = 0;
    // A text result is false even when its text is not empty.
    return EvaluateExpression(node, player, text, number, textCut) == kNumberType && number != 0;
}
