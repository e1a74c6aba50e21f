// The inventory dialog's layout, its two tab pages and the market's sale
// notice: children in build order, the parts behind the getters and the
// texts the parts show until their users set them.

#include <string>
#include <vector>

#include "anims/panels/Inventory.h"
#include "core/fonts/Label.h"
#include "core/text/TextStore.h"
#include "tests/anims/menus/MenuSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::ExpectRows;
using Core::CLabel;
using Core::THolder;

using InventorySceneTest = AnimsTest::MenuSceneTest;

// The dialog has four children: the exit button, the two tab buttons side by side at y = -158, and
// the money place at (-418, 216) on layer 0; each row pairs a child's pose with a layer value.
TEST_F(InventorySceneTest, TheDialogLayoutHandsOutItsButtonsAndMoneyPlaceButNoMainPart) {
    THolder<CInventoryScreen> dialog = CInventoryScreen::Create();
    EXPECT_FALSE(dialog->GetMainPart());
    ExpectRows(*dialog, {{{0, 183, 1, 1, 0, 1}, 100},
                         {{-85, -158, 1, 1, 0, 1}, 100},
                         {{88, -158, 1, 1, 0, 1}, 100},
                         {{-418, 216, 1, 1, 0, 1}, 0}},
               dialog->GetLayer());
    // Each getter returns the child at the matching build index, from exit at 0 to money place at
    // 3.
    const std::vector<THolder<Core::CComponent>> parts{dialog->GetBtnExit(), dialog->GetForSaleBtn(),
                                                       dialog->GetQuestItemsBtn(), dialog->GetMoneyPlace()};
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i], dialog->GetChildren()[i]) << i;
    EXPECT_EQ(dialog->GetLength(), 1);
    EXPECT_FALSE(dialog->IsPlaying());
    dialog->Destroy();
}

// The quest tab has one extra label at index 5 (the quest reward text), so its page label,
// previous and next buttons sit one index later: 6, 7, 8 instead of 5, 6, 7.
TEST_F(InventorySceneTest, TheTabsDifferOnlyInTheirListPlaceHeadingAndDescription) {
    struct Case {
        const char* name;
        THolder<CInventoryItemsTabController> tab;
        std::vector<AnimsTest::Row> rows;
        std::vector<std::pair<std::size_t, const wchar_t*>> texts;
        std::size_t pageLabel, prev, next;
    };
    const Case cases[] = {
        {"for sale",
         CForSaleTabAnim::Create(),
         {{{11, -100, 1, 1, 0, 1}, 0},
          {{0, 0, 392, 392, 0, 1}, 0},
          {{0, 0, 478, 462, 0, 1}, 0},
          {{0, -189, 1, 1, 0, 1}, 1},
          {{0, -196, 226, 50, 0, 1}, 0},
          {{93, 143, 1, 1, 0, 1}, 1},
          {{12, 145, 0.7f, 0.7f, 0, 1}, 1},
          {{171, 145, 0.7f, 0.7f, 0, 1}, 1},
          {{0, -119, 0.7f, 0.7f, 0, 1}, 1}},
         {{3, L"UI.InventoryScreenCaption"}, {5, L"UI.PageNumberText"}, {8, L"UI.TheseItemsMarket"}},
         5, 6, 7},
        {"quest items",
         CQuestItemsTabAnim::Create(),
         {{{11, -80, 1, 1, 0, 1}, 1},
          {{0, 0, 392, 392, 0, 1}, 0},
          {{0, 0, 478, 462, 0, 1}, 0},
          {{0, -189, 1, 1, 0, 1}, 1},
          {{0, -196, 226, 50, 0, 1}, 0},
          {{181, -116, 1, 1, 0, 1}, 0},
          {{93, 143, 1, 1, 0, 1}, 1},
          {{12, 145, 0.7f, 0.7f, 0, 1}, 1},
          {{171, 145, 0.7f, 0.7f, 0, 1}, 1},
          {{0, -119, 0.7f, 0.7f, 0, 1}, 1}},
         {{3, L"UI.InventoryScreenCaption"}, {5, L"UI.QuestRewardText"}, {6, L"UI.PageNumberText"},
          {9, L"UI.TheseItemsQuests"}},
         6, 7, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const THolder<CInventoryItemsTabController>& tab = c.tab;
        ExpectRows(*tab, c.rows, tab->GetLayer());
        // The list place is child 0 in both tabs, but at y = -100 with layer 0 on the for-sale tab
        // and at y = -80 with layer 1 on the quest tab.
        EXPECT_EQ(THolder<Core::CComponent>(tab->GetListPlace()), tab->GetChildren()[0]);
        EXPECT_EQ(THolder<Core::CComponent>(tab->GetPageLabel()), tab->GetChildren()[c.pageLabel]);
        EXPECT_EQ(THolder<Core::CComponent>(tab->GetPrevButton()), tab->GetChildren()[c.prev]);
        EXPECT_EQ(THolder<Core::CComponent>(tab->GetNextButton()), tab->GetChildren()[c.next]);
        EXPECT_TRUE(Core::HolderDynamicCast<CbtnLeft>(tab->GetPrevButton()));
        EXPECT_TRUE(Core::HolderDynamicCast<CbtnRight>(tab->GetNextButton()));
        // Each label shows the text its reference resolves to, and the check that it differs from
        // the reference shows the key was resolved and not printed raw.
        for (const auto& [child, reference] : c.texts) {
            SCOPED_TRACE(child);
            auto label = Child<CLabel>(tab, child);
            ASSERT_TRUE(label);
            EXPECT_EQ(label->GetText(), Core::ResolveText(reference));
            EXPECT_NE(label->GetText(), reference);
        }
        // The page text carries both fields the tab controller fills.
        const std::wstring page = tab->GetPageLabel()->GetText();
        // The page text keeps its {0} and {1} placeholders unfilled until the tab controller
        // writes the page numbers into them.
        EXPECT_NE(page.find(L"{0}"), std::wstring::npos);
        EXPECT_NE(page.find(L"{1}"), std::wstring::npos);
        EXPECT_EQ(tab->GetLength(), 1);
        EXPECT_FALSE(tab->IsPlaying());
    }
    // The tabs are destroyed after the loop, since the cases array owns them for the whole test.
    for (const Case& c : cases) c.tab->Destroy();
}

TEST_F(InventorySceneTest, ANewSaleNoticeShowsTheStandInTextTwiceOverItsPlates) {
    THolder<CbuyItemAnim> notice = CbuyItemAnim::Create();
    // Three labels on layer 950 draw over two plates on layers 949 and 948.
    ExpectRows(*notice, {{{-12, -26, 1, 1, 0, 1}, 950},
                         {{-12, -40, 1, 1, 0, 1}, 950},
                         {{-12, -11, 1, 1, 0, 1}, 950},
                         {{-15, -23, 142, 66, 0, 1}, 949},
                         {{-14, -25, 125, 50, 0, 1}, 948}},
               notice->GetLayer());
    EXPECT_EQ(THolder<Core::CComponent>(notice->GetItemNameLabel()), notice->GetChildren()[0]);
    EXPECT_EQ(THolder<Core::CComponent>(notice->GetPriceLabel()), notice->GetChildren()[2]);
    // Both labels keep the build text "Text Label" until their users set it; the name is coloured
    // 0xFFFFC080 and the price white.
    EXPECT_EQ(notice->GetItemNameLabel()->GetText(), L"Text Label");
    EXPECT_EQ(notice->GetItemNameLabel()->GetColor(), 0xFFFFC080u);
    EXPECT_EQ(notice->GetPriceLabel()->GetText(), L"Text Label");
    EXPECT_EQ(notice->GetPriceLabel()->GetColor(), 0xFFFFFFFFu);
    // Child 1, between the two labels, shows the resolved sale heading rather than build text.
    EXPECT_EQ(Child<CLabel>(notice, 1)->GetText(), Core::ResolveText(L"UI.NewSale"));
    // The back plate, child 4, is checked by its image path.
    EXPECT_EQ(ImageOf(notice->GetChildren()[4].Get()), ".\\Images\\MainScreen\\MBBack.png");
    EXPECT_EQ(notice->GetLength(), 1);
    EXPECT_FALSE(notice->IsPlaying());
    notice->Destroy();
}

}  // namespace
