// Prices of the items that customers ask for on shopper cards.
#include "core/Xml/XmlDocument.h"
#include "game/profile/ProfileManager.h"
#include "platform/ContentReport.h"

bool CProfileManager::LoadItemPrices() {
    // Read whole before anything is kept, so a bad file leaves no half table.
    std::unordered_map<std::string, int32_t> prices = m_itemPrices;
    try {
        Core::Xml::CDocument document = Core::Xml::CDocument::Load(ItemPricesFile);
        for (Core::Xml::CElement item : document.Root().Children())
            prices[item.Attribute<std::string>("name")] = item.Attribute<int>("price");
    } catch (const Core::Xml::CXmlException& error) {
        Platform::ReportContentFile(error.File(), error.Reason() + "; every shopper-card item is without a price");
        m_itemPrices.clear();
        return false;
    }
    m_itemPrices = std::move(prices);
    return true;
}

int32_t CProfileManager::GetItemPrice(const std::string& itemName) const {
    auto found = m_itemPrices.find(itemName);
    return found == m_itemPrices.end() ? -1 : found->second;
}
