#pragma once
// A transition rule: when it applies, the conditions on the player's
// variables that must hold and the actions that then change them.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/ExpressionNode.h"

// One condition or action: an expression, then the fields of a simple clause.
struct CTransitionClause {
    CExpressionNode Node;
    int32_t Operator = 0;   // conditions: comparison 0 to 5, 7 group separator; actions: 0 set, 6 add
    std::string TextValue;
    int32_t ValueType = 0;  // 1 numeric variables, anything else string variables
    int32_t VariableId = 0;
    float NumberValue = 0;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CTransitionClause&) const = default;
};

struct CTransitionOptions {
    bool First = false;
    bool Second = false;
    bool Third = false;
    std::string Text;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CTransitionOptions&) const = default;
};

struct CTransitionInfo {
    int32_t Trigger = 0;       // 0 any trigger
    int32_t SecondFilter = 0;  // considered only while 0
    int32_t Number = 0;
    bool Enabled = false;
    int32_t StateFilter = 0;   // 0 any state
    std::vector<CTransitionClause> Conditions;
    std::vector<CTransitionClause> Actions;
    CTransitionOptions Options;
    int32_t KeepFlag = 0;      // non-zero: a fired rule becomes the current transition

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CTransitionInfo&) const = default;
};
