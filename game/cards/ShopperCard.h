#pragma once
// CShopperCard: a customer's card in a hidden-object level. It holds the
// level objects the customer still wants; each find of one of them removes
// it and shows the next caption, and the card is complete when the last is
// collected. The card owns its view (a scene object that shows the caption)
// and counts the time it spends in a slot of the card row.

#include <cstdint>
#include <string>
#include <vector>

#include "core/tree/Container.h"
#include "core/tree/Holder.h"
#include "core/tree/RefCount.h"
#include "game/cards/ShopperCardBaseAnim.h"
#include "game/cards/ShopperCardData.h"
#include "game/objects/ISpyGameObject.h"

class CShopperCard : public Core::CRefCount {
public:
    explicit CShopperCard(Core::THolder<CShopperCardData> data);

    // Makes the regular view: layer 4, folded, transparent until the card
    // row shows it, added to the parent.
    virtual void CreateView(Core::THolder<Core::CContainer> parent);

    void AddItem(Core::THolder<CISpyGameObject> item);
    // Removes the first wanted object of the found object's name and updates
    // the caption; false when the card wants no such object.
    bool CollectItem(Core::THolder<CISpyGameObject> found);
    // Points the found object at the view's top-left corner when the card
    // wants an object of its name; removes nothing.
    bool ClaimItem(Core::THolder<CISpyGameObject> found);

    // The caption for the number of items left: with n left captions[n - 1],
    // with none captions[0]; the index stops at the last caption.
    std::wstring GetCaption() const;
    void UpdateCaption();

    // Makes every wanted object count as a find when clicked.
    void ActivateItems();
    void SetItemsTarget(float x, float y);

    void AddTime(float seconds) { m_elapsedTime += seconds; }
    float GetElapsedTime() const { return m_elapsedTime; }
    void SetNumber(int32_t number) { m_number = number; }
    int32_t GetNumber() const { return m_number; }
    float GetPrice() const { return m_data->GetPrice(); }
    // The money one find earns at the current player's level (the completed
    // regular levels + 1), from the game data's reward rows; 0 when no row
    // holds it.
    float GetItemReward() const;

    bool IsCompleted() const { return m_completed; }
    Core::THolder<CShopperCardBaseAnim> GetView() const { return m_view; }
    Core::THolder<CShopperCardData> GetData() const { return m_data; }
    const std::vector<Core::THolder<CISpyGameObject>>& GetItems() const { return m_items; }

protected:
    Core::THolder<CShopperCardBaseAnim> m_view;

private:
    // The first wanted object of the found object's name, or end.
    std::vector<Core::THolder<CISpyGameObject>>::iterator FindMatch(const CISpyGameObject& found);

    std::vector<Core::THolder<CISpyGameObject>> m_items;
    Core::THolder<CShopperCardData> m_data;
    bool m_completed = false;
    float m_elapsedTime = 0;
    int32_t m_number = 0;
};
