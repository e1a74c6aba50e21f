// The road from start-up to the first real screen on the sample content:
// with a saved player the main menu greets that player, without one the
// intro follows the loading screen.

#include <string>

#include "core/fonts/Label.h"
#include "screens/IntroScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/SplashScreen.h"
#include "tests/app/ShellTestSupport.h"

namespace {

using Core::THolder;

class MainMenuRoadTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        root.emplace(TestSupport::ContentDir());
        engine.SetFrameTime(1.0f / 32);
    }

    template <class T>
    static THolder<T> OnlyScreen() {
        const auto& screens = Core::UI::CScreenManager::Instance().GetScreens();
        if (screens.size() != 1) return nullptr;
        return Core::HolderDynamicCast<T>(screens.front());
    }

    // Runs frames until the screen of that class is the only one, noting
    // which kinds of screens were seen on the way.
    template <class T>
    THolder<T> RunUntilOnly(bool& sawLoading, bool& sawMenu) {
        for (int frame = 0; frame < 32 * 120; ++frame) {
            engine.RunFrames(1);
            for (const auto& screen : Core::UI::CScreenManager::Instance().GetScreens()) {
                sawLoading = sawLoading || Core::HolderDynamicCast<CLoadingScreen>(screen);
                sawMenu = sawMenu || Core::HolderDynamicCast<CMainMenuScreen>(screen);
            }
            if (THolder<T> only = OnlyScreen<T>()) return only;
        }
        return nullptr;
    }
};

TEST_F(MainMenuRoadTest, ASavedPlayerIsGreetedByTheMainMenuAfterSplashAndLoading) {
    ASSERT_TRUE(Store().CreatePlayer(L"Ann", false));
    ASSERT_TRUE(Store().SelectPlayer(L"Ann", false));  // saves
    ASSERT_TRUE(std::filesystem::exists(SettingFile()));
    ResetShell();

    StartGame();
    ASSERT_TRUE(OnlyScreen<CSplashScreen>());
    bool sawLoading = false;
    bool sawMenu = false;
    THolder<CMainMenuScreen> menu = RunUntilOnly<CMainMenuScreen>(sawLoading, sawMenu);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(sawLoading);
    EXPECT_EQ(Player().Name, L"Ann");
    EXPECT_NE(menu->GetChangeButton()->GetLabel()->GetText().find(L"Ann"), std::wstring::npos);
    EXPECT_TRUE(debug.Messages().empty()) << debug.Joined();
    App().Shutdown();
}

TEST_F(MainMenuRoadTest, WithoutASavedPlayerTheIntroFollowsTheLoadingScreen) {
    StartGame();
    bool sawLoading = false;
    bool sawMenu = false;
    ASSERT_TRUE(RunUntilOnly<CIntroScreen>(sawLoading, sawMenu));
    EXPECT_TRUE(sawLoading);
    EXPECT_FALSE(sawMenu);
    App().Shutdown();
}

}  // namespace
