// The confirmation, message and lose dialogs: where they stand, what their
// buttons answer and how their opener hears of it.

#include <string>

#include "anims/hud/Buttons.h"
#include "anims/menus/MenuButtons.h"
#include "core/fonts/Label.h"
#include "core/render/Device.h"
#include "core/text/TextStore.h"
#include "screens/ConfirmScreen.h"
#include "screens/LooseScreen.h"
#include "screens/MessageScreen.h"
#include "tests/screens/ScreenTest.h"

namespace {

using Core::THolder;
using ScreensTest::Opener;

using DialogScreensTest = ScreensTest::ScreenTest;

TEST_F(DialogScreensTest, DialogsStandOnTheCentreAFixedStepAboveTheirOwner) {
    Core::UI::CreateScreen<Opener>();
    THolder<Opener> owner = Core::UI::CreateScreen<Opener>();
    owner->SetLayer(40);
    // Owner layer 40 makes each child's layer read as its step plus 40; the count of device layers
    // taken here lets the checks below tell whether a dialog brought a scene of its own.
    const std::size_t layers = Core::CDevice::Instance().GetLayers().size();

    // Top-level: a scene of its own, appended last, the bare step.
    THolder<CConfirmScreen> top = Core::UI::CreateScreen<CConfirmScreen>();
    // A top-level dialog adds exactly one device layer, and its scene is the last one, so it draws
    // above every earlier scene.
    ASSERT_EQ(Core::CDevice::Instance().GetLayers().size(), layers + 1);
    EXPECT_EQ(Core::CDevice::Instance().GetLayers().back().scene, top->GetScene());
    EXPECT_FALSE(top->GetOwnerScreen());
    EXPECT_EQ(top->GetLayer(), 15000);
    EXPECT_EQ(top->GetPosition().x, 512);
    EXPECT_EQ(top->GetPosition().y, 384);

    // Children share the owner's scene, above its layer.
    THolder<CConfirmScreen> confirm = ShowConfirmScreen(owner);
    THolder<CMessageScreen> message = Core::UI::CreateChildScreen<CMessageScreen>(owner);
    THolder<CLooseScreen> lose = Core::UI::CreateChildScreen<CLooseScreen>(owner);
    EXPECT_EQ(Core::CDevice::Instance().GetLayers().size(), layers + 1);
    const struct {
        THolder<Core::UI::CScreenBase> dialog;
        int layer;
    } children[] = {{confirm, 15040}, {message, 10040}, {lose, 10040}};
    for (const auto& c : children) {
        EXPECT_EQ(c.dialog->GetScene(), owner->GetScene());
        // The owner is wrapped in a base-class holder so it compares with what GetOwnerScreen
        // returns.
        EXPECT_EQ(c.dialog->GetOwnerScreen(), THolder<Core::UI::CScreenBase>(owner));
        EXPECT_EQ(c.dialog->GetLayer(), c.layer);
        EXPECT_EQ(c.dialog->GetPosition().x, 512);
        EXPECT_EQ(c.dialog->GetPosition().y, 384);
    }
    // The captions are the player's language.
    EXPECT_EQ(confirm->GetYesButton()->GetButtonBase()->GetLabel()->GetText(), Core::GetText(L"BtnYes", L"UI"));
    EXPECT_EQ(confirm->GetNoButton()->GetButtonBase()->GetLabel()->GetText(), Core::GetText(L"BtnNo", L"UI"));
    EXPECT_EQ(message->GetOkButton()->GetButtonBase()->GetLabel()->GetText(), Core::GetText(L"BtnOk", L"UI"));
    EXPECT_EQ(lose->GetYesButton()->GetButtonBase()->GetLabel()->GetText(), Core::GetText(L"BtnReplay", L"UI"));
    EXPECT_EQ(lose->GetNoButton()->GetButtonBase()->GetLabel()->GetText(), Core::GetText(L"BtnSkip", L"UI"));
}

TEST_F(DialogScreensTest, YesAndNoAnswerAtOnceAndAnyOtherCloseAnswersNothing) {
    THolder<Opener> owner = Core::UI::CreateScreen<Opener>();
    struct Case {
        const char* name;
        bool yes;
        Core::UI::DialogResult result;
    } cases[] = {{"yes", true, Core::UI::ResultYes}, {"no", false, Core::UI::ResultNo}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owner->closed.clear();
        THolder<CConfirmScreen> dialog = ShowConfirmScreen(owner);
        dialog->GetDestroyEvent().Add(Core::MakeDelegate(owner.Get(), &Opener::OnScreenClosed));
        // The yes button is wrapped in a base-class holder so both branches of the conditional
        // have one type.
        THolder<Core::UI::CControlBase> button =
            c.yes ? THolder<Core::UI::CControlBase>(dialog->GetYesButton()) : dialog->GetNoButton();
        const Core::Vector2 at = CentreOf(*button);
        ClickAt(at.x, at.y);
        // Exactly one destroy call right after the click shows the dialog closed at once, with no
        // fade holding it open.
        ASSERT_EQ(owner->closed.size(), 1u);
        EXPECT_EQ(owner->closed[0], THolder<Core::UI::CControlBase>(dialog));
        EXPECT_EQ(dialog->GetResult(), c.result);
        // Only the owner is left, so each case starts from one screen.
        EXPECT_EQ(ScreenCount(), 1u);
    }
    // Enter and Escape do nothing; closing every screen answers nobody.
    THolder<CConfirmScreen> dialog = ShowConfirmScreen(owner);
    owner->closed.clear();
    dialog->GetDestroyEvent().Add(Core::MakeDelegate(owner.Get(), &Opener::OnScreenClosed));
    engine.Script().Key(13).Key(27);
    Frame();
    // Two screens after the keys means the dialog is still open under Enter and Escape.
    EXPECT_EQ(ScreenCount(), 2u);
    Core::UI::CScreenManager::Instance().CloseAll();
    // After CloseAll the opener's delegate has heard nothing and the result stays ResultNone, so a
    // shut-down is never read as an answer.
    EXPECT_TRUE(owner->closed.empty());
    EXPECT_EQ(dialog->GetResult(), Core::UI::ResultNone);
}

TEST_F(DialogScreensTest, TheMessagesOkPopsItOutAndTheOpenerHearsWhenItIsGone) {
    THolder<Opener> owner = Core::UI::CreateScreen<Opener>();
    THolder<CMessageScreen> message = Core::UI::CreateChildScreen<CMessageScreen>(owner);
    message->GetDestroyEvent().Add(Core::MakeDelegate(owner.Get(), &Opener::OnScreenClosed));
    const Core::Vector2 at = CentreOf(*message->GetOkButton());
    // Press and release fall in separate frames, as a real click would.
    engine.Script().Mouse(at.x, at.y).Press(1);
    Frame();
    engine.Script().Release(1);
    // The button reports its click once its press look has played.
    for (int i = 0; i < 64 && message->GetResult() != Core::UI::ResultYes; ++i) Frame();
    EXPECT_EQ(message->GetResult(), Core::UI::ResultYes);
    // The 0.55 s and 0.65 s checks bracket the end of the pop-out: the opener hears nothing
    // before, exactly once after.
    RunSeconds(0.55f);
    EXPECT_TRUE(owner->closed.empty());
    RunSeconds(0.1f);
    ASSERT_EQ(owner->closed.size(), 1u);
    EXPECT_EQ(ScreenCount(), 1u);
    // Once the message is gone the owner takes input again.
    EXPECT_TRUE(owner->IsEnabled());
}

// A message of any length up to a long paragraph is wrapped inside the
// board and above OK; a short one stays where the dialog's look puts it.
TEST_F(DialogScreensTest, AMessageIsWrappedInsideItsBoardAboveOk) {
    THolder<Opener> owner = Core::UI::CreateScreen<Opener>();
    std::wstring paragraph;
    while (paragraph.size() < 300) paragraph += L"The picture was copied to a folder of yours. ";
    paragraph.resize(300);
    const struct {
        const char* name;
        std::wstring text;
        bool staysHome;
    } cases[] = {{"short", L"Saved.", true},
                 {"300 characters", paragraph, false},
                 {"a path without spaces", std::wstring(120, L'x'), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        THolder<CMessageScreen> message = Core::UI::CreateChildScreen<CMessageScreen>(owner);
        const THolder<Core::CLabel> label = message->GetTextLabel();
        const Core::Vector2 home = label->GetPosition();
        message->SetText(c.text);
        EXPECT_EQ(label->GetText(), c.text);
        // The board: 476 x 220 on the dialog's centre, 7 pixels down.
        const Core::Rect board(512 - 238, 384 + 7 - 110, 512 + 238, 384 + 7 + 110);
        const Core::Rect text = label->GetBounds(), ok = message->GetOkButton()->GetBounds();
        EXPECT_GE(text.minX, board.minX);
        EXPECT_LE(text.maxX, board.maxX);
        EXPECT_GE(text.minY, board.minY);
        // The text's bottom may not pass the top of OK, so wrapped lines never cover the button.
        EXPECT_LE(text.maxY, ok.minY);
        if (c.staysHome) {
            EXPECT_EQ(label->GetPosition(), home);
            EXPECT_EQ(label->GetScale(), Core::Vector2(1, 1));
        } else {
            EXPECT_GT(label->GetLineCount(), 1);
        }
        // Each case destroys its message, so the next one is measured alone.
        message->Destroy();
    }
}

TEST_F(DialogScreensTest, TheLoseDialogPlaysLostAndEitherButtonClosesItAtOnce) {
    THolder<Opener> owner = Core::UI::CreateScreen<Opener>();
    // A nonzero sound volume makes the fade show up in the channel's recorded volume.
    Core::CGameSound::Instance().SetSoundVolume(100);
    const struct {
        bool replay;
        Core::UI::DialogResult result;
    } cases[] = {{true, Core::UI::ResultYes}, {false, Core::UI::ResultNo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replay);
        sound.ClearCalls();
        THolder<CLooseScreen> lose = Core::UI::CreateChildScreen<CLooseScreen>(owner);
        ASSERT_EQ(sound.Count("Play"), 1);
        // The newest channel has the highest key, so the last map entry is the lose sound.
        const int channel = sound.Channels().rbegin()->first;
        EXPECT_FALSE(sound.Channels().at(channel).loop);
        // Fading in over half a second.
        RunSeconds(0.25f);
        // At 0.25 s the fade is part way; at 0.55 s it is past its half second, so the volume must
        // be nonzero and still rising between the samples.
        const int half = sound.Channels().at(channel).volume;
        RunSeconds(0.3f);
        const int full = sound.Channels().at(channel).volume;
        EXPECT_GT(half, 0);
        EXPECT_LT(half, full);

        THolder<Core::UI::CControlBase> button =
            c.replay ? THolder<Core::UI::CControlBase>(lose->GetYesButton()) : lose->GetNoButton();
        const Core::Vector2 at = CentreOf(*button);
        owner->closed.clear();
        lose->GetDestroyEvent().Add(Core::MakeDelegate(owner.Get(), &Opener::OnScreenClosed));
        // Either button closes the dialog within the click itself: its result is set and the
        // opener has heard of it, with only the owner left open.
        ClickAt(at.x, at.y);
        EXPECT_EQ(lose->GetResult(), c.result);
        EXPECT_EQ(owner->closed.size(), 1u);
        EXPECT_EQ(ScreenCount(), 1u);
    }
}

}  // namespace
