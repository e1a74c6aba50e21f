/*
 * Matches the game data's transition rules against the current player and runs the rules that
 * fire. ProcessTransitions chooses the trigger, filters each enabled rule, tests it through
 * ConditionsHold and runs it through ApplyTransition. Both of those report texts that were cut
 * through ReportCutText, which remembers rule numbers in m_rulesWithCutText. m_transitionState
 * filters rules, and m_currentTransition keeps the last fired rule that has a keep flag.
 */
#include <cstdint>
#include <sstream>

#include "app/Application.h"
#include "core/UI/Button.h"
#include "game/data/GameData.h"
#include "game/data/GameDataFile.h"
#include "game/debug/CheatClass.h"
#include "game/profile/ProfileManager.h"
#include "game/rules/ExpressionEvaluator.h"
#include "platform/DebugSink.h"
#include "platform/WideString.h"

namespace {

constexpr int32_t kNumberType = 1;
constexpr int32_t kGroupSeparator = 7;
constexpr int32_t kActionSet = 0;
constexpr int32_t kActionAdd = 6;
constexpr int32_t kStageNumberVariable = 1;
constexpr int32_t kLevelNumberVariable = 0;

// A button's user value is a number stored in its user-data pointer.
int32_t UserValue(const Core::THolder<Core::UI::CButton>& button) {
    if (!button) return 0;
    // The pointer goes through intptr_t and is then narrowed to 32 bits.
    return static_cast<int32_t>(reinterpret_cast<std::intptr_t>(button->GetUserData()));
}

// A clause with child nodes is an expression; any other clause is a simple variable-against-value
// test.
bool IsExpressionClause(const CTransitionClause& clause) { return !clause.Node.Children.empty(); }

template <typename T>
bool Compare(int32_t op, const T& variable, const T& value) {
    // Operator codes are 0 equal, 1 not equal, 2 less, 3 greater, 4 less or equal and 5 greater or
    // equal; any other code is false. Only == and < are used, so strings and floats can share this
    // template.
    switch (op) {
        case 0: return variable == value;
        case 1: return variable != value;
        case 2: return variable < value;
        case 3: return value < variable;
        case 4: return !(value < variable);
        case 5: return !(variable < value);
        default: return false;
    }
}

}  // namespace

bool Application::CompareNumber(int32_t op, float variable, float value) {
    // Floats compare as the operators do (NaN is never ordered).
    switch (op) {
        // With a NaN, the generic !(value < variable) would be true, so codes 4 and 5 use the
        // float operators directly.
        case 4: return variable <= value;
        case 5: return variable >= value;
        default: return Compare(op, variable, value);
    }
}

bool Application::CompareText(int32_t op, const std::string& variable, const std::string& value) {
    return Compare(op, variable, value);
}

CPlayerProfile& Application::CurrentPlayer() { return CProfileManager::Instance().GetCurrentPlayer(); }

bool Application::ConditionsHold(const CTransitionInfo& rule, CPlayerProfile& player, bool& textCut) {
    // Clauses in a group are joined by "and", groups by "or".
    bool any = false;
    // Example: clauses A false, separator, B true, C true. The first group gives all false, the
    // separator leaves any false and resets all, and the second group ends with all true, so the
    // result is true.
    bool all = true;
    for (const auto& clause : rule.Conditions) {
        if (clause.Operator == kGroupSeparator) {
            any = any || all;
            all = true;
        } else if (IsExpressionClause(clause)) {
            if (all) all = EvaluateCondition(clause.Node, player, &textCut);
        } else if (clause.ValueType == kNumberType) {
            // The lookup runs before the all check, so the variable is reached even when its group
            // has already failed.
            const float variable = player.NumericVariables[clause.VariableId];
            if (all) all = CompareNumber(clause.Operator, variable, clause.NumberValue);
        } else {
            const std::string& variable = player.StringVariables[clause.VariableId];
            if (all) all = CompareText(clause.Operator, variable, clause.TextValue);
        }
    }
    // The last group has no separator after it, so its all is folded in here. An empty condition
    // list returns true.
    return any || all;
}

bool Application::ProcessTransitions(Core::THolder<Core::UI::CButton> button, const int32_t* trigger) {
    // Example: a null trigger, or one pointing at 0, with a button whose user value is 12 gives
    // wanted 12.
    const int32_t wanted = trigger != nullptr && *trigger != 0 ? *trigger : UserValue(button);
    // Applying a rule may replace the current player's variables but never
    // the table, so walking it by index is safe.
    const auto& rules = CGameData::Instance().Transitions;
    bool fired = false;
    // Every matching rule fires, in table order. Later rules see the variables that earlier rules
    // in the same walk have set.
    for (size_t i = 0; i < rules.size(); ++i) {
        const CTransitionInfo& rule = rules[i];
        if (!rule.Enabled) continue;
        // A rule with trigger 0 matches every trigger.
        if (rule.Trigger != 0 && rule.Trigger != wanted) continue;
        // Any rule with a non-zero SecondFilter is always skipped here.
        if (rule.SecondFilter != 0) continue;
        // A state filter of 0 matches any state.
        if (rule.StateFilter != 0 && rule.StateFilter != m_transitionState) continue;
        bool textCut = false;
        const bool holds = ConditionsHold(rule, CurrentPlayer(), textCut);
        // A cut text is reported even when the conditions fail.
        if (textCut) ReportCutText(rule);
        if (!holds) continue;
        ApplyTransition(button, rule);
        fired = true;
    }
    return fired;
}

void Application::ApplyTransition(Core::THolder<Core::UI::CButton> /*button*/, const CTransitionInfo& rule) {
    CPlayerProfile& player = CurrentPlayer();
    bool textCut = false;
    for (const auto& clause : rule.Actions) {
        if (IsExpressionClause(clause)) {
            EvaluateCondition(clause.Node, player, &textCut);  // for its assignments
        } else if (clause.ValueType == kNumberType) {
            // Number actions are only set (0) or add (6); other codes change nothing. Example: add
            // with value 2 on a variable holding 5 leaves 7.
            if (clause.Operator == kActionSet)
                player.NumericVariables[clause.VariableId] = clause.NumberValue;
            else if (clause.Operator == kActionAdd)
                player.NumericVariables[clause.VariableId] += clause.NumberValue;
        } else {
            std::string& variable = player.StringVariables[clause.VariableId];
            variable = clause.TextValue;
            // The text is stored first and then cut in place to the rules' byte limit.
            if (CutRuleText(variable)) textCut = true;
        }
    }
    if (textCut) ReportCutText(rule);
    // The whole rule is copied, replacing any rule kept earlier.
    if (rule.KeepFlag != 0) m_currentTransition = rule;
}

void Application::ReportCutText(const CTransitionInfo& rule) {
    // insert fails for a number already present, so each rule is reported once until ResetForTests
    // clears the set.
    if (!m_rulesWithCutText.insert(rule.Number).second) return;
    Platform::DebugOutput("Transition rule " + std::to_string(rule.Number) + " of '" +
                          Platform::WideToUtf8(kGameDataFile) + "' makes a text longer than " +
                          std::to_string(kMaxRuleTextBytes) + " bytes; it was cut to that length.\n");
}

void Application::DumpTransition(int32_t number, std::string name) {
    std::ostringstream out;
    // The screen header line is written only when the screen number differs from the last dumped
    // one, which is shared through the static.
    if (m_transitionScreenNumber != s_lastDumpedScreenNumber) {
        s_lastDumpedScreenNumber = m_transitionScreenNumber;
        out << m_transitionScreenNumber << ")" << std::string(110, '>') << "\n";
    }
    const std::string dots(35, '.');
    out << dots << "Transition ID = " << number << " [" << name << "]" << dots << "\n";
    out << "CheatEnabled\t\t= " << (CCheatClass::Instance().IsCheatMode() ? "true" : "false") << "\n";
    CPlayerProfile& player = CurrentPlayer();
    // Variable 1 holds the stage number and variable 0 the level number.
    out << "VN_StageNumber\t\t= " << player.NumericVariables[kStageNumberVariable] << "\n";
    out << "VN_LevelNumber\t\t= " << player.NumericVariables[kLevelNumberVariable] << "\n";
    Platform::DebugOutput(out.str());
}
