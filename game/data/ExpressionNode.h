#pragma once
// A node of an expression tree. Children are stored last operand first.

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/RecordStream.h"

struct CExpressionNode {
    // Deeper trees in a file are treated as damage; real rules nest a few levels.
    static constexpr int kMaxDepth = 64;

    std::vector<CExpressionNode> Children;
    std::string Text;
    int32_t Kind = 0;       // 1 literal, 2 player variable, other values operators
    float Number = 0;
    int32_t ValueType = 0;  // 1 numeric, anything else text
    int32_t Variable = 0;

    void Read(InStream in);
    void Write(OutStream out) const;
    bool operator==(const CExpressionNode&) const = default;

private:
    void ReadAtDepth(const InStream& in, int depth);
};
