// The menu buttons and the three small dialogs built on them: bodies and
// their layers, bare buttons, the dialogs' parts, texts and layers.

#include <functional>
#include <string>
#include <vector>

#include "anims/hud/Buttons.h"
#include "anims/menus/Dialogs.h"
#include "anims/menus/MenuButtons.h"
#include "core/fonts/Label.h"
#include "core/text/TextStore.h"
#include "tests/anims/menus/MenuSceneTest.h"

namespace {

using namespace Anims;
using AnimsTest::ExpectRows;
using AnimsTest::IsA;
using AnimsTest::PoseOf;
using Core::CLabel;
using Core::THolder;
using Core::UI::CButton;

using MenuDialogsSceneTest = AnimsTest::MenuSceneTest;

// The caption of a body of any of the four classes; empty for none.
THolder<CLabel> CaptionOf(const THolder<Core::CComponent>& body) {
    // Each body class is tried in turn, and the first cast that succeeds supplies the label. A
    // body of any other class gives null.
    if (auto b = Core::HolderDynamicCast<CButtonBase1>(body)) return b->GetLabel();
    if (auto b = Core::HolderDynamicCast<CButtonBase2>(body)) return b->GetLabel();
    if (auto b = Core::HolderDynamicCast<CLongButtonBase>(body)) return b->GetLabel();
    if (auto b = Core::HolderDynamicCast<CLongButtonBase2>(body)) return b->GetLabel();
    return nullptr;
}

// Every button has exactly one child, its body, posed at the origin and of the expected class. The
// body is a control whose parent control is the button.
TEST_F(MenuDialogsSceneTest, CaptionedButtonsWrapTheirBodyAtTheirLayer) {
    // bodyLayer is the body's layer relative to the button's layer. length is the button's own
    // timeline length.
    struct Case {
        const char* name;
        THolder<CButton> button;
        bool (*isBody)(const THolder<Core::CComponent>&);
        int bodyLayer;
        float length;
    };
    // Yes, no and ok are kept in named holders so GetButtonBase can be checked against child 0
    // before the loop.
    THolder<CYesButton> yes = CYesButton::Create();
    THolder<CNoButton> no = CNoButton::Create();
    THolder<COkButton> ok = COkButton::Create();
    const Case cases[] = {
        {"cancel", CCancelButton::Create(), &IsA<CButtonBase1>, 0, 0},
        {"credits", CCreditsButton::Create(), &IsA<CButtonBase1>, 0, 0},
        {"delete", CDeleteButton::Create(), &IsA<CButtonBase1>, 0, 0},
        {"in-game quit", CIngameQuitButton::Create(), &IsA<CLongButtonBase>, 0, 0},
        {"in-game restart", CIngameRestartButton::Create(), &IsA<CLongButtonBase>, 0, 0},
        {"new", CNewButton::Create(), &IsA<CButtonBase2>, 0, 0},
        {"no", no, &IsA<CButtonBase2>, -1, 0},
        {"ok", ok, &IsA<CButtonBase2>, 1, 1},
        {"rename", CRenameButton::Create(), &IsA<CButtonBase1>, 0, 0},
        {"resume", CResumeButton::Create(), &IsA<CLongButtonBase2>, 0, 0},
        {"yes", yes, &IsA<CButtonBase1>, 0, 0},
    };
    EXPECT_EQ(yes->GetButtonBase(), yes->GetChildren().at(0));
    EXPECT_EQ(no->GetButtonBase(), no->GetChildren().at(0));
    EXPECT_EQ(ok->GetButtonBase(), ok->GetChildren().at(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.button->GetChildren().size(), 1u);
        const THolder<Core::CComponent> body = c.button->GetChildren()[0];
        EXPECT_TRUE(c.isBody(body));
        EXPECT_EQ(PoseOf(*body), (std::vector<float>{0, 0, 1, 1, 0, 1}));
        // The body is its own control and keeps its offset wherever the button goes.
        EXPECT_EQ(Core::HolderDynamicCast<CButton>(body)->GetParentControl(), THolder<Core::UI::CControlBase>(c.button));
        c.button->SetLayer(40);
        // With the button at layer 40, the body lands at 40 plus its offset: 39 for no, 41 for ok
        // and 40 for the rest.
        EXPECT_EQ(body->GetLayer(), 40 + c.bodyLayer);
        // Every caption reads BUTTON as built.
        EXPECT_EQ(CaptionOf(body)->GetText(), L"BUTTON");
        EXPECT_EQ(c.button->GetLength(), c.length);
        // Only a button with a nonzero length has an animator, and then exactly one. Of these
        // buttons, that is only ok.
        EXPECT_EQ(c.button->GetAnimators().size(), c.length > 0 ? 1u : 0u);
        EXPECT_FALSE(c.button->IsPlaying());
        c.button->Destroy();
    }
}

TEST_F(MenuDialogsSceneTest, TheOkButtonsStillTrackLeavesItsBodyInPlace) {
    THolder<COkButton> ok = Hosted(COkButton::Create());
    ok->SetPosition(300, 200);
    THolder<CButtonBase2> body = ok->GetButtonBase();
    for (int i = 0; i < 3; ++i) {
        MouseAt(300, 200);
        EXPECT_TRUE(body->IsMouseOver());
        MouseAt(600, 500, 0.3f);
        Play(1.2f);
    }
    // After three hover-ins and hover-outs, each followed by 1.2 s of play, the body is back at
    // the origin and still at its layer offset of 1.
    EXPECT_EQ(PoseOf(*body), (std::vector<float>{0, 0, 1, 1, 0, 1}));
    EXPECT_EQ(body->GetLayer(), 1);
}

TEST_F(MenuDialogsSceneTest, BareButtonsDrawNothingTakeNoMouseAndPlayTheirSegments) {
    const std::vector<THolder<CButton>> buttons = {CMainPlayButton::Create(), COptionsButton::Create(),
                                                   CPuzzlesButton::Create(), CQuitButton::Create(),
                                                   CWallpapersButton::Create()};
    for (const THolder<CButton>& button : buttons) {
        EXPECT_TRUE(button->GetChildren().empty());
        // The 0.4 s timeline is split into four 0.1 s segments.
        EXPECT_EQ(button->GetLength(), 0.4f);
        EXPECT_EQ(button->GetRangeEnd(), 0.4f);
        // Each look sets the play range to its own segment at speed 1: hover-in 0 to 0.1, press-in
        // 0.1 to 0.2, press-out 0.2 to 0.3, hover-out 0.3 to 0.4.
        const std::function<void()> looks[] = {[&] { button->AnimateHoverIn(); }, [&] { button->AnimatePressIn(); },
                                               [&] { button->AnimatePressOut(); },
                                               [&] { button->AnimateHoverOut(); }};
        const float ranges[4][2] = {{0, 0.1f}, {0.1f, 0.2f}, {0.2f, 0.3f}, {0.3f, 0.4f}};
        for (int i = 0; i < 4; ++i) {
            looks[i]();
            EXPECT_EQ(button->GetRangeStart(), ranges[i][0]);
            EXPECT_EQ(button->GetRangeEnd(), ranges[i][1]);
            EXPECT_EQ(button->GetSpeed(), 1);
        }
    }
    // Hosted, it lies under the mouse and is still never hit.
    THolder<CButton> play = Hosted(buttons[0]);
    play->SetPosition(100, 100);
    // With no children there is nothing to hit, so even the button's own position misses.
    EXPECT_FALSE(play->HitTest({100, 100}));
    MouseAt(100, 100);
    EXPECT_FALSE(play->IsMouseOver());
}

TEST_F(MenuDialogsSceneTest, TheConfirmationAsksLiterallyAndOpensAtTheDialogLayer) {
    THolder<CConfirmScreen> dialog = CConfirmScreen::Create();
    EXPECT_EQ(dialog->GetLayer(), 10000);
    ExpectRows(*dialog, {{{-50, 70, 1, 1, 0, 1}, 1},
                         {{50, 66, 1, 1, 0, 1}, 2},
                         {{0, 15, 1, 1, 0, 1}, 1},
                         {{0, 4, 476, 220, 0, 1}, 0}});
    EXPECT_EQ(dialog->GetYesButton(), dialog->GetChildren()[0]);
    EXPECT_EQ(dialog->GetNoButton(), dialog->GetChildren()[1]);
    // The yes row has layer 1 and its body offset 0, giving 10000 + 1 + 0 = 10001. The no row has
    // layer 2 and its body offset -1, giving 10000 + 2 - 1 = 10001.
    EXPECT_EQ(dialog->GetYesButton()->GetButtonBase()->GetLayer(), 10001);
    EXPECT_EQ(dialog->GetNoButton()->GetButtonBase()->GetLayer(), 10001);  // one below its button
    THolder<CLabel> question = dialog->GetTextLabel();
    EXPECT_EQ(question, dialog->GetChildren()[2]);
    // The question is set as literal text, not a key resolved through the store.
    EXPECT_EQ(question->GetText(), L"Are you sure?");
    EXPECT_EQ(question->GetFont(), Core::GetFont(".\\Fonts\\Boris_18.bin"));
    EXPECT_EQ(question->GetHorizontalAlignment(), 2);
    EXPECT_EQ(question->GetVerticalAlignment(), 2);
    EXPECT_EQ(ImageOf(dialog->GetChildren()[3].Get()), ".\\Images\\MainMenu\\ExitMenu.png");
    // The buttons take the mouse themselves.
    EXPECT_EQ(dialog->GetYesButton()->GetParentControl(), THolder<Core::UI::CControlBase>(dialog));
    // The confirmation has no timeline: its length is zero and it has no animators.
    EXPECT_EQ(dialog->GetLength(), 0);
    EXPECT_TRUE(dialog->GetAnimators().empty());
    dialog->Destroy();
}

TEST_F(MenuDialogsSceneTest, TheMessageHoldsItsPartsStillAndTheLostLevelTextIsLookedUp) {
    THolder<CMessageScreen> message = CMessageScreen::Create();
    // The label comes first, the ok button second and the 476 x 220 picture last, below the others
    // at layer 0.
    ExpectRows(*message, {{{0, 16, 1, 1, 0, 1}, 1}, {{0, 68, 1, 1, 0, 1}, 2}, {{0, 7, 476, 220, 0, 1}, 0}});
    EXPECT_EQ(message->GetTextLabel()->GetText(), L"Text");
    EXPECT_EQ(message->GetOkButton(), message->GetChildren()[1]);
    EXPECT_EQ(message->GetOkButton()->GetButtonBase()->GetLayer(), 10003);
    EXPECT_EQ(message->GetLength(), 1);
    EXPECT_EQ(message->GetAnimators().size(), 3u);
    EXPECT_FALSE(message->IsPlaying());
    // Although the message has three animators and a length of 1, setting its progress to 0.5
    // leaves the ok button at its row pose (0, 68).
    message->SetProgress(0.5f);
    EXPECT_EQ(PoseOf(*message->GetOkButton()), (std::vector<float>{0, 68, 1, 1, 0, 1}));
    message->Destroy();

    THolder<CLooseScreen> lost = CLooseScreen::Create();
    ExpectRows(*lost, {{{-50, 70, 1, 1, 0, 1}, 2},
                       {{50, 67, 1, 1, 0, 1}, 2},
                       {{1, -33, 1, 1, 0, 1}, 1},
                       {{0, 7, 476, 220, 0, 1}, 0}});
    EXPECT_EQ(lost->GetYesButton(), lost->GetChildren()[0]);
    EXPECT_EQ(lost->GetNoButton(), lost->GetChildren()[1]);
    auto text = Core::HolderDynamicCast<CLabel>(lost->GetChildren()[2]);
    // Unlike the confirmation's literal question, this text is resolved from a store key.
    EXPECT_EQ(text->GetText(), Core::ResolveText(L"UI.LooseScreenText"));
    EXPECT_NE(text->GetText(), L"UI.LooseScreenText");
    // The lost-level text aligns vertically with 0, whereas the confirmation's question uses 2.
    EXPECT_EQ(text->GetVerticalAlignment(), 0);
    lost->Destroy();
}

}  // namespace
