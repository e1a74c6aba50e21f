/*
 * Builds a scene animation from an exported picture scene. LoadAnimFromXML reads the layer list
 * and the object data from two XML files, and Create passes them to Build, which makes one game
 * object per layer. Each object is held twice, in the object list and as a child, and RemoveObject
 * drops it from the list only.
 */
#include "core/Xml/AnimFromXML.h"

#include <algorithm>

#include "core/text/StringUtils.h"
#include "core/Xml/XmlDocument.h"

namespace Core::Xml {

THolder<CAnimFromXML> CAnimFromXML::Create(const CSceneDescription& description, const ObjectDataList& data,
                                           const std::string& sceneFolder) {
    THolder<CAnimFromXML> animation(new CAnimFromXML);
    animation->Build(description, data, sceneFolder);
    return animation;
}

CAnimFromXML::~CAnimFromXML() { m_objects.clear(); }

void CAnimFromXML::Build(const CSceneDescription& description, const ObjectDataList& data,
                         const std::string& sceneFolder) {
    for (const CSceneLayer& layer : description.layers) {
        // FindObjectData may find no entry, and CreateGameObject then leaves the object's
        // attribute set empty.
        THolder<CGameObject> object = CreateGameObject(layer, FindObjectData(data, layer.name), sceneFolder);
        AddObject(object);
        AddChild(object);
    }
}

void CAnimFromXML::AddObject(THolder<CGameObject> object) { m_objects.push_back(object); }

void CAnimFromXML::RemoveObject(THolder<CGameObject> object) {
    // Matches by the object pointed to rather than by holder, so every holder of that object
    // leaves the list.
    std::erase_if(m_objects, [&](const THolder<CGameObject>& held) { return held.Get() == object.Get(); });
}

THolder<CAnimFromXML> LoadAnimFromXML(const std::string& scenePath, const std::string& dataPath) {
    // Only a backslash ends the scene's folder.
    const std::string folder = FolderOf(scenePath, "\\");

    CDocument scene = CDocument::Load(scenePath);
    CSceneDescription description = ReadSceneDescription(scene.Root().FirstChild());
    CDocument data = CDocument::Load(dataPath);
    ObjectDataList objects = ReadObjectDataList(data.Root().FirstChild());
    return CAnimFromXML::Create(description, objects, folder);
}

}  // namespace Core::Xml
