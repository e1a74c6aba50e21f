/*
 * Turns each card find into money and pop-ups. OnEvent times the chain from item clicks and hands
 * card finds to OnCardItemFound. OnCardItemFound works out the chain amount from the item's price,
 * pays skill plus chain in one BE_AddMoney, and asks ShowBonuses to lay out the pop-ups.
 * ShowBonuses builds one action chain from a null start action and queues it on the board. Each
 * pop-up waits in m_waitingPopups until StartPopup plays it, and OnDetach destroys any that are
 * still waiting. Update advances m_findClock and every item click resets it.
 */
#include "ispy/strategies/BonusStrategy.h"

#include <algorithm>
#include <cmath>

#include "anims/hud/BonusPopups.h"
#include "core/actions/ExecuteAction.h"
#include "core/actions/NullAction.h"
#include "core/actions/TreeActions.h"
#include "core/actions/WaitActions.h"
#include "core/fonts/Label.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "core/tree/Delegate.h"
#include "game/data/GameData.h"
#include "game/trophies/Trophies.h"
#include "ispy/ActionOnBoardValue.h"
#include "ispy/BoardEvent.h"
#include "ispy/ISpyBoard.h"
#include "platform/ScreenSize.h"

namespace ISpy {

namespace {

constexpr int RegularLevel = 0;
constexpr int ShopLevel = 3;

}  // namespace

std::vector<int> CBonusStrategy::GetEvents() { return {BE_ItemClicked, BE_CardItemFound}; }

// Declines only on shop levels; every other level type keeps the rule.
bool CBonusStrategy::Init() { return GetBoard()->GetLevelType() != ShopLevel; }

void CBonusStrategy::OnDetach() {
    // The list is swapped into a local first, so m_waitingPopups is already empty while each
    // pop-up is destroyed.
    std::vector<Core::THolder<Core::CAnimation>> waiting;
    waiting.swap(m_waitingPopups);
    for (const auto& popup : waiting) popup->Destroy();
}

void CBonusStrategy::OnEvent(int code, const CBoardValueData& value) {
    if (code == BE_ItemClicked) {
        // Heard before the cards' rules report the same find, so a slow find
        // has broken the chain before it is paid.
        if (m_findClock > CGameData::Instance().Gameplay.ComboWindow) m_chainPercent = 0;
        // Because this reset comes first, OnCardItemFound normally sees a clock of 0 and pays at
        // the percent this branch has just kept or zeroed.
        m_findClock = 0;
    } else if (code == BE_CardItemFound) {
        OnCardItemFound(value);
    }
}

void CBonusStrategy::OnCardItemFound(const CBoardValueData& value) {
    // The cards always send the price and the skill bonus; anything less is not a card find.
    if (value.extras.size() < 2 || !value.extras[0] || !value.extras[1]) return;
    const float price = value.extras[0]->number;
    const float skill = value.extras[1]->number;
    const CGameplaySettings& gameplay = CGameData::Instance().Gameplay;
    CISpyBoard* board = GetBoard();

    float chain = 0;
    if (m_findClock <= gameplay.ComboWindow) {
        // The percent is read before it grows, so the first find of a chain pays nothing. With
        // ComboStep 10 and a price of 200, successive quick finds pay 0, 20, 40 and so on.
        chain = m_chainPercent / 100 * price;
        m_chainPercent += gameplay.ComboStep;
        // The percent reaches five steps right after the fifth find of one chain, so the trophy
        // counts once per chain. Later finds pass that value and do not count again.
        if (m_chainPercent == 5 * gameplay.ComboStep) CTrophies::Instance().Increment(Trophy::BonusChain);
    } else {
        // Reached only for a card find with no item click just before it, after a gap longer than
        // the window.
        m_chainPercent = 0;
    }
    // Special-task levels pay no chain money; the chain still grows.
    if (board->GetLevelType() != RegularLevel) chain = 0;

    // The money is paid at once as the float sum, before any pop-up shows.
    board->SendEvent(BE_AddMoney, CBoardValueData(skill + chain));
    // The find point is scene-local. Adding the scene's position gives the screen place; without a
    // scene the point is used as it is.
    const Core::Vector2 scene = board->GetScene() ? board->GetScene()->GetPosition() : Core::Vector2(0, 0);
    // Amounts are truncated toward zero for the text, so 19.8 shows as 19. An amount that
    // truncates to 0 shows no pop-up.
    ShowBonuses(scene + value.point, static_cast<int>(std::trunc(price)), static_cast<int>(std::trunc(skill)),
                static_cast<int>(std::trunc(chain)));
}

void CBonusStrategy::ShowBonuses(const Core::Vector2& p, int price, int skill, int chain) {
    CISpyBoard* board = GetBoard();
    // A null action roots the chain, so both pop-ups can hang from it and the whole chain is
    // queued once, behind board actions queued before.
    ActionHolder start = Core::CreateNullAction();
    ActionHolder anchor = start;
    float chainDelay = FirstPopupDelay;
    // When there is a skill pop-up, the chain pop-up hangs behind the skill pop-up's BE_SkillBonus
    // and waits only 0.2 s more. On its own, it waits 0.5 s from the start. Both events carry the
    // price, not the bonus.
    if (skill != 0) {
        ActionHolder shown = ShowBonusPopup(L"SkillBonus", skill, p, FirstPopupDelay, start);
        anchor = shown->AddNext(Core::CWaitAction::Create(EventDelay))
                     ->AddNext(MakeActionOnBoardValue(board, BE_SkillBonus, CBoardValueData(float(price))));
        chainDelay = ChainAfterSkillDelay;
    }
    if (chain != 0) {
        ActionHolder shown = ShowBonusPopup(L"ChainBonus", chain, p + Core::Vector2(0, ChainPopupDrop), chainDelay,
                                            anchor);
        shown->AddNext(Core::CWaitAction::Create(EventDelay))
            ->AddNext(MakeActionOnBoardValue(board, BE_ChainBonus, CBoardValueData(float(price))));
    }
    board->QueueAction(start);
}

CBonusStrategy::ActionHolder CBonusStrategy::ShowBonusPopup(const std::wstring& textId, int amount, Core::Vector2 p,
                                                            float delay, const ActionHolder& follow) {
    auto popup = Anims::CbonusAnim::Create();
    // Kept still while it waits in the queue; StartPopup starts it.
    popup->SetPlaying(false);
    const std::wstring text = Core::Format(Core::GetText(textId, L"UI"), amount);
    popup->GetLabel()->SetText(text);
    p.x = std::clamp(p.x, -PopupMaxX, PopupMaxX);
    // A text wider than that margin is held further in, so that none of it
    // runs past the window's edge.
    if (const Core::THolder<Core::CFontBase> font = popup->GetLabel()->GetFont()) {
        // For example, with ScreenCentreX 512 and a 900-pixel text, reach is 512 - 450 - 4 = 58,
        // so x stays within ±58. A text wider than the screen gives a negative reach, which pins x
        // to 0.
        const float reach = Platform::ScreenCentreX - font->GetTextWidth(text) / 2 - PopupEdgeGap;
        if (reach < PopupMaxX) p.x = std::clamp(p.x, -std::max(reach, 0.0f), std::max(reach, 0.0f));
    }
    popup->SetPosition(p);
    popup->SetLayer(PopupLayer);
    // Destroys itself when it stops after its single play.
    popup->SetDestroyOnStop(true);

    Core::THolder<Core::CAnimation> animation = popup;
    // Also held here, so OnDetach can destroy it if the rule leaves before its turn.
    m_waitingPopups.push_back(animation);
    // The order is wait, then play through StartPopup, then join the overlay. The add action is
    // returned so that callers can hang further steps after the showing.
    return follow->AddNext(Core::CWaitAction::Create(delay))
        ->AddNext(Core::CreateExecuteAction<Core::THolder<Core::CAnimation>>(
            Core::MakeDelegate(this, &CBonusStrategy::StartPopup), animation))
        ->AddNext(Core::CAddComponentAction::Create(popup, GetBoard()->GetOverlay()));
}

void CBonusStrategy::StartPopup(Core::THolder<Core::CAnimation> popup) {
    // Erases every entry equal to this holder, so the list keeps only pop-ups still waiting.
    std::erase(m_waitingPopups, popup);
    popup->SetPlaying(true);
}

}  // namespace ISpy
