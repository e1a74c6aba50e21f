#pragma once
// The sample content maker: writes the small content tree the game runs on
// and the tests read, the same every time, then checks it. Each family of
// files has its own table and maker (see the list in ContentMaker.cpp).

#include <filesystem>
#include <string>
#include <vector>

#include "MakeContext.h"

namespace ContentMaker {

struct MakeOptions {
    std::filesystem::path output;      // the content root to make
    std::filesystem::path fontFolder;  // the DejaVu TrueType files
    int threads = 1;
};

// Writes every family into the context's tree; the errors, each naming its file.
std::vector<std::string> WriteContent(const MakeContext& context, int threads);

// Makes the tree: written into a fresh folder beside the output, checked,
// and only then put in place of the old tree, so a failed run never leaves
// a half tree where the game and the tests look. The errors of the writing
// or of the check; empty on success.
std::vector<std::string> MakeContent(const MakeOptions& options);

}  // namespace ContentMaker
