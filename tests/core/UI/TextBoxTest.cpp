/*
 * Exercises CTextBox through Box, a subclass that supplies its own label, optional caret and click
 * area, drawn with FixedFont so every width is a multiple of 8 (or 13 for 'W'). MakeBox adds each
 * box to one shared 500 × 500 control so Init runs, and counts text-changed events in changes.
 * Characters and keys go straight to CInputManager through Type and Key, or through engine frames
 * where a test needs the per-frame path. Every focused box takes the same input, so tests that
 * make several boxes destroy each one before making the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ControlFixture.h"
#include "core/tree/Container.h"
#include "core/fonts/FontBase.h"
#include "core/fonts/Label.h"
#include "core/UI/TextBox.h"

using namespace Core;
using namespace Core::UI;
using CoreTest::Log;
using Platform::FrameInput;

namespace {

// Every glyph 8 pixels wide, except 'W' (13); no glyph for 'q'. Builds no sprites.
class FixedFont : public CFontBase {
public:
    THolder<CContainer> BuildText(std::wstring, int, int, std::uint32_t, float, bool) override {
        return CContainer::Create();
    }
    THolder<CContainer> BuildTextKind(std::wstring, int, std::uint32_t, float, bool) override {
        return CContainer::Create();
    }
    THolder<CComponent> CreateGlyph(wchar_t, float&, float&, int, int, std::uint32_t) override { return nullptr; }
    Vector2 MeasureText(const std::wstring& text) override { return Vector2(GetTextWidth(text), 16); }
    float GetTextWidth(const std::wstring& text) override {
        float width = 0;
        for (wchar_t c : text) width += c == L'W' ? 13.0f : 8.0f;
        return width;
    }
    float GetTextHeight(const std::wstring&) override { return 16; }
    void SetSpacing(float) override {}
    bool HasGlyph(wchar_t c) override { return c != L'q'; }
};

// A text box whose label and caret are its own children; the caret's home is (100, 30).
class Box : public CTextBox {
public:
    // With withCaret false the caret holder stays null, which is how the caret-missing case is
    // built.
    Box(int alignment, bool withCaret) {
        label = CLabel::Create(THolder<CFontBase>(new FixedFont), L"", 2, 0xFFFFFFFF, alignment, 0, 0, false);
        AddChild(label);
        if (withCaret) {
            caret = CoreTest::Box::Create(100, 30, 2, 16);
            AddChild(caret);
        }
        AddChild(CoreTest::Box::Create(100, 30, 200, 30));  // the area to click
    }
    THolder<CLabel> GetLabel() override { return label; }
    THolder<CComponent> GetCaret() override { return caret; }
    THolder<CLabel> label;
    THolder<CComponent> caret;
};

class TextBoxTest : public CoreTest::ControlTest {
protected:
    // The shared screen is destroyed here, before the base fixture's own teardown.
    void TearDown() override {
        if (screen) screen->Destroy();
        CoreTest::ControlTest::TearDown();
    }

    // A box in a control tree, so its Init has run; changes are counted.
    THolder<Box> MakeBox(int alignment = CLabel::AlignCenter, bool withCaret = true) {
        // One screen serves every box of a test; it is made on the first call only.
        if (!screen) screen = MakeControl(500, 500, 10);
        THolder<Box> box(new Box(alignment, withCaret));
        box->GetTextChangedEvent().Add(MakeDelegate(this, &TextBoxTest::OnChanged));
        screen->AddControl(box);
        // Reset after the box joins the tree, so only events from the test's own actions are
        // counted.
        changes = 0;
        return box;
    }
    void OnChanged(THolder<CControlBase>) { ++changes; }

    void Type(const std::wstring& text) {
        for (wchar_t c : text) CInputManager::Instance().FireChar(c);
    }
    void Key(Input::Key key) { CInputManager::Instance().FireKey(key); }

    THolder<CControlBase> screen;
    int changes = 0;
};

// Init alone focuses the box and puts the caret at index 0, which with empty centred text is its
// home x of 100; the label shows markup-like text exactly as typed.
TEST_F(TextBoxTest, InitFocusesShowsTheCaretAtHomeAndShowsTheTextRaw) {
    auto box = MakeBox();
    EXPECT_TRUE(box->IsFocused());
    EXPECT_EQ(box->GetCaretIndex(), 0);
    EXPECT_TRUE(box->caret->IsVisible());
    EXPECT_EQ(box->caret->GetPosition().x, 100);
    EXPECT_TRUE(box->label->IsRaw());
    Type(L"^^FF0000");
    EXPECT_EQ(box->label->GetText(), L"^^FF0000");
}

TEST_F(TextBoxTest, LimitRefusesTheThirteenthCharacterAndCutsSetText) {
    auto box = MakeBox();
    box->SetMaxLength(12);
    // Typed through the engine, one character a frame.
    FrameInput typing;
    // Thirteen characters are queued, then thirteen frames run in all (one here, twelve in the
    // loop); the twelfth is the last accepted, and the thirteenth is refused without an event, so
    // changes stays 12.
    typing.Chars(L"abcdefghijklm");
    BeginFrame(typing);
    for (int i = 0; i < 12; ++i) BeginFrame();
    EXPECT_EQ(box->GetText(), L"abcdefghijkl");
    EXPECT_EQ(changes, 12);

    // SetText cuts to the limit as well and puts the caret at the end, index 12.
    box->SetText(L"ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(box->GetText(), L"ABCDEFGHIJKL");
    EXPECT_EQ(box->GetCaretIndex(), 12);
    EXPECT_EQ(box->label->GetText(), L"ABCDEFGHIJKL");
}

// Each pattern is checked typed and then set, and both paths keep the same characters: '#' keeps
// digits, '$' keeps ASCII letters, plain letters keep themselves, and "x*" or an empty pattern
// keeps everything.
TEST_F(TextBoxTest, PatternsAcceptTheirCharacters) {
    struct Case {
        const wchar_t* pattern;
        const wchar_t* typed;
        const wchar_t* kept;
    } cases[] = {
        {L"#", L"a1-9Z", L"19"},
        {L"#$", L"a1-9Z", L"a19Z"},
        {L"$-", L"a1-9Z", L"aZ"},
        {L"abc", L"abcdA-", L"abc"},
        {L"x*", L"a1-", L"a1-"},
        {L"", L"a1-", L"a1-"},
        {L"$", L"\u00e9e", L"e"},  // letters are the ASCII ones
    };
    for (const auto& c : cases) {
        auto box = MakeBox();
        box->SetAllowedCharacters(c.pattern);
        Type(c.typed);
        EXPECT_EQ(box->GetText(), c.kept) << c.pattern;
        box->SetText(c.typed);
        EXPECT_EQ(box->GetText(), c.kept) << c.pattern;
        // Destroyed so the next case's box is the only focused one taking the typed characters.
        box->Destroy();
    }
}

// Typing drops both the glyphless 'q' and the excluded '!'; SetText drops only 'q', so exclusions
// bind typed input alone.
TEST_F(TextBoxTest, MissingGlyphsAreRefusedTypedAndSkippedBySetTextExclusionsOnlyWhenTyped) {
    auto box = MakeBox();
    box->SetExcludedCharacters(L"!");
    Type(L"aq!b");
    EXPECT_EQ(box->GetText(), L"ab");
    box->SetText(L"xqy!z");
    EXPECT_EQ(box->GetText(), L"xy!z");
}

TEST_F(TextBoxTest, EditingKeysMoveTheCaretInsertAndDelete) {
    auto box = MakeBox();
    box->SetText(L"abd");
    changes = 0;
    // From "abd" with the caret at the end (3), Left moves it to 2 and 'c' goes in there, leaving
    // the caret at 3 and firing one change.
    Key(CTextBox::KeyLeft);
    Type(L"c");
    EXPECT_EQ(box->GetText(), L"abcd");
    EXPECT_EQ(box->GetCaretIndex(), 3);
    EXPECT_EQ(changes, 1);

    // Backspace removes 'c' before the caret (index 3 becomes 2); Delete then removes 'd' after
    // it, the caret staying at 2.
    Key(CTextBox::KeyBackspace);
    EXPECT_EQ(box->GetText(), L"abd");
    EXPECT_EQ(box->GetCaretIndex(), 2);
    Key(CTextBox::KeyDelete);
    EXPECT_EQ(box->GetText(), L"ab");
    EXPECT_EQ(box->GetCaretIndex(), 2);
    EXPECT_EQ(changes, 3);

    // At the end Delete, at the start Backspace: nothing, no event.
    Key(CTextBox::KeyDelete);
    Key(CTextBox::KeyHome);
    Key(CTextBox::KeyBackspace);
    Key(CTextBox::KeyLeft);
    EXPECT_EQ(box->GetText(), L"ab");
    EXPECT_EQ(box->GetCaretIndex(), 0);
    EXPECT_EQ(changes, 3);

    // Right at the end stays at 2; from Home it moves one step to 1.
    Key(CTextBox::KeyEnd);
    Key(CTextBox::KeyRight);
    EXPECT_EQ(box->GetCaretIndex(), 2);
    Key(CTextBox::KeyHome);
    Key(CTextBox::KeyRight);
    EXPECT_EQ(box->GetCaretIndex(), 1);
}

TEST_F(TextBoxTest, CaretStandsAfterTheTextBeforeItForEachAlignment) {
    struct Case {
        int alignment;
        float x;
    } cases[] = {{CLabel::AlignLeft, 108}, {CLabel::AlignRight, 68}, {CLabel::AlignCenter, 88}};
    // With 40-wide text about x 100, the caret after one 8-wide glyph is 100 + 8 = 108
    // left-aligned, 100 - 40 + 8 = 68 right-aligned and 100 - 20 + 8 = 88 centred.
    for (const auto& c : cases) {
        auto box = MakeBox(c.alignment);
        box->SetText(L"abcde");  // 40 wide, 8 a glyph
        Key(CTextBox::KeyHome);
        Key(CTextBox::KeyRight);
        EXPECT_EQ(box->GetCaretPosition().x, c.x) << c.alignment;
        EXPECT_EQ(box->caret->GetPosition().x, c.x) << c.alignment;
        box->Destroy();
    }
    // Whole pixels on the caret part, the exact place kept.
    auto box = MakeBox(CLabel::AlignCenter);
    box->SetText(L"Wab");  // 29 wide, caret at the end: 100 - 14.5 + 29
    EXPECT_EQ(box->GetCaretPosition().x, 114.5f);
    EXPECT_EQ(box->caret->GetPosition().x, 114);
    Key(CTextBox::KeyHome);
    Key(CTextBox::KeyRight);  // 100 - 14.5 + 13
    // The exact place is 100 - 14.5 + 13 = 98.5; the caret part shows 98.
    EXPECT_EQ(box->caret->GetPosition().x, 98);
    // Hidden and shown again, the caret part takes the exact place.
    box->SetFocus(false);
    box->SetFocus(true);
    // Refocusing puts the caret back at index 0: 100 - 14.5 = 85.5, this time set without
    // rounding.
    EXPECT_EQ(box->caret->GetPosition().x, 85.5f);
}

TEST_F(TextBoxTest, PressElsewhereTakesTheFocusUnlessKeepFocus) {
    // Only a press outside a visible box takes the focus; keepFocus keeps it, and a hidden box
    // keeps it whatever is pressed.
    struct Case {
        const char* name;
        bool keepFocus, visible;
        float x;  // where the press lands
        bool focused;
    } cases[] = {{"press elsewhere", false, true, 400, false},
                 {"press elsewhere, keep focus", true, true, 400, true},
                 {"press on the box", false, true, 100, true},
                 {"hidden box", false, false, 400, true}};
    for (const auto& c : cases) {
        auto box = MakeBox();
        box->SetKeepFocus(c.keepFocus);
        box->SetVisible(c.visible);
        // The pointer moves in one frame and the press comes on the next, landing where the first
        // frame put it.
        Frame(screen, At(c.x, 30));
        Frame(screen, FrameInput().Press(1));
        EXPECT_EQ(box->IsFocused(), c.focused) << c.name;
        if (c.visible) {
            EXPECT_EQ(box->caret->IsVisible(), c.focused) << c.name;
        }
        box->Destroy();
    }
}

TEST_F(TextBoxTest, UnfocusedBoxIgnoresTypingAndAClickFocusesItWithTheCaretAtTheStart) {
    auto box = MakeBox();
    box->SetText(L"abc");
    // A full press and release at x 400, outside the click area, leaves the box unfocused.
    Frame(screen, FrameInput().Mouse(400, 30).Press(1));
    Frame(screen, FrameInput().Release(1));
    ASSERT_FALSE(box->IsFocused());
    changes = 0;
    // While the box is unfocused neither a character nor Backspace reaches the text, and no event
    // fires.
    Type(L"x");
    Key(CTextBox::KeyBackspace);
    EXPECT_EQ(box->GetText(), L"abc");
    EXPECT_EQ(changes, 0);

    Frame(screen, FrameInput().Mouse(100, 30).Press(1));
    Frame(screen, FrameInput().Release(1));
    EXPECT_TRUE(box->IsFocused());
    EXPECT_EQ(box->GetCaretIndex(), 0);
    EXPECT_TRUE(box->caret->IsVisible());
    // A click focuses with the caret at index 0: "abc" is 24 wide and centred, so its start is at
    // 100 - 12.
    EXPECT_EQ(box->caret->GetPosition().x, 100 - 12);
}

// A disabled caret stays hidden across a focus change, and a box built without a caret reports it
// disabled yet still edits text and moves its caret index.
TEST_F(TextBoxTest, CaretDisabledOrMissingStaysHidden) {
    auto box = MakeBox();
    box->SetCaretEnabled(false);
    EXPECT_FALSE(box->caret->IsVisible());
    box->SetFocus(false);
    box->SetFocus(true);
    EXPECT_FALSE(box->caret->IsVisible());

    auto bare = MakeBox(CLabel::AlignCenter, false);
    EXPECT_FALSE(bare->IsCaretEnabled());
    Type(L"ab");  // both boxes are focused: each takes the typing
    Key(CTextBox::KeyLeft);
    EXPECT_EQ(bare->GetText(), L"ab");
    EXPECT_EQ(bare->GetCaretIndex(), 1);
    EXPECT_EQ(box->GetText(), L"ab");
}

// ClearText empties the text without firing an event or updating the label; the next typed
// character starts from index 0.
TEST_F(TextBoxTest, TypingAfterClearTextStartsAtTheBeginning) {
    auto box = MakeBox();
    box->SetText(L"abcdef");
    changes = 0;
    box->ClearText();
    EXPECT_TRUE(box->IsEmpty());
    EXPECT_EQ(box->label->GetText(), L"abcdef");  // not shown yet
    EXPECT_EQ(changes, 0);
    Type(L"x");
    EXPECT_EQ(box->GetText(), L"x");
    EXPECT_EQ(box->GetCaretIndex(), 1);
}

// Each box in a tree adds exactly one char and one key handler to the input manager, and Destroy
// removes both.
TEST_F(TextBoxTest, HandlersLiveFromInitUntilDestroyOrRelease) {
    auto& input = CInputManager::Instance();
    auto box = MakeBox();
    EXPECT_EQ(input.GetCharEvent().GetCount(), 1);
    EXPECT_EQ(input.GetKeyEvent().GetCount(), 1);
    // Moving to another parent runs Init again: still one of each.
    auto other = MakeControl();
    other->AddControl(box);
    EXPECT_EQ(input.GetCharEvent().GetCount(), 1);
    EXPECT_EQ(input.GetKeyEvent().GetCount(), 1);
    box->Destroy();
    EXPECT_EQ(input.GetCharEvent().GetCount(), 0);
    EXPECT_EQ(input.GetKeyEvent().GetCount(), 0);
    other->Destroy();

    {
        // Released without Destroy: its children (a cycle) are left out.
        class Bare : public CTextBox {
        public:
            THolder<CLabel> GetLabel() override { return nullptr; }
        };
        // Bare has no label, caret or font; Init alone registers its handlers, and dropping the
        // holder at the end of this scope removes them.
        THolder<Bare> bare(new Bare);
        bare->Init();
        bare->SetText(L"abc");  // no label: the text stays in the box
        EXPECT_EQ(bare->GetText(), L"");  // and no font: no glyphs
        EXPECT_EQ(input.GetCharEvent().GetCount(), 1);
    }
    EXPECT_EQ(input.GetCharEvent().GetCount(), 0);
    EXPECT_EQ(input.GetKeyEvent().GetCount(), 0);
    // With no handler left these fire into empty events.
    Type(L"a");
    Key(CTextBox::KeyLeft);
}

// Setting text fires only the text-changed event; the second event fires on an explicit
// FireSecondTextEvent call.
TEST_F(TextBoxTest, SecondEventFiresOnlyWhenAsked) {
    auto box = MakeBox();
    int second = 0;
    struct Counter {
        int* n;
        void On(THolder<CControlBase>) { ++*n; }
    } counter{&second};
    box->GetSecondTextEvent().Add(MakeDelegate(&counter, &Counter::On));
    box->SetText(L"abc");
    EXPECT_EQ(second, 0);
    box->FireSecondTextEvent();
    EXPECT_EQ(second, 1);
}

}  // namespace
