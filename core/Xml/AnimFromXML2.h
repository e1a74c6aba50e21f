#pragma once
// CAnimFromXML2<T>: the picture scene of a hidden-object level, read by
// LoadScene from its scene file and its data file. Each layer becomes one
// game object of type T (a CGameObject), a child of the scene and an entry
// of its ordered object list, which is what the level searches and clicks.
// Layer images packed into sprite sheets are cut out through the folder's
// "sheetData.xml"; a layer named "place_..." is an anchor without a picture.
// The object type is a parameter so that the level's own objects stay out
// of the framework.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/anim/Animation.h"
#include "core/tree/Holder.h"
#include "core/tree/Rect.h"
#include "core/tree/Vector2.h"
#include "core/Xml/AdditionalObjectData.h"
#include "core/Xml/GameObject.h"
#include "core/Xml/SceneLayer.h"
#include "core/Xml/SheetTable.h"
#include "core/Xml/XmlDocument.h"

namespace Core::Xml {

// What a level scene is built from.
struct CSceneSource {
    std::string folder;  // the scene file's folder, up to its last backslash
    CSceneDescription description;
    ObjectDataList data;
    // Kept so that the data's element views stay valid.
    std::shared_ptr<CDocument> dataDocument;
};

// Reads the scene file and, unless its name is empty, the data file (the
// objects below the first child of its root). Throws CXmlException naming
// the file that is missing, malformed or lacks an element.
CSceneSource ReadSceneSource(const std::string& sceneFile, const std::string& dataFile);
// The scene folder + the folder of the first layer's file + "sheetData.xml".
std::string SheetTablePath(const CSceneSource& source);
// Gives a new object its layer: the kinds its data names, its picture (the
// sheet entry of its image when the table has one; an empty view for a
// "place_" layer), its pose on the layer, scale 1 and the layer's name
// trimmed of spaces.
void SetUpLayerObject(CGameObject& object, const CSceneLayer& layer, const CSceneSource& source,
                      const SheetTable& sheets);
// Reports the file a scene could not be loaded from, once.
void ReportSceneError(const CXmlException& error);

template <class T>
class CAnimFromXML2 : public CAnimation {
public:
    using ObjectHolder = THolder<T>;
    using ObjectList = std::vector<ObjectHolder>;

    // Reads both files and, unless the build is deferred, builds every layer.
    // Every object's drawing layer is multiplied by layerFactor. Throws
    // CXmlException naming the file; LoadScene is the form that reports.
    static THolder<CAnimFromXML2> Load(const std::string& sceneFile, const std::string& dataFile, bool deferBuild,
                                       int layerFactor) {
        THolder<CAnimFromXML2> scene(new CAnimFromXML2(ReadSceneSource(sceneFile, dataFile), layerFactor));
        if (!deferBuild) {
            scene->Build(-1);
            scene->m_buildPosition = scene->GetLayerCount();
        }
        return scene;
    }

    ~CAnimFromXML2() override { m_objects.clear(); }

    // The step of a deferred build: restart starts it over from the first
    // layer when it has not begun. Builds the layer at the build position
    // (every layer while the position is -1).
    void BuildStep(bool restart) {
        if (restart && m_buildPosition == -1) m_buildPosition = 0;
        Build(m_buildPosition);
    }
    void ApplyStep(bool restart) override { BuildStep(restart); }

    // Builds layer `index`, or every layer for -1 (then the scene's bounds
    // are kept). The sheet table is read at the first build. An index
    // outside the layers builds nothing.
    void Build(int index) {
        const auto& layers = m_source.description.layers;
        if (layers.empty()) return;
        if (!m_sheetsRead) {
            ReadSheetTable(SheetTablePath(m_source), m_sheets);
            m_sheetsRead = true;
        }
        if (index == -1) {
            for (const CSceneLayer& layer : layers) AddLayerObject(layer);
            m_bounds = GetBounds();
        } else if (index >= 0 && index < GetLayerCount()) {
            AddLayerObject(layers[static_cast<std::size_t>(index)]);
        }
    }

    // Of the objects that carry the attribute and are hit at the point, the
    // one with the highest layer; at equal layers the earlier one.
    ObjectHolder FindTopObjectAt(const Vector2& point, const std::string& attribute) const {
        ObjectHolder top;
        for (const ObjectHolder& object : m_objects) {
            if (!object->HasAttribute(attribute) || !object->HitTest(point)) continue;
            if (!top || object->GetLayer() > top->GetLayer()) top = object;
        }
        return top;
    }
    // The objects that carry every one of the names, in list order.
    ObjectList CollectObjectsWithAll(const std::vector<std::string>& names) const {
        ObjectList found;
        for (const ObjectHolder& object : m_objects)
            if (std::all_of(names.begin(), names.end(), [&](const std::string& n) { return object->HasAttribute(n); }))
                found.push_back(object);
        return found;
    }
    ObjectList CollectObjectsWith(const std::string& name) const { return CollectObjectsWithAll({name}); }

    // Appends an object made during play (it joins the look-ups above); the
    // caller adds it to the tree.
    void AddObject(ObjectHolder object) {
        if (object) m_objects.push_back(std::move(object));
    }
    // Takes the object out of the list only: it stays in the tree and on screen.
    void RemoveObject(const ObjectHolder& object) {
        const T* target = object.Get();
        std::erase_if(m_objects, [target](const ObjectHolder& held) { return held.Get() == target; });
    }
    // Takes the object out of the tree and destroys it; the list is not touched.
    void DetachObject(ObjectHolder object) {
        if (!object) return;
        RemoveChild(object);
        object->Destroy();
    }

    const ObjectList& GetObjects() const { return m_objects; }
    const CSceneDescription& GetDescription() const { return m_source.description; }
    const std::string& GetFolder() const { return m_source.folder; }
    const SheetTable& GetSheetTable() const { return m_sheets; }
    // The bounds of every object after a full build.
    const Rect& GetSceneBounds() const { return m_bounds; }
    int GetLayerCount() const { return static_cast<int>(m_source.description.layers.size()); }
    int GetBuildPosition() const { return m_buildPosition; }

private:
    CAnimFromXML2(CSceneSource source, int layerFactor) : m_source(std::move(source)), m_layerFactor(layerFactor) {}

    void AddLayerObject(const CSceneLayer& layer) {
        ObjectHolder object = T::Create();
        SetUpLayerObject(*object, layer, m_source, m_sheets);
        m_objects.push_back(object);
        object->SetLayer(object->GetLayer() * m_layerFactor);
        AddChild(object);
    }

    CSceneSource m_source;
    int m_layerFactor = 1;
    ObjectList m_objects;
    SheetTable m_sheets;
    bool m_sheetsRead = false;
    Rect m_bounds;
    int m_buildPosition = -1;
};

// The scene, or an empty holder when the scene file or the data file is
// missing, malformed or lacks its root or scene element; the file is
// reported (ReportSceneError).
template <class T>
THolder<CAnimFromXML2<T>> LoadScene(const std::string& sceneFile, const std::string& dataFile, bool deferBuild,
                                    int layerFactor) {
    try {
        return CAnimFromXML2<T>::Load(sceneFile, dataFile, deferBuild, layerFactor);
    } catch (const CXmlException& error) {
        ReportSceneError(error);
        return {};
    }
}

}  // namespace Core::Xml
