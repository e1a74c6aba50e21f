#pragma once
// CGameObject: one layer of an exported picture scene as an animation. Its
// pictures live in a view container (offset so that the object's position
// is the layer's centre); its attribute set holds the kinds named for it in
// the object-data file. The game's level objects derive from it.

#include <string>
#include <vector>

#include "core/anim/Animation.h"
#include "core/Xml/AttributeTemplate.h"
#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "core/tree/Rect.h"
#include "core/text/StringUtils.h"
#include "core/Xml/AdditionalObjectData.h"
#include "core/Xml/SceneLayer.h"
#include "core/Xml/SheetEntry.h"

namespace Core::Xml {

using Core::ReplaceAll;

class CGameObject : public CAnimation, public CAttributeTemplate<std::string> {
public:
    static THolder<CGameObject> Create();

    CGameObject() = default;
    ~CGameObject() override;

    // Hands the object its extra data so a derived object can read its own
    // values from the data's element; the base keeps nothing.
    virtual void WriteAttributes(THolder<CAdditionalObjectData> data);
    // The container becomes the view (it is not added as a child) and its
    // bounds are cached.
    virtual void SetHitArea(THolder<CContainer> view);
    // Builds a new view from the layer's picture: the sheet entry's
    // rectangle when the entry names a file, else the pieces of the image's
    // cut log, else the whole image. A missing cut log is noted in the log
    // once per folder; one that cannot be read is reported. Either way the
    // whole image is used.
    virtual void Load(std::string imagePath, const CSceneLayer& layer, const CSheetEntry& sheetEntry);

    // Never hit while invisible.
    bool HitTest(const Vector2& point) override;
    // Also destroys the views that belong to no tree: the current one when
    // it is not a child (the object lets go of it), and those that SetHitArea
    // or a later Load replaced, which the object keeps until then.
    void Destroy() override;

    const std::string& GetObjectName() const { return m_objectName; }
    void SetObjectName(const std::string& name) { m_objectName = name; }
    THolder<CContainer> GetView() const { return m_view; }
    const Rect& GetHitBounds() const { return m_hitBounds; }

protected:
    // Declared so that the view is released first.
    std::string m_objectName;
    THolder<CContainer> m_view;
    Rect m_hitBounds;

private:
    // The view gives way to another; one outside any tree is kept, so that
    // Destroy frees it (its pictures and it hold each other).
    void ReplaceView(THolder<CContainer> view);
    // The views outside any tree, handed over for destruction.
    std::vector<THolder<CContainer>> TakeOwnViews();

    std::vector<THolder<CContainer>> m_replacedViews;
};

// The centre of a layer: its top-left corner plus half its size, half a
// pixel further on an axis whose whole size is odd, so that odd-sized
// pictures land on whole pixels.
Vector2 LayerCentre(const CSceneLayer& layer);
// Adds the object's view as its child and poses it on the layer: alpha 1,
// at the layer's centre, at the layer's drawing layer.
void PlaceOnLayer(CGameObject& object, const CSceneLayer& layer);

// A game object for a layer: its data's attribute names, the layer's
// picture from sceneFolder + the layer's file name, placed on the layer
// (PlaceOnLayer), named after the layer.
THolder<CGameObject> CreateGameObject(const CSceneLayer& layer, THolder<CAdditionalObjectData> data,
                                      const std::string& sceneFolder);

}  // namespace Core::Xml
