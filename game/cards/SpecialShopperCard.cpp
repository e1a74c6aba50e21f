/*
 * Only the view differs from a regular card; every other method is inherited.
 */
#include "game/cards/SpecialShopperCard.h"

#include "anims/gamehud/ShopperCards.h"

void CSpecialShopperCard::CreateView(Core::THolder<Core::CContainer> parent) {
    m_view = Anims::CSpecialShoperCardAnim::Create();
    if (parent) parent->AddChild(m_view);
}
