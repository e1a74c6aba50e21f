/*
 * Reward window that both shows and grants a reward. Each kind in ShowReward makes its own parts
 * visible and fills their number placeholders through FormatLabel. Items and gems are then booked
 * to the current player, with money added for gems once every room is open. The window's layer is
 * fixed, and OK only pops it out.
 */
#include "screens/RewardScreen.h"

#include <initializer_list>

#include "anims/hud/Buttons.h"
#include "core/text/Format.h"
#include "core/text/TextConvert.h"
#include "core/text/TextStore.h"
#include "game/profile/ProfileManager.h"
#include "game/trophies/Trophies.h"
#include "hub/quests/QuestsData.h"
#include "screens/DialogRules.h"

namespace {

void MakeVisible(std::initializer_list<Core::THolder<Core::CComponent>> parts) {
    // Alpha 1 is what reveals a part; parts no kind touches keep the look's own alpha.
    for (const auto& part : parts) part->SetAlpha(1);
}

// The label's own text, "{0}" replaced by the number.
void FormatLabel(const Core::THolder<Core::CLabel>& label, int32_t value) {
    label->SetText(Core::Format(label->GetText(), value));
}

void MoveUp(const Core::THolder<Core::CComponent>& part, float by) { part->SetY(part->GetPosition().y - by); }

}  // namespace

Core::THolder<CRewardScreen> CRewardScreen::Create() { return Core::THolder<CRewardScreen>(new CRewardScreen()); }

void CRewardScreen::Init() {
    Anims::CRewardWindow::Init();
    SetPosition(ScreenCentreX, ScreenCentreY);
    // A fixed layer instead of PlaceDialog's step above the owner.
    SetLayer(Layer);
    GetOkButton()->GetClickEvent().Add(Core::MakeDelegate(this, &CRewardScreen::OnOk));
    GetOkButton()->GetLabel()->SetText(Core::GetText(L"BtnOk", L"UI"));
}

void CRewardScreen::ShowReward(CRewardInfo reward) {
    CProfileManager& profiles = CProfileManager::Instance();
    CPlayerProfile& player = profiles.GetCurrentPlayer();
    switch (reward.Kind) {
        case CRewardInfo::KindItems: {
            MakeVisible({GetItemIcon(), GetItemRewardLabel(), GetMarketValueLabel(), GetItemNameLabel(), GetItemValueLabel()});
            const std::wstring name = Core::GetText(Core::Utf8ToWide(reward.Item), L"RewardItems");
            GetItemNameLabel()->SetText(name);
            FormatLabel(GetItemValueLabel(), reward.SecondCount);
            // The stored count is FirstCount times SecondCount, while the label shows SecondCount
            // alone: 2 and 5 show 5 and store 10, under the translated name.
            player.Inventory.push_back({name, reward.FirstCount * reward.SecondCount});
            CQuestsData::Instance().UpdateQuestItems();
            break;
        }
        case CRewardInfo::KindAmount: {
            MakeVisible({GetMoneyIcon(), GetRewardLabel(), GetMoneyLabel()});
            FormatLabel(GetMoneyLabel(), reward.Amount);
            // The caption and the amount read as one line centred on the window.
            const float amountWidth = GetMoneyLabel()->GetBounds().GetWidth();
            const float captionWidth = GetRewardLabel()->GetBounds().GetWidth();
            // A caption 100 wide and an amount 60 wide give left -80: caption at -80, amount at
            // 20, the pair spanning -80 to 80 when x is a label's left edge.
            const float left = -(amountWidth + captionWidth) / 2;
            GetRewardLabel()->SetX(left);
            GetMoneyLabel()->SetX(left + captionWidth);
            break;
        }
        case CRewardInfo::KindGems: {
            MakeVisible({GetGemsPicture(), GetRewardLabel(), GetGemIcon(), GetGemsLabel()});
            FormatLabel(GetGemsLabel(), reward.Amount);
            if (profiles.AllRoomsOpened()) {
                // With GemWorth 10, 5 gems give 50 money, and the gem line rises by WorthLift to
                // fit the worth line.
                const int32_t worth = reward.Amount * GemWorth;
                MakeVisible({GetWorthLabel()});
                FormatLabel(GetWorthLabel(), worth);
                MoveUp(GetRewardLabel(), WorthLift);
                MoveUp(GetGemIcon(), WorthLift);
                MoveUp(GetGemsLabel(), WorthLift);
                player.Money += static_cast<float>(worth);
            }
            player.Gems += reward.Amount;
            // Trophy progress counts every gem reward, whether or not money was paid.
            CTrophies::Instance().AddProgress(Trophy::GemsGained, static_cast<float>(reward.Amount));
            break;
        }
        default:
            break;
    }
}

void CRewardScreen::OnOk(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, Core::Input::Key) {
    PopOutDialog(Core::THolder<Core::UI::CScreenBase>(this));
}
