// The player selection dialog with its list box, rows and scroll bar, and
// the new player dialog with its name field and caret.

#include <cmath>
#include <string>
#include <vector>

#include "anims/hud/Buttons.h"
#include "anims/menus/MenuButtons.h"
#include "anims/menus/NewPlayer.h"
#include "anims/menus/PlayerList.h"
#include "anims/menus/Widgets.h"
#include "core/fonts/Label.h"
#include "core/render/Sprite.h"
#include "core/text/TextStore.h"
#include "tests/anims/menus/MenuSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::ExpectRows;
using AnimsTest::IsA;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::THolder;

using PlayerDialogsSceneTest = AnimsTest::MenuSceneTest;

// The dialog is built unhosted, so its layers are checked as built. It has no main part and its
// timeline does not play.
TEST_F(PlayerDialogsSceneTest, ThePlayerSelectionHoldsItsListOfFourRowsAndFourButtons) {
    THolder<CChangePlayerScreen> dialog = CChangePlayerScreen::Create();
    EXPECT_FALSE(dialog->GetMainPart());
    EXPECT_FALSE(dialog->IsPlaying());
    // The list box comes first, on relative layer 2. The title is on layer 1. The three sized
    // pictures (392×392, 478×462, 226×50) are on layer 0. The four buttons are on layer 2.
    ExpectRows(*dialog, {{{2, 28, 1, 1, 0, 1}, 2},
                         {{0, -148, 1, 1, 0, 1}, 1},
                         {{-1, 48, 392, 392, 0, 1}, 0},
                         {{-3, 50, 478, 462, 0, 1}, 0},
                         {{-2, -143, 226, 50, 0, 1}, 0},
                         {{-67, 166, 1, 1, 0, 1}, 2},
                         {{64, 166, 1, 1, 0, 1}, 2},
                         {{-3, 202, 1, 1, 0, 1}, 2},
                         {{128, -97, 1, 1, 0, 1}, 2}});
    EXPECT_EQ(Child<CLabel>(dialog, 1)->GetText(), Core::ResolveText(L"Ui.Profiles"));
    // The title is resolved text, not the reference itself.
    EXPECT_NE(Child<CLabel>(dialog, 1)->GetText(), L"Ui.Profiles");
    const struct {
        THolder<Core::CComponent> part;
        std::size_t child;
        bool (*isA)(const THolder<Core::CComponent>&);
    } parts[] = {{dialog->GetListBox(), 0, &IsA<CListBox>},
                 {dialog->GetRenameButton(), 5, &IsA<CButtonBase1Longer>},
                 {dialog->GetDeleteButton(), 6, &IsA<CButtonBase1Longer>},
                 {dialog->GetOkButton(), 7, &IsA<CButtonBase2>},
                 {dialog->GetNewButton(), 8, &IsA<CButtonBase2>}};
    // Each getter must return the child at its index, and that child must be of the expected kind.
    for (const auto& p : parts) {
        EXPECT_EQ(p.part, dialog->GetChildren()[p.child]) << p.child;
        EXPECT_TRUE(p.isA(p.part)) << p.child;
    }

    // The list box: the scroll bar, then four rows 40 pixels apart, on the
    // list's layer; each row's caption one layer above, dim.
    THolder<CListBox> list = dialog->GetListBox();
    ASSERT_EQ(list->GetChildren().size(), 5u);
    EXPECT_EQ(list->GetScrollBar(), list->GetChildren()[0]);
    // The scroll bar stands 161 pixels right of the list's centre.
    EXPECT_EQ(PoseOf(*list->GetChildren()[0]), (std::vector<float>{161, 0, 1, 1, 0, 1}));
    const auto& rows = list->GetItemControls();
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rows[r], list->GetChildren()[r + 1]);
        // The rows sit 40 pixels apart, starting 60 above the centre: -60, -20, 20 and 60.
        EXPECT_EQ(rows[r]->GetPosition().y, -60 + 40.0f * r);
        // 10002 is the dialog's base of 10000 plus the list's relative layer 2. The captions sit
        // one layer higher.
        EXPECT_EQ(rows[r]->GetLayer(), 10002);
        auto caption = Core::HolderDynamicCast<CLabel>(rows[r]->GetCaption());
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->GetText(), L"Text Label");
        // The placeholder caption starts dimmed at half alpha until a row is selected.
        EXPECT_EQ(caption->GetAlpha(), 0.5f);
        EXPECT_EQ(caption->GetLayer(), 10003);
        EXPECT_FALSE(rows[r]->GetSelectedCaption());
    }
    // The dialog was never hosted, so the host's teardown would not reach it; it is destroyed
    // here.
    dialog->Destroy();
}

TEST_F(PlayerDialogsSceneTest, TheListShowsFourNamesAtATimeAndItsUprightBarOnlyWhenMoreWait) {
    THolder<CListBox> list = Hosted(CListBox::Create());
    THolder<Core::UI::CSlider> bar = list->GetScrollBar();
    THolder<Core::UI::CControlBase> thumb = bar->GetThumb();
    EXPECT_TRUE(IsA<CCursorSlider>(thumb));
    // At value 0 the thumb sits at the top of the upright track, y -65. Its angle is close to a
    // quarter turn and its extents are -1.
    EXPECT_EQ(PoseOf(*thumb), (std::vector<float>{0, -65, -1, -1, 1.57f, 1}));
    // The track picture (186×7) is turned by π/2, which makes the bar upright.
    EXPECT_EQ(PoseOf(*bar->GetChildren()[1]), (std::vector<float>{0, 0, 186, 7, 1.570796f, 1}));
    EXPECT_FALSE(bar->GetFill());
    EXPECT_FALSE(bar->GetIncreaseButton());
    EXPECT_FALSE(bar->GetDecreaseButton());

    const auto& rows = list->GetItemControls();
    // With three names, rows 0 to 2 are filled, shown and enabled. Row 3 is transparent and
    // disabled.
    for (const wchar_t* name : {L"Ann", L"Ben", L"Cid"}) list->AddItem(name);
    EXPECT_EQ(rows[2]->GetText(), L"Cid");
    EXPECT_EQ(rows[2]->GetAlpha(), 1);
    EXPECT_TRUE(rows[2]->IsEnabled());
    EXPECT_EQ(rows[3]->GetAlpha(), 0);
    EXPECT_FALSE(rows[3]->IsEnabled());
    // Four rows fit, so the bar stays hidden and disabled.
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_FALSE(bar->IsEnabled());

    for (const wchar_t* name : {L"Dee", L"Eve", L"Fay"}) list->AddItem(name);
    // Six names are more than the four rows hold, so the bar appears.
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_TRUE(bar->IsEnabled());
    // The track is upright, from y -65 at the top to 65.
    const struct {
        float value, thumbY;
        std::vector<std::wstring> shown;
    } cases[] = {{100, 65, {L"Cid", L"Dee", L"Eve", L"Fay"}},
                 {50, 0, {L"Ben", L"Cid", L"Dee", L"Eve"}},
                 {0, -65, {L"Ann", L"Ben", L"Cid", L"Dee"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        bar->SetValue(c.value);
        // The thumb only moves up and down the track.
        EXPECT_EQ(thumb->GetPosition().x, 0);
        EXPECT_EQ(thumb->GetPosition().y, c.thumbY);
        for (std::size_t r = 0; r < 4; ++r) EXPECT_EQ(rows[r]->GetText(), c.shown[r]);
    }
}

TEST_F(PlayerDialogsSceneTest, ASelectedRowsCaptionBrightensWhileThePreviousOneDims) {
    THolder<CListBox> list = Hosted(CListBox::Create());
    for (const wchar_t* name : {L"Ann", L"Ben"}) list->AddItem(name);
    const auto& rows = list->GetItemControls();
    // The row captions are kept so their alphas can be followed across selections.
    THolder<Core::CComponent> first = rows[0]->GetCaption(), second = rows[1]->GetCaption();

    list->SelectIndex(0);
    Play(0.05f);
    // Selecting fades the caption from 0.5 to 1 over 0.1 seconds. At 0.05 seconds it has gone
    // halfway, to 0.75.
    EXPECT_NEAR(first->GetAlpha(), 0.75f, 1e-4f);
    Play(0.1f);
    EXPECT_NEAR(first->GetAlpha(), 1, 1e-5f);
    // The unselected row keeps its dim 0.5.
    EXPECT_EQ(second->GetAlpha(), 0.5f);

    list->SelectIndex(1);
    Play(0.1f);
    // The new selection brightens the second caption and dims the first back to 0.5, both within
    // 0.1 seconds.
    EXPECT_NEAR(first->GetAlpha(), 0.5f, 1e-5f);
    EXPECT_NEAR(second->GetAlpha(), 1, 1e-5f);
    // Hovering an unselected row changes nothing.
    const Core::Rect bounds = first->GetBounds();
    // Hovering the centre of the first caption, now unselected, leaves its alpha as it was.
    MouseAt((bounds.minX + bounds.maxX) / 2, (bounds.minY + bounds.maxY) / 2);
    Play(0.2f);
    EXPECT_NEAR(first->GetAlpha(), 0.5f, 1e-5f);
}

TEST_F(PlayerDialogsSceneTest, TheNewPlayerDialogHoldsTheNameFieldTheModesAndTwoButtons) {
    THolder<CNewPlayerScreen> dialog = CNewPlayerScreen::Create();
    EXPECT_FALSE(dialog->GetMainPart());
    // The dialog has nine children. Child 1 is the prompt label and child 2 is a 476×220 picture,
    // both outside the getter list checked below. All the rest sit on relative layer 2 except the
    // picture, on layer 0.
    ExpectRows(*dialog, {{{2, -8, 1, 1, 0, 1}, 2},
                         {{3, -43, 1, 1, 0, 1}, 2},
                         {{0, 4, 476, 220, 0, 1}, 0},
                         {{-130, 31, 1, 1, 0, 1}, 2},
                         {{-155, 31, 1, 1, 0, 1}, 2},
                         {{15, 31, 1, 1, 0, 1}, 2},
                         {{35, 31, 1, 1, 0, 1}, 2},
                         {{52, 68, 1, 1, 0, 1}, 2},
                         {{-48, 71, 1, 1, 0, 1}, 2}});
    const std::vector<THolder<Core::CComponent>> parts{dialog->GetTextBox(),         dialog->GetRelaxedModeLabel(),
                                                       dialog->GetRelaxedModeCheck(), dialog->GetTimedModeCheck(),
                                                       dialog->GetTimedModeLabel(),   dialog->GetOkButton(),
                                                       dialog->GetCancelButton()};
    // The text box is child 0. Each mode has a label and a check (children 3 to 6), and the two
    // buttons are children 7 and 8.
    const std::size_t children[] = {0, 3, 4, 5, 6, 7, 8};
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i], dialog->GetChildren()[children[i]]) << i;
    EXPECT_TRUE(IsA<CCheck>(parts[2]));
    EXPECT_TRUE(IsA<CCheck>(parts[3]));
    EXPECT_TRUE(IsA<COkButton>(parts[5]));
    EXPECT_TRUE(IsA<CCancelButton>(parts[6]));
    const struct {
        std::size_t child;
        const wchar_t* reference;
        const char* font;
        int align;
    } texts[] = {{1, L"Ui.EnterYourName", ".\\Fonts\\Boris_18.bin", 2},
                 {3, L"UI.RelaxedModeText", ".\\Fonts\\Boris_15.bin", 0},
                 {6, L"UI.TimedModeText", ".\\Fonts\\Boris_15.bin", 0}};
    for (const auto& t : texts) {
        auto label = Child<CLabel>(dialog, t.child);
        EXPECT_EQ(label->GetText(), Core::ResolveText(t.reference)) << t.child;
        EXPECT_NE(label->GetText(), t.reference) << t.child;
        EXPECT_EQ(label->GetFont(), Core::GetFont(t.font)) << t.child;
        EXPECT_EQ(label->GetHorizontalAlignment(), t.align) << t.child;
    }
    EXPECT_FALSE(dialog->IsPlaying());
    // The dialog is destroyed because it is not hosted.
    dialog->Destroy();
}

TEST_F(PlayerDialogsSceneTest, TheNameFieldShowsTypingRawWithTheCaretAtTheInsertionPoint) {
    THolder<CPlayerTextBox> box = CPlayerTextBox::Create();
    THolder<CLabel> label = box->GetLabel();
    // The label shows its placeholder text only until hosting. Hosting empties the label and makes
    // it raw, so typed text is shown as it is.
    EXPECT_EQ(label->GetText(), L"PlayerName");
    EXPECT_EQ(PoseOf(*label), (std::vector<float>{-1, 0, 1, 1, 0, 1}));
    Hosted(box);
    EXPECT_EQ(label->GetText(), L"");
    EXPECT_TRUE(label->IsRaw());

    THolder<Core::CComponent> caret = box->GetCaret();
    EXPECT_TRUE(IsA<CCursorTextBox>(caret));
    EXPECT_TRUE(caret->IsVisible());
    EXPECT_EQ(caret->GetPosition().x, 0);
    // Typing "^ab" appears unchanged in the raw label.
    for (wchar_t c : std::wstring(L"^ab")) box->OnChar(c);
    EXPECT_EQ(label->GetText(), L"^ab");
    box->OnKey(Core::UI::CTextBox::KeyLeft);
    Core::CFontBase* font = label->GetFont().Get();
    // KeyLeft puts the insertion point between 'a' and 'b'. The text is centred, so the caret's x
    // is the width of "^a" minus half the full text's width, rounded down.
    EXPECT_EQ(caret->GetPosition().x, std::floor(font->GetTextWidth(L"^a") - font->GetTextWidth(L"^ab") / 2));
    EXPECT_EQ(caret->GetPosition().y, 0);
}

TEST_F(PlayerDialogsSceneTest, TheCaretBlinksEveryFourTenthsOfASecondWithoutEnd) {
    THolder<CCursorTextBox> caret = CCursorTextBox::Create();
    auto bar = Child<Core::CSprite>(caret, 0);
    EXPECT_EQ(ImageOf(bar.Get()), ".\\Images\\Ui\\black_hole.png");
    EXPECT_EQ(PoseOf(*bar), (std::vector<float>{0, 0, 2, 20, 0, 1}));
    EXPECT_EQ(bar->GetLayer(), 1);
    EXPECT_TRUE(caret->IsPlaying());
    // Each cycle is 0.4 seconds: alpha 0 at 0.215 seconds and back to 1 at 0.4. Twenty cycles (8
    // seconds) end with the animation still playing, so it loops.
    for (int cycle = 0; cycle < 20; ++cycle) {
        SCOPED_TRACE(cycle);
        Core::UpdatePlayingAnimations(0.215f);
        EXPECT_NEAR(bar->GetAlpha(), 0, 1e-3f);
        Core::UpdatePlayingAnimations(0.185f);
        EXPECT_NEAR(bar->GetAlpha(), 1, 1e-3f);
    }
    EXPECT_TRUE(caret->IsPlaying());
    // The caret was never hosted, so it is destroyed here.
    caret->Destroy();
}

}  // namespace
