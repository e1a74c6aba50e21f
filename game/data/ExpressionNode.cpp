/*
 * Reads and writes an expression tree depth first: each node's child count and children come
 * before its own fields, and reading stops with a damage mark beyond kMaxDepth.
 */
#include "game/data/ExpressionNode.h"

namespace {
// Count, empty text, kind, number, value type and variable of a leaf.
constexpr uint32_t kMinNodeBytes = 4 + 1 + 4 + 4 + 4 + 4;
}

void CExpressionNode::Read(InStream in) { ReadAtDepth(in, 1); }

void CExpressionNode::ReadAtDepth(const InStream& in, int depth) {
    // A node at depth 65 is left unread and the stream marked damaged, which ends the recursion on
    // a too-deep file.
    if (depth > kMaxDepth) {
        in->MarkDamaged("an expression nests deeper than " + std::to_string(kMaxDepth) + " levels");
        return;
    }
    uint32_t count = in->ReadCount(kMinNodeBytes);
    // Clearing first means a reused node keeps no children from an earlier read.
    Children.clear();
    Children.resize(count);
    for (CExpressionNode& child : Children) child.ReadAtDepth(in, depth + 1);
    in->ReadString(Text);
    Kind = in->ReadInt32();
    RecordIo::ReadFloat(in, Number);
    ValueType = in->ReadInt32();
    Variable = in->ReadInt32();
}

void CExpressionNode::Write(OutStream out) const {
    RecordIo::WriteCount(out, Children.size());
    for (const CExpressionNode& child : Children) child.Write(out);
    out->WriteString(Text);
    out->WriteInt32(Kind);
    RecordIo::WriteFloat(out, Number);
    out->WriteInt32(ValueType);
    out->WriteInt32(Variable);
}
