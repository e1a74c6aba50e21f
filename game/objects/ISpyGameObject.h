#pragma once
// CISpyGameObject: an item of a hidden-object level. On top of the scene
// loader's game object it carries where it flies when it is found, its
// difficulty and the found flag: set while no shown card wants the item
// (on no shown card, or found already), so a click on it is a click on a
// found item and the hint passes it over.

#include <cstdint>

#include "core/Xml/GameObject.h"
#include "core/tree/Holder.h"
#include "core/tree/Vector2.h"

class CISpyGameObject : public Core::Xml::CGameObject {
public:
    static Core::THolder<CISpyGameObject> Create();

    CISpyGameObject() = default;

    // Reads the required "Difficult" attribute of the data's element; a
    // missing or non-integer value throws the XML wrapper's error and leaves
    // the object as it was. An empty holder does nothing.
    void WriteAttributes(Core::THolder<Core::Xml::CAdditionalObjectData> data) override;

    // Where the object flies when it is found, in scene coordinates.
    const Core::Vector2& GetTargetPoint() const { return m_targetPoint; }
    void SetTargetPoint(const Core::Vector2& point) { m_targetPoint = point; }
    // The found flag: set while the object is not wanted (found, or on no
    // shown card, as at construction); cleared while a card wants it.
    bool IsFound() const { return m_found; }
    void SetFound(bool found) { m_found = found; }
    int32_t GetDifficulty() const { return m_difficulty; }

private:
    Core::Vector2 m_targetPoint{0, 0};
    int32_t m_difficulty = 0;  // nothing reads it before WriteAttributes
    bool m_found = true;
};
