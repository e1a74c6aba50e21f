/*
 * Fills a sprite-sheet table from a scene folder's sheetData.xml, one entry per child of the root.
 */
#include "core/Xml/SheetTable.h"

#include "core/Xml/XmlDocument.h"
#include "platform/ContentReport.h"
#include "platform/PathResolver.h"

namespace Core::Xml {

void ReadSheetTable(const std::string& path, SheetTable& table) {
    if (!Platform::FindPath(path)) return;
    try {
        CDocument document = CDocument::Load(path);
        for (CElement element : document.Root().Children()) {
            CSheetEntry entry;
            entry.fileName = element.Attribute<std::string>("FileName");
            entry.sheetName = element.Attribute<std::string>("SheetName");
            entry.group = element.Attribute<int>("Group");
            entry.height = element.Attribute<int>("Height");
            entry.width = element.Attribute<int>("Width");
            entry.x = element.Attribute<int>("X");
            entry.y = element.Attribute<int>("Y");
            // Stored only once all seven attributes are read, so an element that lacks one adds
            // nothing.
            table[entry.fileName] = entry;
        }
    } catch (const CXmlException& e) {
        // The table belongs to the caller, so the entries stored before the failing element stay
        // in it.
        Platform::ReportContentFile(e.File(), e.Reason() + "; its entries before that are used");
    }
}

}  // namespace Core::Xml
