// The name dialog: what it accepts as a name, its two mode boxes, Enter and
// the dialog without Cancel.

#include <string>

#include "anims/hud/Buttons.h"
#include "anims/menus/MenuButtons.h"
#include "screens/NewPlayerScreen.h"
#include "tests/screens/ScreenTest.h"

namespace {

using Core::THolder;
using ScreensTest::Opener;

// Fixture that opens the name dialog as a child of an Opener screen, so each test can see the
// dialog close through the opener's closed list.
class NewPlayerScreenTest : public ScreensTest::ScreenTest {
protected:
    // Puts the opener on layer 30, makes the dialog its child and hooks the opener's
    // OnScreenClosed to the dialog's destroy event. The owner is stored in the fixture member so
    // it outlives this call and can be read afterwards.
    THolder<CNewPlayerScreen> Open() {
        owner = Core::UI::CreateScreen<Opener>();
        owner->SetLayer(30);
        THolder<CNewPlayerScreen> dialog = Core::UI::CreateChildScreen<CNewPlayerScreen>(owner);
        dialog->GetDestroyEvent().Add(Core::MakeDelegate(owner.Get(), &Opener::OnScreenClosed));
        return dialog;
    }
    THolder<Opener> owner;
};

TEST_F(NewPlayerScreenTest, AFreshDialogChoosesTimedPlayWithOkDisabled) {
    THolder<CNewPlayerScreen> dialog = Open();
    // A child of the layer-30 opener lands on 1030, while the ownerless dialog in the last test
    // sits on 1000.
    EXPECT_EQ(dialog->GetLayer(), 1030);
    EXPECT_EQ(dialog->GetPosition().x, 512);
    EXPECT_EQ(dialog->GetTextBox()->GetText(), L"");
    EXPECT_FALSE(dialog->GetOkButton()->IsEnabled());
    EXPECT_TRUE(dialog->GetCancelButton()->IsEnabled());
    EXPECT_TRUE(dialog->GetTimedModeCheck()->IsChecked());
    EXPECT_FALSE(dialog->GetRelaxedModeCheck()->IsChecked());
    EXPECT_EQ(dialog->GetResult(), Core::UI::ResultNone);
    // Labels are compared with the same text-store lookup in the UI section, not with literal
    // words.
    EXPECT_EQ(dialog->GetOkButton()->GetButtonBase()->GetLabel()->GetText(), Core::GetText(L"BtnOk", L"UI"));
    EXPECT_EQ(dialog->GetCancelButton()->GetButtonBase()->GetLabel()->GetText(), Core::GetText(L"BtnCancel", L"UI"));
}

TEST_F(NewPlayerScreenTest, OkNeedsANameThatIsNotBlankAndNamesStayWithinTwelveDrawableCharacters) {
    THolder<CNewPlayerScreen> dialog = Open();
    THolder<Anims::CPlayerTextBox> box = dialog->GetTextBox();
    // The assert checks that the box's font has no glyph for this character, because the last case
    // relies on that character being dropped.
    const wchar_t lacking = L'\u4e2d';
    ASSERT_FALSE(box->HasGlyph(lacking));
    // Cases in order: an empty name and spaces only leave OK disabled, spaces around a name are
    // kept, thirteen letters are cut to twelve, and the glyphless character is dropped so "A?n"
    // becomes "An".
    struct Case {
        std::wstring typed;
        std::wstring text;
        bool ok;
    } cases[] = {
        {L"", L"", false},
        {L"   ", L"   ", false},
        {L" Ann ", L" Ann ", true},
        {L"abcdefghijklm", L"abcdefghijkl", true},
        {std::wstring(L"A") + lacking + L"n", L"An", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed.begin(), c.typed.end()));
        // Clearing first keeps each case independent of the text left by the one before.
        box->SetText(L"");
        // One typed character reaches the box per frame.
        for (wchar_t ch : c.typed) {
            engine.Script().Char(ch);
            Frame();
        }
        EXPECT_EQ(box->GetText(), c.text);
        EXPECT_EQ(dialog->GetOkButton()->IsEnabled(), c.ok);
    }
    // A name offered by the opener goes through the same filter.
    box->SetText(L"0123456789abcdef");
    // Sixteen characters set directly are cut to the first twelve, the same limit as typing.
    EXPECT_EQ(box->GetText(), L"0123456789ab");
    EXPECT_TRUE(dialog->GetOkButton()->IsEnabled());
}

TEST_F(NewPlayerScreenTest, AnyClickOnEitherBoxLeavesExactlyOneChecked) {
    THolder<CNewPlayerScreen> dialog = Open();
    RunSeconds(0.7f);
    THolder<Core::UI::CCheckBox> relaxed = dialog->GetRelaxedModeCheck(), timed = dialog->GetTimedModeCheck();
    // Clicking the box that is already checked still moves the check. The second click on relaxed
    // leaves timed checked, and the check after each click shows exactly one box is set.
    const THolder<Core::UI::CCheckBox> clicks[] = {relaxed, relaxed, timed, timed, relaxed, timed};
    for (const auto& box : clicks) {
        // CentreOf uses the component's window bounds, so the click lands on the box wherever the
        // dialog placed it.
        const Core::Vector2 at = CentreOf(*box);
        ClickAt(at.x, at.y);
        EXPECT_NE(relaxed->IsChecked(), timed->IsChecked());
    }
    // The clicks toggled: relaxed, timed, timed, relaxed, relaxed, timed.
    EXPECT_TRUE(timed->IsChecked());
}

TEST_F(NewPlayerScreenTest, EnterPressesOkATenthOfASecondLaterOnlyWhileOkIsEnabled) {
    THolder<CNewPlayerScreen> dialog = Open();
    RunSeconds(0.7f);
    // Two spaces make a blank name, so OK stays disabled and Enter does nothing even after a full
    // second. Both the opener and the dialog remain open.
    dialog->GetTextBox()->SetText(L"  ");
    engine.Script().Key(13);
    Frame();
    RunSeconds(1);
    EXPECT_TRUE(owner->closed.empty());
    EXPECT_EQ(ScreenCount(), 2u);

    // Setting Cancel first lets the change to ResultNone mark the moment OK is pressed. At 1/64 s
    // per frame, the Enter frame plus 4 frames is about 0.08 s and the result is unchanged; 4 more
    // frames, about 0.14 s, and it is ResultNone.
    dialog->SetResult(Core::UI::ResultCancel);
    dialog->GetTextBox()->SetText(L"Ann");
    engine.Script().Key(13);
    Frame();
    RunSeconds(0.06f);
    EXPECT_EQ(dialog->GetResult(), Core::UI::ResultCancel);
    RunSeconds(0.06f);
    EXPECT_EQ(dialog->GetResult(), Core::UI::ResultNone);
    // 0.7 s more lets the dialog close, so the opener hears of exactly one close and is the only
    // screen left.
    RunSeconds(0.7f);
    ASSERT_EQ(owner->closed.size(), 1u);
    EXPECT_EQ(ScreenCount(), 1u);
}

TEST_F(NewPlayerScreenTest, CancelAnswersOneAndADialogThatMustGetANameHasNoCancel) {
    THolder<CNewPlayerScreen> dialog = Open();
    RunSeconds(0.7f);
    const Core::Vector2 at = CentreOf(*dialog->GetCancelButton());
    ClickAt(at.x, at.y);
    RunSeconds(0.7f);
    ASSERT_EQ(owner->closed.size(), 1u);
    EXPECT_EQ(dialog->GetResult(), Core::UI::ResultCancel);

    // Made without an owner, so it gets layer 1000 and nothing listens for its closing.
    THolder<CNewPlayerScreen> top = Core::UI::CreateScreen<CNewPlayerScreen>();
    EXPECT_EQ(top->GetLayer(), 1000);
    // Hiding Cancel both disables it and makes it invisible, and OK moves to x 0, y 68.
    top->HideCancelButton();
    EXPECT_FALSE(top->GetCancelButton()->IsEnabled());
    EXPECT_FALSE(top->GetCancelButton()->IsVisible());
    EXPECT_EQ(top->GetOkButton()->GetPosition().x, 0);
    EXPECT_EQ(top->GetOkButton()->GetPosition().y, 68);
}

}  // namespace
