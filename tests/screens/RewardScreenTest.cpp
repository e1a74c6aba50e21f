// The reward window: what each kind of reward shows and what it books into
// the current player, and OK popping it back out.

#include <string>
#include <vector>

#include "anims/hud/Buttons.h"
#include "core/text/TextStore.h"
#include "game/trophies/TrophyNumbers.h"
#include "screens/RewardScreen.h"
#include "tests/screens/ScreenTest.h"

namespace {

using Core::THolder;
using ScreensTest::Opener;

// Fixture with a named current player and an Opener on layer 700 that owns each reward window and
// records its closing.
class RewardScreenTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        MakePlayer();
        owner = Core::UI::CreateScreen<Opener>();
        owner->SetLayer(700);
    }
    // ShowReward runs at once, so tests can read the player's changes right after Open returns.
    // The close handler lets OK's effect be seen in owner->closed.
    THolder<CRewardScreen> Open(const CRewardInfo& reward) {
        THolder<CRewardScreen> window = Core::UI::CreateChildScreen<CRewardScreen>(owner);
        window->ShowReward(reward);
        window->GetDestroyEvent().Add(Core::MakeDelegate(owner.Get(), &Opener::OnScreenClosed));
        return window;
    }
    // Fills CRewardInfo in the order kind, item, first count, second count, amount.
    static CRewardInfo Reward(int32_t kind, std::string item, int32_t first, int32_t second, int32_t amount) {
        CRewardInfo reward;
        reward.Kind = kind;
        reward.Item = std::move(item);
        reward.FirstCount = first;
        reward.SecondCount = second;
        reward.Amount = amount;
        return reward;
    }
    // The parts that show (alpha 1) besides the title and OK.
    static std::vector<std::string> Shown(CRewardScreen& w) {
        // Names are listed in this table's order, so the expected vectors in the tests follow it
        // rather than the screen layout.
        const std::pair<const char*, THolder<Core::CComponent>> parts[] = {
            {"item icon", w.GetItemIcon()},       {"item reward", w.GetItemRewardLabel()},
            {"market value", w.GetMarketValueLabel()}, {"item name", w.GetItemNameLabel()},
            {"item value", w.GetItemValueLabel()}, {"money icon", w.GetMoneyIcon()},
            {"gems picture", w.GetGemsPicture()}, {"money", w.GetMoneyLabel()},
            {"gem icon", w.GetGemIcon()},         {"reward", w.GetRewardLabel()},
            {"gems", w.GetGemsLabel()},           {"worth", w.GetWorthLabel()}};
        std::vector<std::string> shown;
        for (const auto& [name, part] : parts)
            if (part->GetAlpha() == 1) shown.push_back(name);
        return shown;
    }
    static CPlayerProfile& Player() { return CProfileManager::Instance().GetCurrentPlayer(); }

    THolder<Opener> owner;
};

TEST_F(RewardScreenTest, AnItemRewardShowsItsValueAndAddsAFoundItemWorthBothNumbers) {
    const struct {
        const char* item;
        std::wstring name;
    } cases[] = {
        {"vase", Core::GetText(L"vase", L"RewardItems")},
        {"nothing", L"RewardItems.nothing"},  // no text: the reference stands
    };
    // Checks that the sample content really has a text for vase, so the two cases differ.
    ASSERT_EQ(cases[0].name, L"Vase");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Emptying the inventory first means each case checks only its own booking.
        Player().Inventory.clear();
        // With counts 3 and 40, the value label shows $40 and the player gains one item of 3 × 40
        // = 120 under the displayed name.
        THolder<CRewardScreen> window = Open(Reward(CRewardInfo::KindItems, c.item, 3, 40, 0));
        EXPECT_EQ(Shown(*window),
                  (std::vector<std::string>{"item icon", "item reward", "market value", "item name", "item value"}));
        EXPECT_EQ(window->GetItemNameLabel()->GetText(), c.name);
        EXPECT_EQ(window->GetItemValueLabel()->GetText(), L"$40");
        EXPECT_EQ(Player().Inventory, (std::vector<CInventoryItem>{{c.name, 120}}));
    }
}

TEST_F(RewardScreenTest, MoneyIsShownCentredAndBooksNothing) {
    // Starting at 7 lets the final check show that a money reward leaves the player's money alone.
    Player().Money = 7;
    THolder<CRewardScreen> window = Open(Reward(CRewardInfo::KindAmount, "", 0, 0, 250));
    EXPECT_EQ(Shown(*window), (std::vector<std::string>{"money icon", "money", "reward"}));
    EXPECT_EQ(window->GetMoneyLabel()->GetText(), L"$250");
    const float amount = window->GetMoneyLabel()->GetBounds().GetWidth();
    const float caption = window->GetRewardLabel()->GetBounds().GetWidth();
    ASSERT_GT(amount, 0);
    ASSERT_GT(caption, 0);
    // Caption and amount form one centred line. With a caption of width 60 and an amount of width
    // 40, the caption starts at −50 and the amount at −50 + 60 = 10.
    EXPECT_FLOAT_EQ(window->GetRewardLabel()->GetPosition().x, -(amount + caption) / 2);
    EXPECT_FLOAT_EQ(window->GetMoneyLabel()->GetPosition().x, -(amount + caption) / 2 + caption);
    EXPECT_FLOAT_EQ(window->GetRewardLabel()->GetPosition().y, 7);
    EXPECT_FLOAT_EQ(window->GetMoneyLabel()->GetPosition().y, 6);
    EXPECT_EQ(Player().Money, 7);
}

TEST_F(RewardScreenTest, GemsCountTowardsTheirTrophyAndArePaidInMoneyOnceEveryRoomIsOpen) {
    for (const bool allRooms : {false, true}) {
        SCOPED_TRACE(allRooms);
        // Nineteen opened rooms against twenty: only with twenty are the gems also paid in money
        // and the worth line shown.
        Player().OpenedRooms.assign(allRooms ? 20 : 19, "Room");
        Player().Money = 0;
        Player().Gems = 2;
        *Player().TrophyCounter(Trophy::GemsGained) = 0;
        THolder<CRewardScreen> window = Open(Reward(CRewardInfo::KindGems, "", 0, 0, 5));
        std::vector<std::string> shown = {"gems picture", "gem icon", "reward", "gems"};
        if (allRooms) shown.push_back("worth");
        EXPECT_EQ(Shown(*window), shown);
        EXPECT_EQ(window->GetGemsLabel()->GetText(), L"5");
        // The 2 gems held plus the 5 awarded make 7.
        EXPECT_EQ(Player().Gems, 7);
        EXPECT_EQ(*Player().TrophyCounter(Trophy::GemsGained), 5);
        // With every room open, 5 gems pay 50, so 10 each; otherwise no money is booked.
        EXPECT_EQ(Player().Money, allRooms ? 50 : 0);
        // When the worth line shows, the caption, gem icon and count all rise by 10.
        const float lift = allRooms ? 10 : 0;
        EXPECT_FLOAT_EQ(window->GetRewardLabel()->GetPosition().y, 7 - lift);
        EXPECT_FLOAT_EQ(window->GetGemIcon()->GetPosition().y, 6 - lift);
        EXPECT_FLOAT_EQ(window->GetGemsLabel()->GetPosition().y, 6 - lift);
        if (allRooms) { EXPECT_EQ(window->GetWorthLabel()->GetText(), L"Worth $50"); }
    }
}

TEST_F(RewardScreenTest, AnUnknownKindShowsOnlyTitleAndOkAndOkPopsBackToTheOwner) {
    // A copy of the whole profile, compared afterwards to show an unknown kind books nothing.
    const CPlayerProfile before = Player();
    THolder<CRewardScreen> window = Open(Reward(7, "vase", 3, 40, 5));
    EXPECT_TRUE(Shown(*window).empty());
    EXPECT_EQ(window->GetCaptionLabel()->GetAlpha(), 1);
    EXPECT_EQ(window->GetOkButton()->GetAlpha(), 1);
    EXPECT_TRUE(Player() == before);
    EXPECT_EQ(window->GetLayer(), CRewardScreen::Layer);
    EXPECT_EQ(window->GetOkButton()->GetLabel()->GetText(), Core::GetText(L"BtnOk", L"UI"));

    // Nothing closes right at the click. After 0.6 s more the owner hears of exactly one close and
    // is the only screen left.
    const Core::Rect ok = window->GetOkButton()->GetBounds();
    ClickAt((ok.minX + ok.maxX) / 2, (ok.minY + ok.maxY) / 2);
    EXPECT_TRUE(owner->closed.empty());
    RunSeconds(0.6f);
    ASSERT_EQ(owner->closed.size(), 1u);
    EXPECT_EQ(ScreenCount(), 1u);
}

}  // namespace
