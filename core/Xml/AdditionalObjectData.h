#pragma once
// The extra data of one named scene object, from the object-data file:
//
//   <objects>
//     <object Name="vase">
//       <attributes><a Name="GameObject"/><a Name="ClickableObject"/></attributes>
//
// The element view stays usable only while its document lives; the names
// are copies.

#include <set>
#include <string>
#include <vector>

#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "core/Xml/XmlElement.h"

namespace Core::Xml {

class CAdditionalObjectData : public CRefCount {
public:
    CAdditionalObjectData() = default;
    // "Name" and a first child element are required, and each child of that
    // one needs its "Name".
    explicit CAdditionalObjectData(const CElement& element);

    const CElement& GetElement() const { return m_element; }
    const std::set<std::string>& GetAttributeNames() const { return m_attributeNames; }
    const std::string& GetName() const { return m_name; }

private:
    CElement m_element;
    std::set<std::string> m_attributeNames;
    std::string m_name;
};

using ObjectDataList = std::vector<THolder<CAdditionalObjectData>>;

// One entry per child element, in document order.
ObjectDataList ReadObjectDataList(const CElement& element);
// The first entry of that exact name, or an empty holder.
THolder<CAdditionalObjectData> FindObjectData(const ObjectDataList& list, const std::string& name);

}  // namespace Core::Xml
