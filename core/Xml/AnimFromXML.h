#pragma once
// CAnimFromXML: an exported picture scene as an animation with one game
// object per layer, children in layer-list order, each also kept in the
// object list. LoadAnimFromXML reads the scene file and the object-data
// file; their documents are released once the objects are built.

#include <string>
#include <vector>

#include "core/anim/Animation.h"
#include "core/tree/Holder.h"
#include "core/Xml/AdditionalObjectData.h"
#include "core/Xml/GameObject.h"
#include "core/Xml/SceneLayer.h"

namespace Core::Xml {

class CAnimFromXML : public CAnimation {
public:
    static THolder<CAnimFromXML> Create(const CSceneDescription& description, const ObjectDataList& data,
                                        const std::string& sceneFolder);

    ~CAnimFromXML() override;

    // One game object per layer, with the first data entry of the layer's name.
    void Build(const CSceneDescription& description, const ObjectDataList& data, const std::string& sceneFolder);
    // The list only: the object is not added as a child, nor removed as one.
    void AddObject(THolder<CGameObject> object);
    void RemoveObject(THolder<CGameObject> object);
    const std::vector<THolder<CGameObject>>& GetObjects() const { return m_objects; }

private:
    CAnimFromXML() = default;

    std::vector<THolder<CGameObject>> m_objects;
};

// The scene folder is the scene path up to its last backslash. A missing or
// malformed file, element or attribute throws CXmlException naming the file.
THolder<CAnimFromXML> LoadAnimFromXML(const std::string& scenePath, const std::string& dataPath);

}  // namespace Core::Xml
