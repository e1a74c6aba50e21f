// Buying upgrade stages on the main screen: the preview while a stage is
// hovered, the purchase, the bubbles on a newly bought picture, and the
// money counter with the buy buttons the money affords.

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/actions/ExecuteAction.h"
#include "core/actions/WaitActions.h"
#include "core/render/Sprite.h"
#include "core/sound/SoundActions.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/Trophies.h"
#include "hub/MainScreen.h"

namespace {

// Money written from this on shows whole digits only.
constexpr float WholeDigitsFrom = 1000000.0f;

}  // namespace

void CMainScreen::OnStageHoverIn(int index, int stage) {
    PlaceUpgradeItem(CProfileManager::Instance().FindUpgradeItemByIndex(index), stage, false);
}

void CMainScreen::OnStageHoverOut(int index, int) {
    const std::int16_t* state = UpgradeStateOf(index);
    if (!state) return;
    PlaceUpgradeItem(CProfileManager::Instance().FindUpgradeItemByIndex(index), *state >= 1 ? *state : 0, false);
}

void CMainScreen::OnStageBought(Core::THolder<CUpgradePanel> panel, int index, int stage) {
    CProfileManager& store = CProfileManager::Instance();
    const std::int16_t* state = UpgradeStateOf(index);
    if (!state) return;
    const bool firstPurchase = *state == -1;
    if (firstPurchase) CTrophies::Instance().Increment(Trophy::FirstUpgradePurchase);

    // The picture changes while the state still holds the old stage, so
    // the bubbles mark a change of stage.
    PlaceUpgradeItem(store.FindUpgradeItemByIndex(index), stage, true);
    CurrentPlayer().Money -= static_cast<float>(store.GetUpgradeItemPrice(index, stage));
    if (std::int16_t* stored = UpgradeStateOf(index)) *stored = static_cast<std::int16_t>(stage);
    UpdateMoneyLabel();

    // The item is bought: its buy button leaves the map for good.
    if (Core::THolder<CBaseUpgradeButton> opener = panel->GetOpener())
        std::erase(m_upgradeButtons, opener);
    panel->DropOpener();
    panel->SetEnabled(false);
    CloseUpgradePanel(panel, Core::Vector2(0, 0), Core::Input::Key(0));
    m_help.ShowHelp(BoughtHint, Core::Vector2(0, 0), false);
    TrySelectStoryDialog(std::wstring());  // queues the conversation of the items now bought

    // Beside the panel's closing, not behind it, so the outro comes after
    // exactly its delay.
    if (firstPurchase && store.AllUpgradeItemsBought()) {
        RunAction(Core::CWaitAction::Create(OutroDelay))
            ->AddNext(Core::CreateExecuteAction(Core::MakeDelegate(this, &CMainScreen::OpenOutro)));
    }
    // Saved at once, like a level result: a crash later loses neither the
    // money spent nor the stage bought.
    store.Save();
}

float CMainScreen::BubblesRate(float width, float height) {
    const double rate = static_cast<double>(height) * width / 4096.0 * 7.0;
    return rate < BubblesMaxRate ? static_cast<float>(rate) : BubblesMaxRate;
}

void CMainScreen::AddUpgradeBubbles(Core::THolder<Core::CContainer> picture) {
    const std::vector<Core::THolder<Core::CComponent>> children = picture->GetChildren();
    for (const Core::THolder<Core::CComponent>& child : children) {
        Core::THolder<Core::CSprite> sprite = Core::HolderDynamicCast<Core::CSprite>(child);
        if (!sprite || !sprite->GetTexture()) continue;
        Core::THolder<Core::CTextureResource> texture = sprite->GetTexture();
        const float width = texture->GetRect().GetWidth();
        const float height = texture->GetRect().GetHeight();
        if (width <= 0 || height <= 0) continue;  // nothing to emit from
        const Core::Rect bounds = sprite->GetBounds();

        Core::THolder<Core::CParticle2> bubbles = Core::CParticle2::Create(BubblesEffect, BubblesSeconds);
        bubbles->SetShapeFromTexture(texture, BubblesAlphaThreshold);
        bubbles->GetSettings().emissionRate = BubblesRate(width, height);
        bubbles->SetLayer(BubblesLayer);
        bubbles->SetScale(sprite->GetScale().x / width, sprite->GetScale().y / height);
        bubbles->SetX(sprite->GetPosition().x - bounds.GetWidth() / 2);
        bubbles->SetY(sprite->GetPosition().y - bounds.GetHeight() / 2);
        bubbles->SetFollowEmitter(true);
        picture->AddChild(bubbles);
        m_bubbleEmitters.push_back(bubbles);
    }
}

void CMainScreen::StepBubbleEmitters(const float& dt) {
    for (auto it = m_bubbleEmitters.begin(); it != m_bubbleEmitters.end();) {
        Core::THolder<Core::CParticle2> emitter = *it;
        emitter->Update(dt);
        if (emitter->IsFinished()) {
            emitter->Destroy();
            it = m_bubbleEmitters.erase(it);
        } else {
            ++it;
        }
    }
}

std::wstring CMainScreen::MoneyText(float money) {
    std::wostringstream text;
    text << money;
    const std::wstring written = text.str();
    if (std::fabs(money) < WholeDigitsFrom && written.find(L'e') == std::wstring::npos) return written;
    if (std::isnan(money)) return L"0";
    // Toward zero, within range (a damaged save must not overflow).
    return std::to_wstring(static_cast<long long>(std::clamp(money, -9.0e18f, 9.0e18f)));
}

void CMainScreen::UpdateMoneyLabel() {
    m_hud->GetMoneyAnim()->GetMoneyLabel()->SetText(
        Core::Format(Core::GetText(L"UIMoney", L"UI"), MoneyText(CurrentPlayer().Money)));
}

void CMainScreen::RefreshAffordability() {
    if (m_upgradePanel) {
        m_upgradePanel->RefreshAffordability();
        return;
    }
    const float money = CurrentPlayer().Money;
    for (const Core::THolder<CBaseUpgradeButton>& button : m_upgradeButtons)
        button->SetAffordable(money >= static_cast<float>(CProfileManager::Instance().GetUpgradeItemPrice(button->Tag, 1)));
}

void CMainScreen::RefreshMoneyShown() {
    const float money = CurrentPlayer().Money;
    if (money == static_cast<float>(m_shownMoney)) return;
    m_shownMoney = std::isnan(money) ? 0 : static_cast<std::int32_t>(std::clamp(money, -2147483520.0f, 2147483520.0f));
    RefreshAffordability();
    CTrophies::Instance().CheckMoneyTrophy();
    UpdateMoneyLabel();
}

void CMainScreen::OnMoneyGained(int amount) {
    CurrentPlayer().Money += static_cast<float>(amount);
    // A reward paid as the mansion closes is credited only: its label may be gone.
    if (IsClosing()) return;
    Core::PlaySound(MoneyGainedSound, false, 0.0f);
    UpdateMoneyLabel();
}

void CMainScreen::OnQuestAccepted() { m_hud->GetMarketWindow()->LoadGoods(); }
