// The catalog page: which upgrade item it unlocks, what it shows of it and
// what it records for the mansion.

#include <string>
#include <vector>

#include "anims/hud/Buttons.h"
#include "core/text/TextConvert.h"
#include "core/text/TextStore.h"
#include "game/data/GameData.h"
#include "game/save/FlagLists.h"
#include "registry/ResourceFolders.h"
#include "screens/CatalogUnlockScreen.h"
#include "tests/screens/ScreenTest.h"

namespace {

using Core::THolder;
using ScreensTest::Opener;

class CatalogUnlockScreenTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        MakePlayer();
        // The screen's four upgrade items, at the same indexes as the state list set below.
        CGameData::Instance().UpgradeItems = {
            {L"BuildingBalcony", 0, 100}, {L"BuildingChimney", 1, 100}, {L"BuildingColumns", 2, 100},
            {L"BuildingDoor", 3, 100}};
        // The tests expect the first 0 to become -1, so index 2, BuildingColumns, is the first
        // locked item.
        SetStates({1, -1, 0, 0});
        // Existing unlocked names, which the tests expect an unlock to replace with just the new
        // item.
        Player().FlagLists[FlagList::UnlockedUpgradeItem] = {L"Old", L"Older"};
        owner = Core::UI::CreateScreen<Opener>();
        // Layer 700 lets the dialog's layer be checked as 700 + 10000.
        owner->SetLayer(700);
    }
    static CPlayerProfile& Player() { return CProfileManager::Instance().GetCurrentPlayer(); }
    static void SetStates(const std::vector<int16_t>& states) {
        std::vector<int16_t>& list = Player().UpgradeStates[CPlayerProfile::kUpgradeStateList];
        list = states;
        Player().ExtendIndexedLists();
    }
    static std::vector<int16_t> States() {
        const std::vector<int16_t>& list = Player().UpgradeStates[CPlayerProfile::kUpgradeStateList];
        // Compares only the first four entries, whatever length ExtendIndexedLists leaves; the
        // list must hold at least four.
        return std::vector<int16_t>(list.begin(), list.begin() + 4);
    }
    static std::vector<std::wstring> Unlocked() {
        return Player().FlagLists[FlagList::UnlockedUpgradeItem];
    }
    THolder<CCatalogUnlockScreen> Open() {
        THolder<CCatalogUnlockScreen> dialog = Core::UI::CreateChildScreen<CCatalogUnlockScreen>(owner);
        // Closing the dialog appends to the owner's closed list, which the OK test reads.
        dialog->GetDestroyEvent().Add(Core::MakeDelegate(owner.Get(), &Opener::OnScreenClosed));
        return dialog;
    }

    THolder<Opener> owner;
};

TEST_F(CatalogUnlockScreenTest, EachPageUnlocksTheFirstLockedItemAndShowsIt) {
    const struct {
        const wchar_t* item;
        std::vector<int16_t> states;
    } pages[] = {
        {L"BuildingColumns", {1, -1, -1, 0}},
        {L"BuildingDoor", {1, -1, -1, -1}},
    };
    // Both pages run on the same profile in order, so the second page sees the first page's unlock
    // and moves on to BuildingDoor.
    for (const auto& page : pages) {
        // Takes the first 12 wide characters as chars; both item names have at least 12.
        SCOPED_TRACE(std::string(page.item, page.item + 12));
        THolder<CCatalogUnlockScreen> dialog = Open();
        EXPECT_EQ(States(), page.states);
        EXPECT_EQ(Unlocked(), (std::vector<std::wstring>{page.item}));
        // The place's own marker, then the icon.
        const auto& icons = dialog->GetIconPlace()->GetChildren();
        ASSERT_EQ(icons.size(), 2u);
        // The icon is the item name plus "_icon_1" in UpdateIcons; a fresh object from that
        // factory gives the class the shown icon must have.
        const std::string iconName = Core::WideToNarrow(page.item) + "_icon_1";
        THolder<Core::CContainer> expected = Anims::UpdateIcons::Get(iconName)->Create();
        EXPECT_EQ(typeid(*icons[1]), typeid(*expected));
        expected->Destroy();
        // The label shows the item's text from the "Upgrades" section, not the raw key that is
        // used when no text exists.
        EXPECT_EQ(dialog->GetItemLabel()->GetText(), Core::GetText(page.item, L"Upgrades"));
        EXPECT_NE(dialog->GetItemLabel()->GetText(), std::wstring(L"Upgrades.") + page.item);
        EXPECT_EQ(dialog->GetLayer(), 700 + 10000);
        EXPECT_EQ(dialog->GetOkButton()->GetLabel()->GetText(), Core::GetText(L"BtnOk", L"UI"));
    }
}

TEST_F(CatalogUnlockScreenTest, WithNothingLockedNothingChanges) {
    SetStates({1, -1, 2, -1});
    THolder<CCatalogUnlockScreen> dialog = Open();
    // These states hold no 0, so nothing is locked, and neither the states nor the unlocked list
    // change.
    EXPECT_EQ(States(), (std::vector<int16_t>{1, -1, 2, -1}));
    EXPECT_EQ(Unlocked(), (std::vector<std::wstring>{L"Old", L"Older"}));
    EXPECT_EQ(dialog->GetIconPlace()->GetChildren().size(), 1u);
    const THolder<Anims::CCatalogFoundDialog> layout = Anims::CCatalogFoundDialog::Create();
    // The label keeps the text of the dialog's own layout.
    EXPECT_EQ(dialog->GetItemLabel()->GetText(), layout->GetItemLabel()->GetText());
    layout->Destroy();
}

TEST_F(CatalogUnlockScreenTest, AnItemWithoutIconIsUnlockedAndNamedWithoutOne) {
    CGameData::Instance().UpgradeItems[2].Name = L"Attic";
    THolder<CCatalogUnlockScreen> dialog = Open();
    // "Attic" has no icon, so only the place's marker stays; it is still unlocked, and its label
    // falls back to "Upgrades.Attic".
    EXPECT_EQ(dialog->GetIconPlace()->GetChildren().size(), 1u);
    EXPECT_EQ(States(), (std::vector<int16_t>{1, -1, -1, 0}));
    EXPECT_EQ(Unlocked(), (std::vector<std::wstring>{L"Attic"}));
    EXPECT_EQ(dialog->GetItemLabel()->GetText(), L"Upgrades.Attic");
}

TEST_F(CatalogUnlockScreenTest, OkPopsBackOutToTheOwner) {
    THolder<CCatalogUnlockScreen> dialog = Open();
    const Core::Rect ok = dialog->GetOkButton()->GetBounds();
    // Clicks the centre of the OK button.
    ClickAt((ok.minX + ok.maxX) / 2, (ok.minY + ok.maxY) / 2);
    // The close is animated: nothing closes at the click, and after 0.6 seconds the dialog is gone
    // and the owner is the only screen left, enabled again.
    EXPECT_TRUE(owner->closed.empty());
    RunSeconds(0.6f);
    ASSERT_EQ(owner->closed.size(), 1u);
    EXPECT_EQ(ScreenCount(), 1u);
    EXPECT_TRUE(owner->IsEnabled());
}

}  // namespace
