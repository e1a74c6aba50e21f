#pragma once
// A content tree whose Entryway level holds each of its items `times`
// times, to measure how a level's frame grows with its items. Everything
// but the level's scene file and data file is the sample tree itself,
// reached through symbolic links; those two are written anew with every
// item layer, object entry and shopper card repeated. A copy is the item
// on another place ("i_vase_a1_p1" -> "i_vase_a1_p2", ...), in the same
// groups and with its own card, so the level's layouts keep or drop it with
// its original.

#include <filesystem>
#include <string>

namespace Bench {

// Builds the tree in `root` (which must not exist yet) from `content`.
// Returns "" or what went wrong.
std::string MakeManyItemsContent(const std::filesystem::path& content, const std::filesystem::path& root, int times);

}  // namespace Bench
