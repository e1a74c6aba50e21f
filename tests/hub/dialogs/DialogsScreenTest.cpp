// The story-dialog screen: what it shows when it opens, what clicks and
// typed letters do, and where it goes when the dialog ends.

#include "DialogPlayerTestSupport.h"
#include "core/fonts/Label.h"
#include "core/input/InputManager.h"
#include "core/UI/CreateScreen.h"
#include "hub/MainScreen.h"
#include "hub/dialogs/DialogsScreen.h"
#include "registry/ContainerRImplement.h"
#include "screens/MainMenuScreen.h"

namespace {

using Core::THolder;

class DialogsScreenTest : public DialogPlayerTest {
protected:
    static Core::UI::CScreenManager& Manager() { return Core::UI::CScreenManager::Instance(); }

    THolder<CDialogsScreen> Open() {
        return Core::HolderDynamicCast<CDialogsScreen>(
            Core::UI::CreateScreen(Core::ContainerRImplement<CDialogsScreen>::Make()));
    }
    // One application frame with this input: input, screens, transitions.
    void Frame(const Platform::FrameInput& input = Platform::FrameInput(), float dt = 0.05f) {
        engine.Script(1) = input;
        engine.BeginFrame();
        Core::CInputManager::Instance().Update();
        Manager().Update(dt);
        CTransitionQueue::Instance().Update(dt);
    }
    // A click at a point of the window, then frames until the screen's fades are over.
    void ClickAt(float x, float y) {
        Frame(Platform::FrameInput().Mouse(x, y));
        Frame(Platform::FrameInput().Press(1));
        Frame(Platform::FrameInput().Release(1));
    }
    void Frames(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += 0.05f) Frame();
    }
    // The open screens of each kind once the transitions are over.
    template <class T>
    int OpenOf() const {
        int count = 0;
        for (const auto& screen : Manager().GetScreens()) count += Core::HolderDynamicCast<T>(screen) ? 1 : 0;
        return count;
    }
    std::wstring LineText(const THolder<CDialogsScreen>& screen) const {
        auto scroll = screen->GetViewer()->GetDialogScroll();
        return Core::HolderDynamicCast<Core::CLabel>(scroll->GetTextLabel())->GetText();
    }
};

TEST_F(DialogsScreenTest, OpeningShowsTheFirstLineAndClicksShowTheNext) {
    Select("Talk", {{"Bill", "One.", ""}, {"Bill", "Two.", ""}, {"Bill", "Three.", ""}});
    THolder<CDialogsScreen> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->GetPosition().x, 512);
    EXPECT_EQ(screen->GetPosition().y, 384);
    EXPECT_EQ(screen->GetLayer(), 10000);
    EXPECT_EQ(screen->GetSkipButton()->GetLabel()->GetText(), L"Skip");
    EXPECT_EQ(screen->GetNextButton()->GetLabel()->GetText(), L"Next");
    EXPECT_EQ(screen->GetViewer()->GetParent().Get(), screen->GetViewPlace().Get());
    EXPECT_EQ(LineText(screen), L"One.");
    EXPECT_EQ(Plays("Main_Final"), 1);
    for (const auto& [channel, played] : sound.Fake().Channels()) EXPECT_TRUE(played.loop);  // the music alone
    Frames(1);

    // The scroll area plays the press sound itself; the next button plays its own.
    ClickAt(512 + 150, 384 - 250);
    EXPECT_EQ(Plays("btnDown"), 1);
    Frames(1);
    EXPECT_EQ(LineText(screen), L"Two.");
    ClickAt(512 + 400, 384 + 317);
    EXPECT_EQ(Plays("btnDown"), 2);
    Frames(1);
    EXPECT_EQ(LineText(screen), L"Three.");
    EXPECT_EQ(OpenOf<CMainScreen>(), 0);

    // Past the last line the screen gives way to the main screen.
    ClickAt(512 + 400, 384 + 317);
    Frames(2);
    EXPECT_EQ(OpenOf<CDialogsScreen>(), 0);
    EXPECT_EQ(OpenOf<CMainScreen>(), 1);
}

TEST_F(DialogsScreenTest, SkipOrTheLetterMLeaveOnce) {
    const struct {
        const char* how;
        int mainScreens, mainMenus;
    } cases[] = {{"skip", 1, 0}, {"m", 0, 1}, {"M", 0, 1}, {"x", 0, 0}, {"nothing selected", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const std::string how = c.how;
        if (how == "nothing selected") {
            CDialogsData::ResetForTests();
            ResetStoryDialogSelection();
        } else {
            Select("Talk", {{"Bill", "One.", ""}, {"Bill", "Two.", ""}});
        }
        THolder<CDialogsScreen> screen = Open();
        if (how == "skip") {
            Frame();
            ClickAt(512 - 408, 384 + 318);  // while the first line's actions still run
            EXPECT_FALSE(screen->GetViewer()->GetActions().empty());
            Frames(0.2f);  // the button reports its click a moment after the release
            EXPECT_TRUE(screen->IsLeaving());
        } else if (how.size() == 1) Core::CInputManager::Instance().FireChar(static_cast<wchar_t>(how[0]));
        const bool leaves = c.mainScreens + c.mainMenus > 0;
        // A screen on its way out asks for nothing more.
        if (leaves) Core::CInputManager::Instance().FireChar(L'm');
        Frames(2);
        EXPECT_EQ(OpenOf<CDialogsScreen>(), leaves ? 0 : 1);
        EXPECT_EQ(OpenOf<CMainScreen>(), c.mainScreens);
        EXPECT_EQ(OpenOf<CMainMenuScreen>(), c.mainMenus);
        CTransitionQueue::Instance().Clear();
        Manager().CloseAll();
    }
}

}  // namespace
