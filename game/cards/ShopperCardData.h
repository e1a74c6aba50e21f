#pragma once
// CShopperCardData: one customer card of a level file, read once and never
// changed:
//
//   <Card Price="30" IconID="0">
//     <Captions><C>Vase</C></Captions>
//     <Items><I>i_vase_a1_p1</I></Items>
//   </Card>
//
// Captions and items are the texts of the children of "Captions" and
// "Items", whatever their element names, in document order.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Xml/XmlElement.h"
#include "core/tree/RefCount.h"

class CShopperCardData : public Core::CRefCount {
public:
    // Every part is required: "Price" (a number), "IconID" (an integer),
    // "Captions" with at least one caption and "Items", each caption and item
    // with text. A missing or malformed part throws the XML wrapper's error.
    explicit CShopperCardData(const Core::Xml::CElement& card);

    const std::vector<std::wstring>& GetCaptions() const { return m_captions; }
    const std::vector<std::string>& GetItems() const { return m_items; }
    float GetPrice() const { return m_price; }
    int32_t GetIconNumber() const { return m_iconNumber; }

private:
    std::vector<std::wstring> m_captions;
    std::vector<std::string> m_items;
    float m_price = 0;
    int32_t m_iconNumber = 0;
};
