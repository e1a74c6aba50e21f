/*
 * Tests CListBox on the headless device through a TestListBox that hands over three TestRow rows
 * out of order and an animated ScrollBar slider. The fixture's Make puts the box under a fresh
 * root control, fills it with items, and hooks the box's selection, scroll and items-changed
 * events into the shared log. Rows log their selection and hover hooks into the same log through
 * g_log, so each log holds box and row events in the order they happened. SetUp must point g_log
 * at the log before any row writes, and TearDown clears it before the root is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlFixture.h"
#include "core/anim/KeyAnimator.h"
#include "core/fonts/Label.h"
#include "core/anim/TransformKey.h"
#include "core/UI/ListBox.h"

using namespace Core;
using namespace Core::UI;
using CoreTest::Box;
using CoreTest::Log;
using Platform::FrameInput;

namespace {

// Set to the fixture's log only between SetUp and TearDown; while it is null, Write drops lines,
// so rows built or torn down outside a test log nothing.
Log* g_log = nullptr;

void Write(const std::string& line) {
    if (g_log) g_log->push_back(line);
}

// A row 100 wide and 20 tall whose left edge is at x 0, centred on its y.
class TestRow : public CListBoxItem {
public:
    // Label gives both captions as empty labels, Missing gives neither, and NotALabel gives only a
    // box as caption, so the row test can show that SetText reaches no caption that is not a
    // label.
    enum class Caption { Label, Missing, NotALabel };

    static THolder<TestRow> Create(std::string name, float y, Caption kind = Caption::Label) {
        THolder<TestRow> row(new TestRow);
        row->name = std::move(name);
        row->SetPosition(0, y);
        // The box is centred at x 50 with width 100 and height 20, so a row at y spans x 0 to 100
        // and y − 10 to y + 10; a press at (50, 50) hits only the row at y 50.
        row->AddChild(Box::Create(50, 0, 100, 20));
        if (kind == Caption::Label) {
            row->caption = CLabel::CreateEmpty();
            row->selectedCaption = CLabel::CreateEmpty();
        } else if (kind == Caption::NotALabel) {
            row->caption = Box::Create(0, 0, 1, 1);
        }
        // Only captions that exist become children, and OnCreate runs after all children are in
        // place.
        if (row->caption) row->AddChild(row->caption);
        if (row->selectedCaption) row->AddChild(row->selectedCaption);
        row->OnCreate();
        return row;
    }

    THolder<CComponent> GetCaption() override { return caption; }
    THolder<CComponent> GetSelectedCaption() override { return selectedCaption; }
    void OnSelected() override { Write(name + ".selected"); }
    void OnDeselected() override { Write(name + ".deselected"); }
    void AnimateHoverIn() override { Write(name + ".hoverIn"); }
    void AnimateHoverOut() override { Write(name + ".hoverOut"); }

    std::string name;
    THolder<CComponent> caption;
    THolder<CComponent> selectedCaption;
};

// A vertical scroll bar beside the rows: its thumb runs from y 20 to y 80 at x 200.
class ScrollBar : public CSlider {
public:
    static THolder<ScrollBar> Create() {
        THolder<ScrollBar> bar(new ScrollBar);
        bar->thumb = new CControlBase;
        bar->thumb->AddChild(Box::Create(0, 0, 10, 10));
        bar->AddChild(bar->thumb);
        // Key 0 puts the thumb at (200, 20) and key 1 at (200, 80), the run the class comment
        // gives.
        bar->AddAnimator(CKeyAnimator::Create(
            bar->thumb, {{0.0f, CTransformKey(200, 20, 1, 1, 0, 1)}, {1.0f, CTransformKey(200, 80, 1, 1, 0, 1)}}));
        bar->OnCreate();
        return bar;
    }
    THolder<CControlBase> GetThumb() override { return thumb; }
    THolder<CControlBase> thumb;
};

// Three rows at y 20, 50 and 80, handed over out of order.
class TestListBox : public CListBox {
public:
    static THolder<TestListBox> Create(bool withScrollBar = true) {
        THolder<TestListBox> box(new TestListBox);
        THolder<TestRow> top = TestRow::Create("r0", 20);
        THolder<TestRow> middle = TestRow::Create("r1", 50);
        THolder<TestRow> bottom = TestRow::Create("r2", 80);
        // Handed over bottom, top, middle; the first test checks that GetRows comes back ordered
        // by y, top first.
        box->rows = {bottom, top, middle};
        for (auto& row : box->rows) box->AddChild(row);
        if (withScrollBar) {
            box->scrollBar = ScrollBar::Create();
            box->AddChild(box->scrollBar);
        }
        box->OnCreate();
        return box;
    }
    const RowList& GetItemControls() override { return rows; }
    // Holds nothing when Create was called with withScrollBar false.
    THolder<CSlider> GetScrollBar() override { return scrollBar; }

    RowList rows;
    THolder<CSlider> scrollBar;
};

class ListBoxTest : public CoreTest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        g_log = &log;
    }
    void TearDown() override {
        g_log = nullptr;
        if (root) root->Destroy();
        ControlTest::TearDown();
    }

    // Items are added before the delegates are attached, and the log is cleared afterwards, so
    // every test starts from an empty log whatever filling the box wrote.
    THolder<CListBox> Make(THolder<CListBox> made, int items = 0) {
        box = made;
        root = new CControlBase;
        root->AddControl(box);
        for (int i = 0; i < items; ++i) box->AddItem(L"i" + std::to_wstring(i));
        box->GetSelectionChangedEvent().Add(MakeDelegate(this, &ListBoxTest::OnSelection));
        box->GetScrolledEvent().Add(MakeDelegate(this, &ListBoxTest::OnScrolled));
        box->GetItemsChangedEvent().Add(MakeDelegate(this, &ListBoxTest::OnItemsChanged));
        log.clear();
        return box;
    }
    THolder<CListBox> Make(int items = 0) { return Make(TestListBox::Create(), items); }

    void OnSelection(THolder<CControlBase> sender) {
        EXPECT_EQ(sender, box);
        log.push_back("selection " + std::to_string(box->GetSelectedIndex()));
    }
    void OnScrolled(THolder<CControlBase>) { log.push_back("scrolled " + std::to_string(box->GetFirstVisible())); }
    void OnItemsChanged(THolder<CControlBase>) { log.push_back("items"); }

    std::vector<std::wstring> Texts() const {
        std::vector<std::wstring> texts;
        for (const auto& row : box->GetRows()) texts.push_back(row->GetText());
        return texts;
    }
    // Dereferences the scroll bar, so only for boxes built with one.
    CSlider& Bar() { return *box->GetScrollBar(); }

    THolder<CListBox> box;
    THolder<CControlBase> root;
};

TEST_F(ListBoxTest, RowsAreTakenTopFirstAndSelectOnPress) {
    auto b = Make(10);
    ASSERT_EQ(b->GetRows().size(), 3u);
    EXPECT_EQ(b->GetRows()[0]->GetPosition().y, 20);
    EXPECT_EQ(b->GetRows()[2]->GetPosition().y, 80);
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"i0", L"i1", L"i2"}));

    // With 10 items a value of 50 makes item 4 the first visible, so the middle row shows item 5;
    // the press selects it, and the release adds nothing to the log.
    Bar().SetValue(50);
    log.clear();
    Frame(root, FrameInput().Mouse(50, 50).Press(1));
    Frame(root, FrameInput().Release(1));
    EXPECT_EQ(b->GetSelectedIndex(), 5);
    EXPECT_EQ(log, (Log{"r1.hoverIn", "r1.selected", "selection 5"}));

    log.clear();
    // Pressing the already selected row again fires neither the row hooks nor the selection event.
    Frame(root, FrameInput().Mouse(50, 50).Press(1));
    Frame(root, FrameInput().Release(1));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(b->GetSelectedText(), L"i5");
}

TEST_F(ListBoxTest, ScrollBarValueChoosesTheFirstVisibleItemWithHalvesGoingUp) {
    auto b = Make(10);
    struct Case {
        float value;
        int first;
    } cases[] = {{50, 4}, {51, 4}, {100, 7}, {7, 0}, {8, 1}, {0, 0}};
    for (const auto& c : cases) {
        Bar().SetValue(c.value);
        EXPECT_EQ(b->GetFirstVisible(), c.first) << c.value;
    }
    EXPECT_EQ(log, (Log{"scrolled 4", "scrolled 7", "scrolled 0", "scrolled 1", "scrolled 0"}));

    Bar().SetValue(100);
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"i7", L"i8", L"i9"}));
    // The selected look follows the item, onto another row or off the rows.
    b->SelectIndex(8);
    EXPECT_TRUE(b->GetRows()[1]->IsSelected());
    Bar().SetValue(50);
    EXPECT_FALSE(b->GetRows()[1]->IsSelected());
    EXPECT_EQ(b->GetSelectedIndex(), 8);
}

TEST_F(ListBoxTest, RowsWithoutAnItemAreDisabledAndTransparentAndTheBarHides) {
    auto b = Make(3);
    // Two items fit in three rows, so the bar is disabled and hidden and a value of 100 still
    // leaves item 0 first.
    b->RemoveItem(2);
    const auto& rows = b->GetRows();
    EXPECT_TRUE(rows[1]->IsEnabled());
    EXPECT_EQ(rows[1]->GetAlpha(), 1);
    EXPECT_FALSE(rows[2]->IsEnabled());
    EXPECT_EQ(rows[2]->GetAlpha(), 0);
    EXPECT_EQ(rows[2]->GetText(), L"i2");  // the old text stays, unseen
    EXPECT_FALSE(Bar().IsEnabled());
    EXPECT_FALSE(Bar().IsVisible());

    Bar().SetValue(100);
    EXPECT_EQ(b->GetFirstVisible(), 0);

    b->AddItem(L"x");
    b->AddItem(L"y");
    EXPECT_TRUE(rows[2]->IsEnabled());
    EXPECT_EQ(rows[2]->GetAlpha(), 1);
    EXPECT_TRUE(Bar().IsEnabled());
    EXPECT_TRUE(Bar().IsVisible());
}

TEST_F(ListBoxTest, InsertAndRemoveKeepTheSelectedItemWherePossible) {
    struct Case {
        const char* name;
        int selected;
        bool insert;
        int index;
        int selectedAfter;
        bool fires;
    } cases[] = {
        {"remove the selected first item", 0, false, 0, 0, false},
        {"remove the selected item at 3", 3, false, 3, 2, true},
        {"remove an item before the selected one", 3, false, 1, 2, true},
        {"remove an item after the selected one", 2, false, 4, 2, false},
        {"remove beyond the end", 2, false, 5, 2, false},
        {"insert before the selected item", 3, true, 1, 4, true},
        {"insert at the selected item", 3, true, 3, 4, true},
        {"insert after the selected item", 3, true, 4, 3, false},
        {"insert beyond the end appends", 3, true, 9, 3, false},
        {"insert at -1 appends", 3, true, -1, 3, false},
    };
    for (const auto& c : cases) {
        auto b = Make(5);
        b->SelectIndex(c.selected);
        std::wstring selectedText = b->GetSelectedText();
        log.clear();
        if (c.insert) {
            int at = b->InsertItem(c.index, L"new");
            // An index inside 0 to 4 is kept; any other index, −1 included, appends at 5.
            EXPECT_EQ(at, c.index >= 0 && c.index < 5 ? c.index : 5) << c.name;
            EXPECT_EQ(b->GetItemText(at), L"new") << c.name;
            EXPECT_EQ(b->GetSelectedText(), selectedText) << c.name;
        } else {
            b->RemoveItem(c.index);
        }
        EXPECT_EQ(b->GetSelectedIndex(), c.selectedAfter) << c.name;
        bool fired = false;
        // rfind from position 0 is a prefix test for selection lines.
        for (const auto& line : log) fired |= line.rfind("selection", 0) == 0;
        EXPECT_EQ(fired, c.fires) << c.name;
        // Each case destroys its own root; it is then nulled so TearDown does not destroy it
        // again.
        root->Destroy();
    }
    root = nullptr;
}

TEST_F(ListBoxTest, RemoveOutOfRangeChangesNothingAndRemoveSelectedNeedsASelection) {
    auto b = Make(3);
    b->RemoveItem(-1);
    b->RemoveItem(3);
    // With nothing selected, RemoveSelected removes nothing and logs nothing.
    b->RemoveSelected();
    EXPECT_EQ(b->GetItemCount(), 3);
    EXPECT_TRUE(log.empty());

    b->SelectItem(L"i1");
    // Removing the selected i1 at index 1 moves the selection to i0 at index 0.
    b->RemoveSelected();
    EXPECT_EQ(b->GetItemCount(), 2);
    EXPECT_FALSE(b->Contains(L"i1"));
    EXPECT_EQ(b->GetSelectedText(), L"i0");
}

TEST_F(ListBoxTest, ClearSelectsNothingWithoutAnEventAndKeepsTheBarValue) {
    auto b = Make(10);
    Bar().SetValue(100);
    b->SelectIndex(8);
    log.clear();
    // Row 1 was showing the selected item 8, so only it is deselected; Clear fires items-changed
    // but no selection event, and it resets the first visible to 0 while the bar keeps 100.
    b->Clear();
    EXPECT_EQ(log, (Log{"r1.deselected", "items"}));
    EXPECT_EQ(b->GetSelectedIndex(), -1);
    EXPECT_EQ(b->GetSelectedText(), L"");
    EXPECT_EQ(b->GetFirstVisible(), 0);
    EXPECT_EQ(Bar().GetValue(), 100);
    for (const auto& row : b->GetRows()) EXPECT_FALSE(row->IsEnabled());
}

TEST_F(ListBoxTest, DeferredModeFiresItemsChangedWithoutRefreshing) {
    auto b = Make(3);
    // After Invalidate each change still fires items-changed, but the rows keep their old texts,
    // and row 2 stays enabled though only two items remain.
    b->Invalidate();
    b->Clear();
    b->AddItem(L"a");
    b->AddItem(L"b");
    EXPECT_EQ(log, (Log{"items", "items", "items"}));
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"i0", L"i1", L"i2"}));
    EXPECT_TRUE(b->GetRows()[2]->IsEnabled());

    // Renaming refreshes even while deferred, without an items-changed event.
    log.clear();
    // A failed rename returns false; the successful one refreshes the rows, so row 2 now shows as
    // disabled.
    EXPECT_TRUE(b->RenameItem(L"b", L"c"));
    EXPECT_FALSE(b->RenameItem(L"zzz", L"d"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"a", L"c", L"i2"}));
    EXPECT_FALSE(b->GetRows()[2]->IsEnabled());

    b->AddItem(L"d");
    EXPECT_FALSE(b->GetRows()[2]->IsEnabled());
    // AddItem alone does not refresh while deferred; RefreshIfInvalid(true) shows a, c and d.
    b->RefreshIfInvalid(true);
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"a", L"c", L"d"}));

    // Ended without a refresh: the next change refreshes again.
    b->Invalidate();
    b->RemoveItem(0);
    // Passing false ends the deferral without a refresh, so the rows still show a, c and d until
    // the AddItem refreshes them to c, d and e.
    b->RefreshIfInvalid(false);
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"a", L"c", L"d"}));
    b->AddItem(L"e");
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"c", L"d", L"e"}));
}

TEST_F(ListBoxTest, RenameSelectedRenamesTheFirstEqualItem) {
    auto b = Make();
    for (auto* text : {L"x", L"y", L"x"}) b->AddItem(text);
    b->SelectIndex(2);
    // The selected item is the x at index 2, yet the first equal item at index 0 is the one
    // renamed, and IndexOf then finds the other x at 2.
    EXPECT_TRUE(b->RenameSelected(L"z"));
    EXPECT_EQ(b->GetItemText(0), L"z");
    EXPECT_EQ(b->GetItemText(2), L"x");
    EXPECT_EQ(b->IndexOf(L"x"), 2);
    EXPECT_EQ(b->IndexOf(L"w"), -1);
    // Out-of-range indexes on either side give an empty text.
    EXPECT_EQ(b->GetItemText(3), L"");
    EXPECT_EQ(b->GetItemText(-1), L"");
}

TEST_F(ListBoxTest, RowShowsItsTextInEachLabelCaptionAndLooksOnlyWhenUnselected) {
    auto row = TestRow::Create("r", 0);
    // The expected log below has no events lines, since OnMouseEnter and OnMouseLeave fire no
    // control event on a row.
    Record(row, "events");  // rows fire no enter or leave event
    row->SetText(L"abc");
    EXPECT_EQ(row->GetText(), L"abc");
    EXPECT_EQ(HolderDynamicCast<CLabel>(row->selectedCaption)->GetText(), L"abc");

    row->SetSelected(true);
    // A repeated SetSelected(true) logs once, and the hover hooks log only after the row is
    // deselected.
    row->SetSelected(true);
    row->OnMouseEnter();
    row->OnMouseLeave();
    row->SetSelected(false);
    row->OnMouseEnter();
    row->OnMouseLeave();
    EXPECT_EQ(log, (Log{"r.selected", "r.deselected", "r.hoverIn", "r.hoverOut"}));
    row->Destroy();

    for (auto kind : {TestRow::Caption::Missing, TestRow::Caption::NotALabel}) {
        auto odd = TestRow::Create("odd", 0, kind);
        odd->SetText(L"abc");
        EXPECT_EQ(odd->GetText(), L"");
        odd->Destroy();
    }
}

// A subclass that hands over an empty row holder and no scroll bar: the
// empty holder is left out and the list never scrolls.
class SparseListBox : public CListBox {
public:
    // The null holder is left out of GetRows, and GetScrollBar is not overridden here.
    SparseListBox() { rows = {TestRow::Create("only", 20), nullptr}; }
    const RowList& GetItemControls() override { return rows; }
    RowList rows;
};

TEST_F(ListBoxTest, EmptyRowHoldersAndAMissingScrollBarAreSkipped) {
    auto b = Make(THolder<CListBox>(new SparseListBox), 4);
    ASSERT_EQ(b->GetRows().size(), 1u);
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"i0"});
    b->SelectIndex(3);
    // Removing the selected last item moves the selection back to 2, while the first visible stays
    // 0.
    b->RemoveItem(3);
    EXPECT_EQ(b->GetSelectedIndex(), 2);
    EXPECT_EQ(b->GetFirstVisible(), 0);
    // The row was never added as a child of this box, so the test destroys it itself.
    b->GetRows()[0]->Destroy();
}

}  // namespace
