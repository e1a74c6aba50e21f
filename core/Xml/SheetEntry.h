#pragma once
// Where a layer's picture lies when the layer images are packed into sprite
// sheets: the rectangle in the sheet image "sheetName" that stands for the
// layer image "fileName". An empty file name means the picture is not packed.

#include <string>

namespace Core::Xml {

struct CSheetEntry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int group = 0;
    std::string fileName;
    std::string sheetName;
};

}  // namespace Core::Xml
