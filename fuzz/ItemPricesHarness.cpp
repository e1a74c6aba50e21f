// Item prices, the table behind the shopper cards.
#include "FuzzSupport.h"
#include "game/profile/ProfileManager.h"

VT_FUZZ_ENTRY {
    Fuzz::Prepare();
    CProfileManager::ResetForTests();
    Fuzz::WriteContent("Texts/itemsPrices.xml", Fuzz::AsString(data, size));
    CProfileManager::Instance().LoadItemPrices();
    CProfileManager::Instance().GetItemPrice("Vase");
    return 0;
}
