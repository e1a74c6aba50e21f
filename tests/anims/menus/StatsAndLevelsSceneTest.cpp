// The level statistics board and screen, and the select-level dialog with
// its seven-row list.

#include <algorithm>
#include <string>
#include <vector>

#include "anims/hud/Buttons.h"
#include "anims/hud/Places.h"
#include "anims/menus/LevelStats.h"
#include "anims/menus/MenuButtons.h"
#include "anims/menus/PagingButtons.h"
#include "anims/menus/PlayerList.h"
#include "anims/menus/SelectLevel.h"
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

using StatsAndLevelsSceneTest = AnimsTest::MenuSceneTest;

// Every pose below a node, depth first.
void CollectPoses(const Core::CContainer& node, std::vector<std::vector<float>>& poses) {
    // Each child's pose is recorded before its own children, so the list is in depth-first
    // pre-order. Two collections therefore compare pose by pose only while the tree keeps the same
    // shape between the calls.
    for (const auto& child : node.GetChildren()) {
        poses.push_back(PoseOf(*child));
        // Only children that are containers are descended into. Any other child adds just its own
        // pose.
        if (auto* container = dynamic_cast<const Core::CContainer*>(child.Get())) CollectPoses(*container, poses);
    }
}

TEST_F(StatsAndLevelsSceneTest, TheStatisticsBoardHoldsItsCaptionsSendButtonAndFunFactPanel) {
    THolder<CLevelStatsAnim> board = CLevelStatsAnim::Create();
    EXPECT_EQ(board->GetLayer(), 10000);  // its own creation lifts it as a dialog
    EXPECT_FALSE(board->GetMainPart());
    EXPECT_FALSE(board->IsPlaying());
    // One row per child, in child order: a pose and a layer. The board's own layer is 10000, yet
    // its rows read 0 to 5, so the row layers are read relative to it. The screen test confirms
    // this: with the board at 5000, child 13 sits at 5002, two above.
    ExpectRows(*board, {{{0, 0, 392, 392, 0, 1}, 0},
                        {{0, 0, 478, 462, 0, 1}, 1},
                        {{2, -193, 226, 50, 0, 1}, 1},
                        {{-65, -198, 1, 1, 0, 1}, 2},
                        {{-172, -141, 1, 1, 0, 1}, 0},
                        {{13, -111, 1, 1, 0, 1}, 2},
                        {{110, -141, 1, 1, 0, 1}, 0},
                        {{-169, 128, 0.8f, 0.8f, 0, 1}, 1},
                        {{110, 139, 1, 1, 0, 1}, 1},
                        {{0, 317, 1, 0.95f, 0, 1}, 5},
                        {{-228, 313, 1, 1, 0, 1}, 5},
                        {{230, 313, 1, 1, 0, 1}, 5},
                        {{0, 208, 0.9f, 0.9f, 0, 1}, 5},
                        {{2, 301, 556, 308, 0, 1}, 2}});
    // Child indices paired with the image each sprite child must show. Children not listed here
    // are checked as parts or texts below.
    const struct {
        std::size_t child;
        std::string image;
    } pictures[] = {{0, ".\\Images\\MainMenu\\BigBoard.png"},
                    {1, ".\\Images\\MainMenu\\Frame.png"},
                    {2, ".\\Images\\MainMenu\\Layer 143.png"},
                    {13, ".\\Images\\MainMenu\\LevelSummaryWindow.png"}};
    // Streaming the child index makes a failure name the row it came from.
    for (const auto& p : pictures) EXPECT_EQ(ImageOf(board->GetChildren()[p.child].Get()), p.image) << p.child;

    // Each getter must hand back the very child at the given index. The isA function pointer lets
    // one loop check a different class for each row.
    const struct {
        THolder<Core::CComponent> part;
        std::size_t child;
        bool (*isA)(const THolder<Core::CComponent>&);
    } parts[] = {{board->GetControlPlace(), 5, &IsA<CControlPlace>}, {board->GetValueLabel(), 6, &IsA<CLabel>},
                 {board->GetSendButton(), 8, &IsA<CBtnSendToMarket>}, {board->GetFunFactText(), 9, &IsA<CLabel>},
                 {board->GetLeftButton(), 10, &IsA<CbtnLeft>},        {board->GetRightButton(), 11, &IsA<CbtnRight>},
                 {board->GetFunFactTitle(), 12, &IsA<CLabel>}};
    for (const auto& p : parts) {
        EXPECT_EQ(p.part, board->GetChildren()[p.child]) << p.child;
        EXPECT_TRUE(p.isA(p.part)) << p.child;
    }

    // Four captions resolved at build time; the fun-fact title and text wait
    // for the screen to set them.
    const struct {
        // Caption children with the text, font and horizontal alignment each is built with.
        std::size_t child;
        std::wstring text;
        const char* font;
        int align;
    } texts[] = {{3, Core::ResolveText(L"UI.StatTitle"), ".\\Fonts\\Boris_15.bin", 0},
                 {4, Core::ResolveText(L"UI.StatItemsFound"), ".\\Fonts\\Boris_17W.bin", 0},
                 {6, Core::ResolveText(L"UI.StatValue"), ".\\Fonts\\Boris_17W.bin", 0},
                 {7, Core::ResolveText(L"UI.StatHint"), ".\\Fonts\\Boris_17W.bin", 0},
                 {9, L"Text Label", ".\\Fonts\\Boris_15.bin", 2},
                 {12, L"Text Label", ".\\Fonts\\Boris_17W.bin", 2}};
    for (const auto& t : texts) {
        SCOPED_TRACE(t.child);
        auto label = Child<CLabel>(board, t.child);
        EXPECT_EQ(label->GetText(), t.text);
        // Rules out a text that is empty or still begins with the key prefix. Without it, the
        // equality above could pass with both sides unresolved.
        EXPECT_FALSE(t.text.empty() || t.text.find(L"UI.") == 0);
        // The font is compared against what GetFont returns for the same path.
        EXPECT_EQ(label->GetFont(), Core::GetFont(t.font));
        EXPECT_EQ(label->GetHorizontalAlignment(), t.align);
    }
    // The fun-fact text is the only label whose vertical alignment is checked, and it is centred.
    EXPECT_EQ(board->GetFunFactText()->GetVerticalAlignment(), CLabel::AlignMiddle);
    EXPECT_EQ(board->GetSendButton()->GetLabel()->GetText(), Core::ResolveText(L"UI.StatBtnSend"));
    // The board was created here and is not hosted, so the test destroys it itself.
    board->Destroy();
}

TEST_F(StatsAndLevelsSceneTest, TheStatisticsScreenKeepsTheBoardAtLayer5000AndNothingMoves) {
    THolder<CLevelStatsScreen> screen = CLevelStatsScreen::Create();
    // The board sits at layer 5000, a place at 5600, and the transparent place is built with alpha
    // 0.
    ExpectRows(*screen, {{{0, -80, 1, 1, 0, 1}, 5000}, {{0, 295, 1, 1, 0, 1}, 5600}, {{-414, 215, 1, 1, 0, 0}, 0}},
               0);
    THolder<CLevelStatsAnim> board = screen->GetLevelStatsAnim();
    EXPECT_EQ(board, screen->GetChildren()[0]);
    // The screen's board has the same fourteen children as the standalone board.
    EXPECT_EQ(board->GetChildren().size(), 14u);
    EXPECT_EQ(board->GetChildren()[13]->GetLayer(), 5002);  // the board's children moved down with it
    THolder<CPlace> place = screen->GetTransparentPlace();
    EXPECT_EQ(place, screen->GetChildren()[2]);
    EXPECT_TRUE(IsA<CPlace>(screen->GetChildren()[1]));
    // Worked from the rows: the place is at (-414, 215) and the board at (0, -80), giving an
    // offset of (-414 - 0, 215 + 80) = (-414, 295).
    EXPECT_EQ(place->GetPosition() - board->GetPosition(), Core::Vector2(-414, 295));

    // Either timeline, stepped or played over its whole range, holds every
    // child where the build put it.
    std::vector<std::vector<float>> built;
    // The snapshot is taken before either timeline is stepped, so it holds the poses exactly as
    // built.
    CollectPoses(*screen, built);
    // The screen and its board are each a timeline of their own, and each is driven separately.
    for (Core::CAnimation* timeline : {static_cast<Core::CAnimation*>(screen.Get()),
                                       static_cast<Core::CAnimation*>(board.Get())}) {
        EXPECT_EQ(timeline->GetLength(), 1);
        EXPECT_FALSE(timeline->IsPlaying());
        // Setting progress to the start, middle and end would apply any key that moves a child.
        for (float t : {0.0f, 0.5f, 1.0f}) timeline->SetProgress(t);
        timeline->Play();
        // 1.1 s outlasts the length of 1, so playback must have ended by the next check.
        Play(1.1f);
        EXPECT_FALSE(timeline->IsPlaying());
    }
    std::vector<std::vector<float>> after;
    CollectPoses(*screen, after);
    // Any key that moved a child in either timeline would show up here as a differing pose.
    EXPECT_EQ(after, built);
    screen->Destroy();
}

TEST_F(StatsAndLevelsSceneTest, TheSelectLevelDialogHoldsItsListUnderALiteralTitle) {
    THolder<CSelectLevelScreen> dialog = CSelectLevelScreen::Create();
    EXPECT_FALSE(dialog->GetMainPart());
    EXPECT_FALSE(dialog->IsPlaying());
    // Relative layers: the OK button and title at 10, the list at 15, the board pictures at 0.
    ExpectRows(*dialog, {{{-6, 39, 392, 392, 0, 1}, 0},
                         {{6, 182, 1, 1, 0, 1}, 10},
                         {{5, -152, 1, 1, 0, 1}, 10},
                         {{-32, 28, 1, 1, 0, 1}, 15},
                         {{-6, 44, 478, 462, 0, 1}, 0},
                         {{1, -147, 226, 50, 0, 1}, 0}});
    EXPECT_EQ(ImageOf(dialog->GetChildren()[0].Get()), ".\\Images\\MainMenu\\BigBoard.png");
    EXPECT_EQ(ImageOf(dialog->GetChildren()[4].Get()), ".\\Images\\MainMenu\\Frame.png");
    EXPECT_EQ(ImageOf(dialog->GetChildren()[5].Get()), ".\\Images\\MainMenu\\Layer 143.png");
    auto title = Child<CLabel>(dialog, 2);
    // The title is a literal string, not a resolved key.
    EXPECT_EQ(title->GetText(), L"Levels");
    EXPECT_EQ(title->GetFont(), Core::GetFont(".\\Fonts\\Boris_18.bin"));
    EXPECT_EQ(title->GetHorizontalAlignment(), 2);

    THolder<COkButton> ok = dialog->GetOkButton();
    EXPECT_EQ(ok, dialog->GetChildren()[1]);
    THolder<CLabel> caption = ok->GetButtonBase()->GetLabel();
    // Asserted first because the next line writes through the caption.
    ASSERT_TRUE(caption);
    // The caption is filled from the UI text store's "BtnOk" entry, and the store must give "OK".
    caption->SetText(Core::GetText(L"BtnOk", L"UI"));
    EXPECT_EQ(caption->GetText(), L"OK");

    THolder<CListBox2> list = dialog->GetListBox();
    EXPECT_EQ(list, dialog->GetChildren()[3]);
    // Eight children: the scroll bar first, then the seven rows.
    ASSERT_EQ(list->GetChildren().size(), 8u);
    EXPECT_EQ(list->GetScrollBar(), list->GetChildren()[0]);
    EXPECT_TRUE(IsA<CVScroll>(list->GetChildren()[0]));
    EXPECT_EQ(PoseOf(*list->GetChildren()[0]), (std::vector<float>{130, 0, 1, 1, 0, 1}));
    const auto& rows = list->GetItemControls();
    ASSERT_EQ(rows.size(), 7u);
    // The rows' y values in build order. Rows 4 and 5 are swapped relative to top-to-bottom order.
    const float builtY[] = {-90, -60, -30, 0, 60, 30, 90};
    for (std::size_t r = 0; r < 7; ++r) {
        SCOPED_TRACE(r);
        // Row r is child r + 1, since the bar takes child 0.
        EXPECT_EQ(rows[r], list->GetChildren()[r + 1]);
        EXPECT_TRUE(IsA<CListBoxItem2>(rows[r]));
        // Opening the dialog ran the empty list's set-up, which hides the rows.
        EXPECT_EQ(PoseOf(*rows[r]), (std::vector<float>{-100, builtY[r], 1, 1, 0, 0}));
        // Each row shares the list's 10015, and its caption sits one above at 10016.
        EXPECT_EQ(rows[r]->GetLayer(), 10015);
        auto label = Core::HolderDynamicCast<CLabel>(rows[r]->GetCaption());
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetText(), L"Text Label");
        // An unselected caption is dimmed to half alpha. The last test shows selection raising it
        // to 1 and leaving it dropping back to 0.5.
        EXPECT_EQ(label->GetAlpha(), 0.5f);
        EXPECT_EQ(label->GetLayer(), 10016);
        EXPECT_EQ(label->GetHorizontalAlignment(), 0);
        // No row has a separate selected caption.
        EXPECT_FALSE(rows[r]->GetSelectedCaption());
    }
    dialog->Destroy();
}

TEST_F(StatsAndLevelsSceneTest, TheLevelListShowsItemsTopToBottomWithItsBarOnlyPastSeven) {
    THolder<CListBox2> list = Hosted(CListBox2::Create());
    THolder<Core::UI::CSlider> bar = list->GetScrollBar();
    const auto& rows = list->GetItemControls();
    // Build order: rows 5 and 6 lie at y 60 and 30, so they show F and E.
    const std::size_t shownAt[] = {0, 1, 2, 3, 5, 4, 6};
    const std::vector<std::wstring> items{L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"H"};
    // Seven items exactly fill the rows, so no scrolling is needed.
    for (std::size_t i = 0; i < 7; ++i) list->AddItem(items[i]);
    for (std::size_t r = 0; r < 7; ++r) {
        EXPECT_EQ(rows[r]->GetText(), items[shownAt[r]]) << r;
        EXPECT_TRUE(rows[r]->IsEnabled()) << r;
    }
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_FALSE(bar->IsEnabled());

    // Each text starts at the rows' x, -100 from the list's origin.
    list->SetPosition(500, 400);
    // With the list at x 500 and the rows at -100, each caption's left edge is expected within 2
    // pixels of 400.
    for (const auto& row : rows) EXPECT_NEAR(row->GetCaption()->GetBounds().minX, 400, 2);

    // An eighth item is more than the seven rows can show, which brings up the bar.
    list->AddItem(items[7]);
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_TRUE(bar->IsEnabled());
    bar->SetValue(100);  // scrolled to the end: B to H
    // The window shifts by one item. For example, row 4 now shows items[1 + 5], G.
    for (std::size_t r = 0; r < 7; ++r) EXPECT_EQ(rows[r]->GetText(), items[1 + shownAt[r]]) << r;
}

TEST_F(StatsAndLevelsSceneTest, LeftOverRowsAreHiddenAndASelectedRowDimsAgainWhenLeft) {
    THolder<CListBox2> list = Hosted(CListBox2::Create());
    for (const wchar_t* name : {L"Attic_1_1", L"Attic_1_2"}) list->AddItem(name);
    const auto& rows = list->GetItemControls();
    // Rows 2 to 6 have no item, so each stays invisible and disabled.
    for (std::size_t r = 2; r < 7; ++r) {
        EXPECT_EQ(rows[r]->GetAlpha(), 0) << r;
        EXPECT_FALSE(rows[r]->IsEnabled()) << r;
    }
    // The caption is held so its fade can be checked after another row is selected.
    THolder<Core::CComponent> first = rows[0]->GetCaption();
    list->SelectIndex(0);
    Play(0.1f);
    // 0.1 s is enough for the selected caption to reach full alpha.
    EXPECT_NEAR(first->GetAlpha(), 1, 1e-5f);
    list->SelectIndex(1);
    Play(0.1f);
    // Selecting another row dims the first caption back to 0.5.
    EXPECT_NEAR(first->GetAlpha(), 0.5f, 1e-5f);
    EXPECT_NEAR(rows[1]->GetCaption()->GetAlpha(), 1, 1e-5f);
    // The selected text is read from the list's items, not from a row.
    EXPECT_EQ(list->GetSelectedText(), L"Attic_1_2");
}

}  // namespace
