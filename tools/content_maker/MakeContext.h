#pragma once
// What every family of the content maker is given: the tree to write into
// and the free fonts to draw and rasterise with.

#include <filesystem>
#include <string>
#include <vector>

#include "ContentTree.h"
#include "JobRunner.h"

namespace ContentMaker {

struct MakeContext {
    ContentTree tree;
    std::filesystem::path fontFolder;  // the DejaVu TrueType files
    std::filesystem::path workFolder;  // scratch files, removed afterwards

    // The TrueType file of the face DejaVu<face> (Sans, Sans-Bold, Serif, ...).
    std::string FontFile(const std::string& face) const { return (fontFolder / ("DejaVu" + face + ".ttf")).string(); }
    // The face placeholder pictures are written in.
    std::string LabelFont() const { return FontFile("Sans"); }
};

}  // namespace ContentMaker
