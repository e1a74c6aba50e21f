// The upgrade items on the mansion's map: each item shows the picture of
// its bought stage, an item the player can buy carries a buy button, and
// the screen may glide to one of the buttons when it opens.

#include <set>
#include <string>

#include "core/actions/ExecuteAction.h"
#include "core/particles/PlayParticle2Action.h"
#include "core/text/SelectByPrefix.h"
#include "core/text/TextConvert.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/save/FlagLists.h"
#include "hub/MainScreen.h"
#include "platform/DebugSink.h"
#include "registry/ResourceFolders.h"

namespace {

// Where the search for the cheapest buyable item starts.
constexpr std::int32_t NoPriceSeen = 9999999;
// The one item whose new stages come without bubbles.
constexpr const wchar_t* UnbubbledItem = L"BuildingPaint";

}  // namespace

std::int16_t* CMainScreen::UpgradeStateOf(std::int32_t index) {
    std::int16_t* state = CurrentPlayer().UpgradeState(index);
    static std::set<std::int32_t> reported;
    if (!state && reported.insert(index).second)
        Platform::DebugOutput("Main screen: upgrade item " + std::to_string(index) +
                              " has no upgrade state; it is left off the map\n");
    return state;
}

void CMainScreen::BuildUpgradeItems() {
    CPlayerProfile& player = CurrentPlayer();
    const auto flags = player.FlagLists.find(FlagList::UnlockedUpgradeItem);
    const bool unlockPending = flags != player.FlagLists.end() && !flags->second.empty();

    std::int32_t cheapestPrice = NoPriceSeen;
    Core::THolder<CBaseUpgradeButton> cheapest;
    for (const CUpgradeItemInfo& item : CGameData::Instance().UpgradeItems) {
        const std::int16_t* state = UpgradeStateOf(item.Index);
        if (!state) continue;
        const std::int16_t shown = *state;
        PlaceUpgradeItem(item, shown > 0 ? shown : 0, false);
        if (shown >= 0) continue;
        const std::size_t before = m_upgradeButtons.size();
        CreateUpgradeButton(item);
        if (m_upgradeButtons.size() == before) continue;  // the item has no button class
        if (!unlockPending && item.Price < static_cast<float>(cheapestPrice)) {
            // Not bought, so this is the item's own price, truncated.
            cheapestPrice = CProfileManager::Instance().GetUpgradeItemPrice(item.Index, 1);
            cheapest = m_upgradeButtons.back();
        }
    }

    if (player.RegularLevelsCompleted >= UpgradeHintLevels) {
        const bool hintDue = CProfileManager::Instance().CountOpenUpgradeItems() >= 2 &&
                             player.Money >= UpgradeHintMoney && !m_help.WasHintShown(UpgradeHint);
        if (hintDue) {
            if (!unlockPending && !m_upgradeButtons.empty()) {
                const Core::Vector2 at = m_upgradeButtons.back()->GetHitTarget()->GetPosition();
                ScrollMapTo(at.x, at.y, ItemGlideSeconds)
                    ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMainScreen::ShowUpgradeHint)));
            }
        } else if (!unlockPending && cheapest && player.OfferQuestsPending) {
            const Core::Vector2 at = cheapest->GetHitTarget()->GetPosition();
            ScrollMapTo(at.x, at.y, ItemGlideSeconds);
        }
    }
    RefreshAffordability();
}

void CMainScreen::PlaceUpgradeItem(const CUpgradeItemInfo& item, std::int32_t stage, bool withBubbles) {
    // An index the game data does not know gives a nameless item, whose
    // empty prefix would take every picture off the map.
    if (item.Name.empty()) return;
    bool enabled = true;
    for (const auto& [name, control] : Core::SelectByPrefix(m_placedItems, item.Name)) {
        if (!control) continue;
        m_destroyQueue.push_back(control);
        enabled = control->IsEnabled();
        m_placedItems.erase(name);
    }

    const std::string prefix = Core::WideToNarrow(item.Name) + std::to_string(stage + 1);
    Anims::UpdateAnims::EnsureFilled();
    Core::THolder<Anims::CMainScreenMapLayer> map = GetMapLayer();
    for (const auto& [name, factory] : Core::SelectByPrefix(Anims::UpdateAnims::s_containerMap, prefix)) {
        if (!factory) continue;
        Core::THolder<Core::CContainer> picture = factory->Create();
        const std::int16_t* state = UpgradeStateOf(item.Index);
        if (withBubbles && state && stage != *state && item.Name != UnbubbledItem) AddUpgradeBubbles(picture);
        Core::THolder<CUpgradeItemControl> control = CUpgradeItemControl::Create(picture, item.Name);
        control->SetEnabled(enabled);
        map->AddChild(control);
        map->AddControl(control);
        control->GetClickEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnItemClicked));
        m_placedItems[Core::NarrowToWide(name)] = control;
    }
}

void CMainScreen::CreateUpgradeButton(const CUpgradeItemInfo& item) {
    Anims::UpdateButtons::EnsureFilled();
    Core::THolder<Anims::CMainScreenMapLayer> map = GetMapLayer();
    const std::string name = Core::WideToNarrow(item.Name);
    for (const auto& [entry, factory] : Core::SelectByPrefix(Anims::UpdateButtons::s_containerMap, name)) {
        Core::THolder<CBaseUpgradeButton> button =
            factory ? Core::HolderDynamicCast<CBaseUpgradeButton>(factory->Create()) : nullptr;
        if (!button) continue;
        button->Tag = item.Index;
        Core::THolder<Core::UI::CControlBase> body = Core::HolderDynamicCast<Core::UI::CControlBase>(button->GetHitTarget());
        if (body) {
            body->GetClickEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnUpgradeButtonClick));
            body->GetMouseEnterEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnUpgradeButtonEnter));
            body->GetMouseLeaveEvent().Add(Core::MakeDelegate(this, &CMainScreen::OnUpgradeButtonLeave));
        }
        map->AddControl(button);
        map->AddChild(button);
        m_upgradeButtons.push_back(button);

        // The item has just become buyable: the map glides to its button,
        // which then sparkles. The flag goes, so this happens once.
        if (body && CProfileManager::Instance().TestFlag(FlagList::UnlockedUpgradeItem, item.Name, true)) {
            Core::THolder<Core::CPlayParticle2Action> sparkle =
                Core::CPlayParticle2Action::Create(body, UnlockEffect, Core::Vector2(0, 0), UnlockEffectLayer,
                                                   UnlockEffectSeconds);
            const Core::Vector2 at = body->GetPosition();
            ScrollMapTo(at.x, at.y, ItemGlideSeconds)->AddNext(sparkle);
        }
    }
}
