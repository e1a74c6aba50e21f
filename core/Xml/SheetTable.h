#pragma once
// The sprite-sheet table of a scene folder, "sheetData.xml": one element
// per layer image packed into a sheet, every attribute required:
//
//   <sheets>
//     <image FileName="vase.png" SheetName="sheet1.png" Group="0"
//            Width="41" Height="40" X="0" Y="128"/>
//
// Keyed by the image's file name (without folder).

#include <string>
#include <unordered_map>

#include "core/Xml/SheetEntry.h"

namespace Core::Xml {

using SheetTable = std::unordered_map<std::string, CSheetEntry>;

// Adds one entry per child element of the file's root, in document order (a
// later entry of a file name replaces an earlier one). A folder without the
// file is normal: nothing is read and nothing said. A malformed file, or an
// element lacking an attribute, ends the reading there: the entries read so
// far stay, and the error is written to the debug sink naming the file.
void ReadSheetTable(const std::string& path, SheetTable& table);

}  // namespace Core::Xml
