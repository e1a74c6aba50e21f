/*
 * Holds the non-template steps of CAnimFromXML2: reading a scene's two files, finding its sheet
 * table, setting up one layer object and reporting a failed load. ReadSceneSource runs first, and
 * SheetTablePath and SetUpLayerObject work on the source it returns.
 */
#include "core/Xml/AnimFromXML2.h"

#include "core/text/StringUtils.h"
#include "core/tree/Container.h"
#include "platform/ContentReport.h"

namespace Core::Xml {

namespace {

// Only a backslash separates folders in the scene's paths.
std::string BackslashFolderOf(const std::string& path) { return FolderOf(path, "\\"); }

}  // namespace

CSceneSource ReadSceneSource(const std::string& sceneFile, const std::string& dataFile) {
    CSceneSource source;
    source.folder = BackslashFolderOf(sceneFile);
    {
        CDocument scene = CDocument::Load(sceneFile);
        source.description = ReadSceneDescription(scene.Root().FirstChild());
    }
    // With no data file the data list stays empty and no document is kept.
    if (!dataFile.empty()) {
        auto data = std::make_shared<CDocument>(CDocument::Load(dataFile));
        source.data = ReadObjectDataList(data->Root().FirstChild());
        source.dataDocument = data;
    }
    return source;
}

std::string SheetTablePath(const CSceneSource& source) {
    const std::string firstFile = source.description.layers.empty() ? "" : source.description.layers[0].fileName;
    // For example, ".\\Scenes\\Room\\" and a first file "pics\\vase.png" give
    // ".\\Scenes\\Room\\pics\\sheetData.xml".
    return source.folder + BackslashFolderOf(firstFile) + "sheetData.xml";
}

void SetUpLayerObject(CGameObject& object, const CSceneLayer& layer, const CSceneSource& source,
                      const SheetTable& sheets) {
    if (auto data = FindObjectData(source.data, layer.name)) object.SetAttributes(data->GetAttributeNames());
    if (StartsWith(layer.name, "place_", false)) {
        object.SetHitArea(CContainer::Create());
    } else {
        // The sheet table is keyed by bare file name, so the layer's folder is cut off:
        // "pics\\vase.png" looks up "vase.png".
        const std::string image = layer.fileName.substr(BackslashFolderOf(layer.fileName).size());
        const auto entry = sheets.find(image);
        object.Load(source.folder + layer.fileName, layer, entry == sheets.end() ? CSheetEntry() : entry->second);
    }
    // Comes after Load or SetHitArea, as PlaceOnLayer adds the current view as a child.
    PlaceOnLayer(object, layer);
    object.SetScale(1, 1);
    object.SetObjectName(Trim(layer.name, " ", TrimBoth));
}

void ReportSceneError(const CXmlException& error) {
    Platform::ReportContentFile(error.File(), error.Reason() + "; the level scene is not loaded");
}

}  // namespace Core::Xml
