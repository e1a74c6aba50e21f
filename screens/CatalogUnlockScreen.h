#pragma once
// placeholder class CCatalogUnlockScreen
// The catalog-found dialog, standing in until it is built: it unlocks
// nothing and closes in its first frame.

#include "anims/gamehud/CatalogFoundDialog.h"
#include "screens/PlaceholderDialog.h"

class CCatalogUnlockScreen : public CPlaceholderDialog<Anims::CCatalogFoundDialog> {};
