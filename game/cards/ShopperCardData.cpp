#include "game/cards/ShopperCardData.h"

#include "core/text/TextConvert.h"

namespace {

// The text of each child of the list, in order; a child without text is an error.
std::vector<std::string> ChildTexts(const Core::Xml::CElement& list) {
    std::vector<std::string> texts;
    for (Core::Xml::CElement child : list.Children()) {
        std::string text = child.Text();
        if (text.empty()) throw child.Error("an entry of '" + list.Name() + "' needs a text");
        texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace

CShopperCardData::CShopperCardData(const Core::Xml::CElement& card) {
    m_price = card.Attribute<float>("Price");
    m_iconNumber = card.Attribute<int>("IconID");

    Core::Xml::CElement captions = card.FirstChild("Captions");
    for (const std::string& caption : ChildTexts(captions)) m_captions.push_back(Core::Utf8ToWide(caption));
    // The card shows a caption even with no item left, so it needs one.
    if (m_captions.empty()) throw captions.Error("a shopper card needs at least one caption");

    m_items = ChildTexts(card.FirstChild("Items"));
}
