/*
 * Reads, for each object element, its name and the set of names of the children of its first child
 * element. The entries are kept in a list in document order and looked up by exact name.
 */
#include "core/Xml/AdditionalObjectData.h"

namespace Core::Xml {

CAdditionalObjectData::CAdditionalObjectData(const CElement& element) : m_element(element) {
    m_name = element.Attribute<std::string>("Name");
    // Repeated names collapse into one entry of the set.
    for (CElement attribute : element.FirstChild().Children())
        m_attributeNames.insert(attribute.Attribute<std::string>("Name"));
}

ObjectDataList ReadObjectDataList(const CElement& element) {
    ObjectDataList list;
    for (CElement object : element.Children())
        list.push_back(THolder<CAdditionalObjectData>(new CAdditionalObjectData(object)));
    return list;
}

THolder<CAdditionalObjectData> FindObjectData(const ObjectDataList& list, const std::string& name) {
    // Empty holders in the list are skipped; with repeated names the earlier entry wins.
    for (const auto& data : list)
        if (data && data->GetName() == name) return data;
    return {};
}

}  // namespace Core::Xml
