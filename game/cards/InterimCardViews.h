#pragma once
// INTERIM until the generated card views land: stands in for them.
#include "core/fonts/Label.h"
#include "game/cards/ShopperCardBaseAnim.h"
namespace Anims {
class CInterimCardView : public CShopperCardBaseAnim {
public:
    static Core::THolder<CInterimCardView> Create() {
        Core::THolder<CInterimCardView> v(new CInterimCardView);
        v->m_label = Core::CLabel::CreateEmpty();
        v->AddChild(v->m_label);
        v->OnCreate();
        return v;
    }
    Core::THolder<Core::CLabel> GetCaptionLabel() override { return m_label; }
    Core::THolder<Core::CLabel> m_label;
};
using CShoperCardAnim = CInterimCardView;
using CSpecialShoperCardAnim = CInterimCardView;
}  // namespace Anims
