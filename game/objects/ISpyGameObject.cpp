/*
 * Creates items through a holder and reads each item's difficulty from the required "Difficult"
 * attribute.
 */
#include "game/objects/ISpyGameObject.h"

Core::THolder<CISpyGameObject> CISpyGameObject::Create() { return Core::THolder<CISpyGameObject>(new CISpyGameObject); }

void CISpyGameObject::WriteAttributes(Core::THolder<Core::Xml::CAdditionalObjectData> data) {
    if (!data) return;
    m_difficulty = data->GetElement().Attribute<int>("Difficult");
}
