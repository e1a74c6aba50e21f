/*
 * Fills a sale row from an item and lays its labels out from left to right; the rest event fires
 * only over the name.
 */
#include "hub/ForSaleItemCellControl.h"

#include "anims/SceneBuild.h"
#include "core/fonts/Label.h"
#include "core/text/Format.h"

Core::THolder<CForSaleItemCellControl> CForSaleItemCellControl::Create() {
    return Anims::CreateScene<CForSaleItemCellControl>();
}

void CForSaleItemCellControl::SetItem(const CItemCellInfo& item) {
    auto name = GetNameLabel();
    name->SetText(item.name);
    auto price = GetPriceLabel();
    // The price label's scene text serves as the format pattern for the value.
    price->SetText(Core::Format(price->GetText(), item.value));

    // The rare label starts 10 pixels after the name, and the dots 5 after that. For example, a
    // name at x 20 and 80 wide with a rare label 60 wide puts the rare label at 110 and the dots
    // at 175. A hidden rare label keeps its place.
    float x = name->GetPosition().x + name->GetBounds().GetWidth() + 10;
    auto rare = GetRareItemLabel();
    if (item.value < RareValue) {
        rare->SetAlpha(0);
    } else {
        rare->SetPosition(x, rare->GetPosition().y);
        x += rare->GetBounds().GetWidth() + 5;
    }
    auto dots = GetDotsLabel();
    dots->SetPosition(x, dots->GetPosition().y);
}

void CForSaleItemCellControl::OnMouseRest() {
    const Core::Rect bounds = GetNameLabel()->GetBounds();
    const Core::Vector2& at = GetRestPoint();
    // The edges count as inside.
    if (at.x >= bounds.minX && at.x <= bounds.maxX && at.y >= bounds.minY && at.y <= bounds.maxY)
        GetRestEvent().Invoke(Core::THolder<Core::UI::CControlBase>(this));
}
