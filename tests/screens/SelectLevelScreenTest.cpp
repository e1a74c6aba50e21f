// The developer's level chooser: what it lists, what it chooses at first,
// and how it goes.

#include <string>
#include <vector>

#include "anims/hud/Buttons.h"
#include "anims/menus/MenuButtons.h"
#include "core/fonts/Label.h"
#include "core/text/TextStore.h"
#include "screens/SelectLevelScreen.h"
#include "tests/screens/ScreenTest.h"

namespace {

using Core::THolder;

// Fixture that only adds a helper for reading the chooser's rows; screen setup and teardown come
// from ScreenTest.
class SelectLevelScreenTest : public ScreensTest::ScreenTest {
protected:
    // Copies every row text of the dialog's list box in index order, so a test can compare the
    // whole list in one assertion; an empty list gives an empty vector.
    static std::vector<std::wstring> Items(const THolder<CSelectLevelScreen>& dialog) {
        std::vector<std::wstring> items;
        const auto list = dialog->GetListBox();
        for (int i = 0; i < list->GetItemCount(); ++i) items.push_back(list->GetItemText(i));
        return items;
    }
};

TEST_F(SelectLevelScreenTest, ItListsTheStagesInOrderThenTheExtraLevels) {
    // Two stages with one level each, then the location name D, which shows up after them as
    // D_1_add; the stage levels come first in the order the profile lists them.
    CProfileManager::Instance().GetStages() = {{"A_1_1"}, {"C_1_1"}};
    CGameData::Instance().Lists.LocationNames = {"D"};
    THolder<CSelectLevelScreen> dialog = Core::UI::CreateScreen<CSelectLevelScreen>();
    EXPECT_EQ(Items(dialog), (std::vector<std::wstring>{L"A_1_1", L"C_1_1", L"D_1_add"}));
    EXPECT_EQ(dialog->GetListBox()->GetSelectedText(), L"");  // no "Attic_1_1" to choose
    // The dialog sits on layer 10000 with its anchor at x 512, whatever the list holds.
    EXPECT_EQ(dialog->GetLayer(), 10000);
    EXPECT_EQ(dialog->GetPosition().x, 512);
    EXPECT_EQ(dialog->GetOkButton()->GetButtonBase()->GetLabel()->GetText(), Core::GetText(L"BtnOk", L"UI"));
}

TEST_F(SelectLevelScreenTest, WithoutAClickOkClosesOnTheAttic) {
    // The first stage has two levels and the second has one, so the list has 2 + 1 = 3 rows, and
    // Attic_1_1 exists to be preselected.
    CProfileManager::Instance().GetStages() = {{"Attic_1_1", "Attic_1_2"}, {"Office_1_1"}};
    THolder<CSelectLevelScreen> dialog = Core::UI::CreateScreen<CSelectLevelScreen>();
    EXPECT_EQ(Items(dialog).size(), 3u);
    EXPECT_EQ(dialog->GetListBox()->GetSelectedText(), L"Attic_1_1");
    // The Opener records each screen reported through the destroy event; the raw pointer is read
    // after the dialog is gone.
    ScreensTest::Opener* heard = nullptr;
    THolder<ScreensTest::Opener> opener = Core::UI::CreateScreen<ScreensTest::Opener>();
    heard = opener.Get();
    dialog->GetDestroyEvent().Add(Core::MakeDelegate(heard, &ScreensTest::Opener::OnScreenClosed));
    // OnOk is called directly with a null sender, so no click touches the list's selection before
    // it closes.
    dialog->OnOk(nullptr, Core::Vector2(), 0);
    // After 0.2 s the dialog is still open; by 0.8 s in all it has closed.
    RunSeconds(0.2f);
    EXPECT_TRUE(OpenScreenOf<CSelectLevelScreen>());  // shrinking away
    RunSeconds(0.6f);
    EXPECT_FALSE(OpenScreenOf<CSelectLevelScreen>());
    ASSERT_EQ(heard->closed.size(), 1u);
    // The holder still reaches the closed dialog, and closing left the preselected row unchanged.
    EXPECT_EQ(dialog->GetListBox()->GetSelectedText(), L"Attic_1_1");
}

}  // namespace
