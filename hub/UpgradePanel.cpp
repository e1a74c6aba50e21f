/*
 * Builds the stage-choosing window for one upgrade item and turns its stage buttons' mouse events
 * into item-and-stage events for listeners. Init runs once the panel is a child control. It puts
 * the coin and price label on the price place, sets the title and tags each stage button with its
 * stage number from 1. It then ticks and disables stages priced 0, adds icons and dims
 * unaffordable ones, and finally hides and disables the opener. RefreshAffordability can rerun the
 * money checks later. Update keeps the not-enough-money hint on the mouse, and OnDestroy restores
 * or destroys the opener.
 */
#include "hub/UpgradePanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/fonts/FontRegistry.h"
#include "core/input/InputManager.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "core/text/TextConvert.h"
#include "core/text/TextStore.h"
#include "game/profile/ProfileManager.h"
#include "registry/ResourceFolders.h"
#include "registry/TextureCatalogue.h"

namespace {

constexpr const char* PriceFont = ".\\Fonts\\Boris_15.bin";
constexpr int CoinLayer = 851;
constexpr int PriceLayer = 850;
constexpr int TickLayer = 10;
constexpr int IconLayer = 2;

CProfileManager& Store() { return CProfileManager::Instance(); }

// Toward zero, within the int range (a price from a damaged file must not overflow).
int TruncatedPrice(float price) {
    if (std::isnan(price)) return 0;
    // 2147483520 is the largest float below 2^31, so the cast stays in int range. The cast
    // truncates toward zero: 3e9 becomes 2147483520 and -7.9 becomes -7.
    return static_cast<int>(std::clamp(price, -2147483520.0f, 2147483520.0f));
}

}  // namespace

Core::THolder<CUpgradePanel> CUpgradePanel::Create(int itemIndex, Core::THolder<CBaseUpgradeButton> opener) {
    return Core::THolder<CUpgradePanel>(new CUpgradePanel(itemIndex, std::move(opener)));
}

CUpgradePanel::CUpgradePanel(int itemIndex, Core::THolder<CBaseUpgradeButton> opener)
    : m_itemIndex(itemIndex), m_opener(std::move(opener)) {}

float CUpgradePanel::Money() { return Store().GetCurrentPlayer().Money; }

std::vector<Core::THolder<CUpgradeButton>> CUpgradePanel::GetStageButtons() {
    std::vector<Core::THolder<CUpgradeButton>> buttons;
    // Keeps only the list parts that are CUpgradeButton, in list order; Init numbers the stages by
    // this order.
    for (const Core::THolder<Core::CComponent>& part : GetListButtons())
        if (auto button = Core::HolderDynamicCast<CUpgradeButton>(part)) buttons.push_back(button);
    return buttons;
}

void CUpgradePanel::Init() {
    Core::THolder<CUpgradePanel> self(this);
    CUpgradePanelParent::Init();
    PlayOpenAnimation();

    Core::THolder<Anims::CPlace> pricePlace = GetPricePlace();
    m_coin = Core::CSprite::Create(Textures::MainScreen_Coin, 2, 0xFFFFFFFF);
    m_coin->SetTransform(-15, 0, 20, 24, 0, 1);
    m_coin->SetLayer(CoinLayer);
    pricePlace->AddChild(m_coin);
    m_priceLabel = Core::CLabel::Create(Core::GetFont(PriceFont), L"{0}", 2, 0xFFFFFFFF, 0, 0, 0, false);
    m_priceLabel->SetTransform(0, 0, 1, 1, 0, 1);
    m_priceLabel->SetLayer(PriceLayer);
    pricePlace->AddChild(m_priceLabel);

    Core::PlaySound(OpenedSound, false, 0.0f);

    const CUpgradeItemInfo item = Store().FindUpgradeItemByIndex(m_itemIndex);
    GetTitleLabel()->SetText(Core::GetText(item.Name, L"Upgrades"));

    // The price the panel charges: that of a stage the item does not show
    // (50 for a bought item, else the item's own price).
    const int16_t* state = Store().GetCurrentPlayer().UpgradeState(m_itemIndex);
    // A stored state of exactly 1 shows stage 2's price; any other value, or no state, shows stage
    // 1's.
    const int shown = Store().GetUpgradeItemPrice(m_itemIndex, state && *state == 1 ? 2 : 1);
    // The label's initial text "{0}" serves as the pattern, filled here with the price.
    m_priceLabel->SetText(Core::Format(m_priceLabel->GetText(), shown));

    const float coinWidth = m_coin->GetBounds().GetWidth();
    const float labelWidth = m_priceLabel->GetBounds().GetWidth();
    // Places the pair by the two widths. A coin 20 wide and a label 40 wide put the coin at x =
    // -20 and the label at x = -10.
    m_coin->SetX(std::floor(-labelWidth / 2));
    m_priceLabel->SetX(std::floor((coinWidth - labelWidth) / 2));

    const std::vector<Core::THolder<CUpgradeButton>> buttons = GetStageButtons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Core::THolder<CUpgradeButton>& button = buttons[i];
        button->GetMouseEnterEvent().Add(Core::MakeDelegate(this, &CUpgradePanel::OnStageEnter));
        button->GetMouseLeaveEvent().Add(Core::MakeDelegate(this, &CUpgradePanel::OnStageLeave));
        button->GetClickEvent().Add(Core::MakeDelegate(this, &CUpgradePanel::OnStageClick));
        // Tag carries the stage into the event handlers and into RefreshAffordability.
        const int stage = static_cast<int>(i) + 1;
        button->Tag = stage;
        const int price = Store().GetUpgradeItemPrice(m_itemIndex, stage);
        // A stage priced 0 gets the tick sprite and its button is disabled.
        if (price == 0) {
            Core::THolder<Core::CSprite> tick = Core::CSprite::Create(Textures::Minigames_Trivia_Yes, 2, 0xFFFFFFFF);
            tick->SetTransform(0, 0, 50, 48, 0, 1);
            tick->SetLayer(TickLayer);
            button->AddChild(tick);
            button->SetEnabled(false);
        }
        Core::THolder<Core::CContainer> icon;
        // The icon key is the narrowed item name, then "_icon_", then the stage: "Sofa" at stage 2
        // gives "Sofa_icon_2". With no factory for the key, the button gets no icon.
        const std::string iconName = Core::WideToNarrow(item.Name) + "_icon_" + std::to_string(stage);
        if (Core::THolder<Core::IContainerR> factory = Anims::UpdateIcons::Get(iconName)) {
            icon = factory->Create();
            icon->SetLayer(IconLayer);
            button->AddChild(icon);
        }
        AddControl(button);
        // Icon dimming is decided only here; RefreshAffordability later updates the purchasable
        // flag but never the icon alpha.
        if (Money() < static_cast<float>(price)) {
            if (icon) icon->SetAlpha(UnaffordableIconAlpha);
            button->SetPurchasable(false);
        }
    }

    // Also sets the price colour, which the loop does not touch.
    RefreshAffordability();

    if (m_opener) {
        m_opener->SetEnabled(false);
        // The world alpha is saved before hiding so OnDestroy can give it back.
        m_openerAlpha = m_opener->GetWorldAlpha();
        m_opener->SetAlpha(0);
    }
}

void CUpgradePanel::RefreshAffordability() {
    int price = TruncatedPrice(Store().FindUpgradeItemByIndex(m_itemIndex).Price);
    // The colour threshold is the item's truncated catalogue price, replaced by ChangePrice
    // whenever stage 1 costs ChangePrice or less. For example, stage 1 at 0 or 50 makes the colour
    // compare money with 50.
    if (Store().GetUpgradeItemPrice(m_itemIndex, 1) <= ChangePrice) price = ChangePrice;
    if (m_priceLabel) m_priceLabel->SetColor(Money() < static_cast<float>(price) ? UnaffordableColour : AffordableColour);
    for (const Core::THolder<CUpgradeButton>& button : GetStageButtons()) {
        // Each button's flag is recomputed from its own stage's price, so a stage can turn payable
        // or unpayable.
        const bool purchasable = Money() >= static_cast<float>(Store().GetUpgradeItemPrice(m_itemIndex, button->Tag));
        button->SetPurchasable(purchasable);
        // Only a hint whose button became payable goes; any other hint keeps following the mouse.
        if (m_hint && m_hintedButton == button && purchasable) DropHint();
    }
}

void CUpgradePanel::DropOpener() {
    if (!m_opener) return;
    // Moved out so m_opener is already empty when the opener is destroyed; OnDestroy then has
    // nothing to restore.
    Core::THolder<CBaseUpgradeButton> opener = std::move(m_opener);
    opener->Destroy();
}

void CUpgradePanel::DropHint() {
    // Both members are cleared together; Update checks both before moving a hint.
    if (m_hint) m_hint->Destroy();
    m_hint = nullptr;
    m_hintedButton = nullptr;
}

void CUpgradePanel::OnStageEnter(Core::THolder<Core::UI::CControlBase> control) {
    Core::THolder<CUpgradeButton> button = Core::HolderDynamicCast<CUpgradeButton>(control);
    if (!button) return;
    // Any earlier hint goes first, so at most one hint exists.
    DropHint();
    if (!button->IsPurchasable()) {
        m_hint = Anims::CUpgradeButtonHint::Create();
        button->AddChild(m_hint);
        m_hintedButton = button;
    }
    m_stageEnterEvent.Invoke(m_itemIndex, button->Tag);
}

void CUpgradePanel::OnStageLeave(Core::THolder<Core::UI::CControlBase> control) {
    Core::THolder<CUpgradeButton> button = Core::HolderDynamicCast<CUpgradeButton>(control);
    if (!button) return;
    // Leaving onto another hovered, enabled stage button returns early. It keeps the hint and
    // fires no leave event, so listeners see no gap between two stages.
    for (const Core::THolder<CUpgradeButton>& other : GetStageButtons())
        if (other != button && other->IsMouseOver() && other->IsEnabled()) return;
    DropHint();
    m_stageLeaveEvent.Invoke(m_itemIndex, button->Tag);
}

void CUpgradePanel::OnStageClick(Core::THolder<Core::UI::CControlBase> control, const Core::Vector2&,
                                 Core::Input::Key) {
    Core::THolder<CUpgradeButton> button = Core::HolderDynamicCast<CUpgradeButton>(control);
    if (!button) return;
    // The panel travels with the click, so a listener can act on it, e.g. through
    // RefreshAffordability or DropOpener.
    m_stageClickEvent.Invoke(Core::THolder<CUpgradePanel>(this), m_itemIndex, button->Tag);
}

void CUpgradePanel::Update(const float& dt) {
    Core::THolder<CUpgradePanel> self(this);
    CActionWorker::Update(dt);
    if (!m_hint || !m_hintedButton) return;
    // The hint is the hinted button's child, so it is positioned in that button's local space,
    // HintOffsetX to the right of the mouse.
    const Core::Vector2 at = m_hintedButton->WorldToLocal(Core::CInputManager::Instance().GetMousePos());
    m_hint->SetPosition(at.x + HintOffsetX, at.y);
}

void CUpgradePanel::OnDestroy() {
    Core::PlaySound(ClosedSound, false, 0.0f);
    CUpgradePanelParent::OnDestroy();
    if (!m_opener) return;
    // An opener that never joined the map only lent the panel its places:
    // nothing else takes its tree apart.
    if (!m_opener->GetParent()) {
        DropOpener();
        return;
    }
    m_opener->SetEnabled(true);
    // An opener that cannot be paid for comes back at CBaseUpgradeButton::DimAlpha instead of its
    // saved alpha.
    m_opener->SetAlpha(m_opener->IsAffordable() ? m_openerAlpha : CBaseUpgradeButton::DimAlpha);
}
