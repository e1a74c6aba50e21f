// The outro's pictures, clicks and greeting, and the credits' slide show,
// timer, clicks and the two ways of leaving. Outro pictures other than the
// two that greet the player are stand-ins of one second.

#include <string>
#include <unordered_set>
#include <vector>

#include "anims/intro/OutroPages.h"
#include "anims/intro/OutroPhotos.h"
#include "core/fonts/Label.h"
#include "core/render/Sprite.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "game/trophies/Trophies.h"
#include "hub/MainScreen.h"
#include "registry/ResourceFolders.h"
#include "screens/CreditsScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/OutroScreen.h"
#include "tests/screens/ScreenTest.h"
#include "tests/screens/StubPages.h"

namespace {

using Core::THolder;
using ScreensTest::ReplacePage;
using ScreensTest::StubPage;

// Fixture with a named current player and the outro page list reset before and after each test, so
// pages replaced in one test do not carry into the next.
class OutroAndCreditsScreenTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Anims::OutroVec::ResetForTests();
        MakePlayer();
    }
    void TearDown() override {
        ScreenTest::TearDown();
        Anims::OutroVec::ResetForTests();
    }
    // Replaces the profile store's stage list, each inner vector becoming one stage of scene
    // names, in the given order.
    static void SetStages(const std::vector<std::vector<std::string>>& stages) {
        auto& kept = CProfileManager::Instance().GetStages();
        kept.clear();
        for (const auto& names : stages) kept.emplace_back(names.begin(), names.end());
    }
    // Opened and shown, as the transition that opens it would show it.
    template <class T>
    THolder<T> Open() {
        THolder<T> screen = Core::UI::CreateScreen<T>();
        screen->FireShown();
        return screen;
    }
    // A press and release at the window centre with one frame after each. There is no trailing 0.2
    // s as in ClickAt, so picture timings stay exact.
    void Click() {
        engine.Script().Mouse(512, 384).Press(1);
        Frame();
        engine.Script().Release(1);
        Frame();
    }
    // Reads the sheet file name of the picture's first child, cast to a sprite; at() throws if the
    // picture has no children.
    static std::string PictureFile(const THolder<Anims::CCreditsWallpaperAnim>& picture) {
        auto sprite = Core::HolderDynamicCast<Core::CSprite>(picture->GetChildren().at(0));
        return sprite->GetTexture()->GetSheet()->GetFileName();
    }
    static int TrophyFour() { return *CProfileManager::Instance().GetCurrentPlayer().TrophyCounter(4); }
};

TEST_F(OutroAndCreditsScreenTest, TheOutroPlaysItsPicturesInOrderAndClicksCutOnlyFromTheSeventh) {
    // Every page except 6 and 15 is replaced by a StubPage<10>, so only the two pages that show
    // the player's name keep their own classes.
    for (int n = 1; n <= 16; ++n)
        if (n != 6 && n != 15) ReplacePage<Anims::OutroVec, StubPage<10>>("OutroAnim_" + std::to_string(n));
    THolder<COutroScreen> outro = Core::UI::CreateScreen<COutroScreen>();
    EXPECT_EQ(outro->GetPosition(), Core::Vector2(512, 384));
    // Children present before any picture, so later counts measure only the pictures added.
    const std::size_t lookChildren = outro->GetChildren().size();
    // A click before FireShown adds nothing, because the outro starts its pictures only once
    // shown.
    Click();  // before the first picture: nothing
    EXPECT_EQ(outro->GetChildren().size(), lookChildren);
    outro->FireShown();

    // 1 to 6 play whole, clicks or not: five stand-ins of 1 s, then the 6 s photo.
    std::vector<THolder<Core::CAnimation>> pictures{outro->GetCurrentPicture()};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(outro->GetPictureNumber(), n);
        Click();
        EXPECT_EQ(outro->GetPictureNumber(), n);
        // Picture 6 needs 6 s and the others 1 s. The click before each wait leaves the number
        // where it was, and the wait alone moves it on by one.
        RunSeconds(n == 6 ? 6.0f : 1.0f);
        pictures.push_back(outro->GetCurrentPicture());
    }
    EXPECT_EQ(outro->GetPictureNumber(), 7);
    // From 7 a click brings the next picture at once; 15 greets the player.
    for (int n = 7; n <= 15; ++n) {
        Click();
        EXPECT_EQ(outro->GetPictureNumber(), n + 1) << n;
        pictures.push_back(outro->GetCurrentPicture());
    }
    // Every picture stays, each after the ones before.
    const auto& children = outro->GetChildren();
    ASSERT_EQ(children.size(), lookChildren + 16);
    for (std::size_t i = 0; i < pictures.size(); ++i) EXPECT_EQ(children[lookChildren + i], pictures[i]) << i;

    const std::wstring name = CProfileManager::Instance().GetCurrentPlayer().Name;
    // Indices 5 and 14 are pictures 6 and 15 because the vector starts at 0.
    auto six = Core::HolderDynamicCast<Anims::COutroAnim_6>(pictures[5]);
    auto fifteen = Core::HolderDynamicCast<Anims::COutroAnim_15>(pictures[14]);
    ASSERT_TRUE(six && fifteen);
    // Both pages format their Intro text with the current player's name, which is "Ann" from
    // MakePlayer.
    EXPECT_EQ(six->GetBase()->GetLabel()->GetText(), Core::Format(Core::GetText(L"Outro_6", L"Intro"), name));
    EXPECT_EQ(fifteen->GetLabel()->GetText(), Core::Format(Core::GetText(L"Outro_15", L"Intro"), name));
    EXPECT_NE(fifteen->GetLabel()->GetText().find(L"Ann"), std::wstring::npos);

    // After 16 the credits, as from the outro, in a screen of their own.
    Click();
    THolder<CCreditsScreen> credits = OpenScreenOf<CCreditsScreen>();
    ASSERT_TRUE(credits);
    EXPECT_TRUE(credits->IsFromOutro());
    // Credits opened from the outro have loop count 0, while credits opened directly have -1, as
    // the next-but-one test shows.
    EXPECT_EQ(credits->GetLoopCount(), 0);
    EXPECT_NE(credits->GetScene(), outro->GetScene());
    // 1.5 s later the outro screen is gone and the credits are fully opaque.
    RunSeconds(1.5f);
    EXPECT_FALSE(OpenScreenOf<COutroScreen>());
    EXPECT_EQ(credits->GetAlpha(), 1);
}

TEST_F(OutroAndCreditsScreenTest, EachLocationGivesOnePictureWhereItIsFirstMet) {
    const std::vector<std::vector<std::string>> stages{{"Attic_1_1", "Attic_1_2", "Hall_1_1"},
                                                       {"Hall_2_1", "Cellar_1_1", "Attic_2_1"}};
    SetStages(stages);
    std::vector<std::string> expected;
    std::unordered_set<std::string> met;
    // The expected list is built the way the credits build theirs. A scene's location is its name
    // up to the first underscore, and only its first meeting in stage order adds a wallpaper:
    // Attic, Hall, Cellar.
    for (const auto& stage : CProfileManager::Instance().GetStages())
        for (const std::string& scene : stage) {
            const std::string location = scene.substr(0, scene.find('_'));
            if (met.insert(location).second) expected.push_back(".\\Images\\Wallpapers\\" + location + ".jpg");
        }
    ASSERT_EQ(expected.size(), 3u);

    // Not fired as shown, so only the slide show runs; the trophy and leaving are checked at the
    // end.
    THolder<CCreditsScreen> credits = Core::UI::CreateScreen<CCreditsScreen>();
    EXPECT_EQ(credits->GetPosition(), Core::Vector2(512, 384));
    EXPECT_EQ(credits->GetPictureCount(), 3u);
    // Picture k fades in from 6(k - 1) s over 1 s, over the ones before (an
    // action hands over to the next one frame after it ends).
    std::vector<std::string> files;
    float elapsed = 0;
    const auto& shown = credits->GetShownPictures();
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        // Steps frame by frame, at most 32 frames or 0.5 s, until picture k appears, adding each
        // frame to elapsed.
        for (int i = 0; i < 32 && shown.size() < static_cast<std::size_t>(k); ++i, elapsed += kFrameTime) Frame();
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(k));
        // Picture 1 appears at about 0 s, picture 2 at about 6 s and picture 3 at about 12 s, each
        // within four frames.
        EXPECT_NEAR(elapsed, 6.0f * (k - 1), 4 * kFrameTime);
        files.push_back(PictureFile(shown.back()));
        // A new picture starts almost transparent, sits above every other child and has its sprite
        // scaled to 1024 by 768.
        EXPECT_LT(shown.back()->GetAlpha(), 0.05f);
        EXPECT_EQ(credits->GetChildren().back(), shown.back());
        EXPECT_EQ(shown.back()->GetChildren().at(0)->GetScale(), Core::Vector2(1024, 768));
        // Alpha is about half at 0.5 s and fully 1 by 5.75 s. The wait loop for the next picture
        // covers the last quarter second up to 6 s.
        RunSeconds(0.5f);
        EXPECT_NEAR(shown.back()->GetAlpha(), 0.5f, 0.05f);
        RunSeconds(5.25f);
        EXPECT_EQ(shown.back()->GetAlpha(), 1);
        elapsed += 5.75f;
    }
    EXPECT_EQ(files, expected);
    // After the last all clear and the first fades in again.
    RunSeconds(0.75f);
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown[0]->GetAlpha(), 0.5f, 0.1f);
    EXPECT_EQ(shown[1]->GetAlpha(), 0);
    EXPECT_EQ(shown[2]->GetAlpha(), 0);
    // Without the transition's showing nothing counts or leaves by itself.
    RunSeconds(50);
    EXPECT_EQ(TrophyFour(), 0);
    EXPECT_EQ(OpenScreenOf<CCreditsScreen>(), credits);
}

TEST_F(OutroAndCreditsScreenTest, ShownCreditsCountTheTrophyAt46SecondsAndLeaveForTheMenuAt48) {
    // An empty stage list gives no pictures, but the trophy and leaving timings still apply.
    SetStages({});  // no location: no slide show, the rest as ever
    THolder<CCreditsScreen> credits = Open<CCreditsScreen>();
    EXPECT_EQ(credits->GetPictureCount(), 0u);
    EXPECT_TRUE(credits->GetShownPictures().empty());
    EXPECT_EQ(credits->GetLoopCount(), -1);
    const int before = TrophyFour();
    // The checks bracket 46 s by two frames on each side: unchanged at 46 − 2/64 s and one higher
    // at 46 + 2/64 s.
    RunSeconds(46 - 2 * kFrameTime);
    EXPECT_EQ(TrophyFour(), before);
    RunSeconds(4 * kFrameTime);
    EXPECT_EQ(TrophyFour(), before + 1);
    // The same two-frame bracket at 48 s shows no menu before leaving. The extra 1.5 s lets the
    // transition open the main menu and close the credits.
    RunSeconds(2 - 4 * kFrameTime);
    EXPECT_FALSE(OpenScreenOf<CMainMenuScreen>());
    RunSeconds(4 * kFrameTime);
    RunSeconds(1.5f);
    EXPECT_TRUE(OpenScreenOf<CMainMenuScreen>());
    EXPECT_FALSE(OpenScreenOf<CCreditsScreen>());
}

TEST_F(OutroAndCreditsScreenTest, AClickLeavesWhenTheCreditsAreAloneAndClosesThemOverOtherScreens) {
    {
        SCOPED_TRACE("alone");
        THolder<CCreditsScreen> credits = Open<CCreditsScreen>();
        Click();
        RunSeconds(1.5f);
        EXPECT_TRUE(OpenScreenOf<CMainMenuScreen>());
        EXPECT_FALSE(OpenScreenOf<CCreditsScreen>());
        // Closes every screen and empties the transition queue so the second block starts with no
        // screens and no pending transition.
        Core::UI::CScreenManager::Instance().CloseAll();
        CTransitionQueue::Instance().Clear();
    }
    {
        SCOPED_TRACE("over another screen");
        THolder<ScreensTest::Opener> below = Core::UI::CreateScreen<ScreensTest::Opener>();
        THolder<CCreditsScreen> credits = Open<CCreditsScreen>();
        // Over another screen a click fades the credits instead of leaving. They are about half
        // faded at 0.25 s and closed by 0.55 s, leaving only the lower screen and no menu.
        Click();
        RunSeconds(0.25f);
        EXPECT_NEAR(credits->GetAlpha(), 0.5f, 0.1f);
        EXPECT_EQ(ScreenCount(), 2u);
        RunSeconds(0.3f);
        EXPECT_EQ(ScreenCount(), 1u);
        EXPECT_FALSE(OpenScreenOf<CCreditsScreen>());
        EXPECT_FALSE(OpenScreenOf<CMainMenuScreen>());
    }
}

TEST_F(OutroAndCreditsScreenTest, CreditsFromTheOutroRunOnceAndLeadToTheMansionWithItsHints) {
    // Set false first, so that seeing it true afterwards shows the path from the outro turned it
    // on.
    CProfileManager::Instance().GetCurrentPlayer().ShowTutorial = false;
    THolder<CCreditsScreen> credits = Open<CCreditsScreen>();
    // Set after opening, it still changes the loop count from -1 to 0.
    credits->SetFromOutro();
    EXPECT_EQ(credits->GetLoopCount(), 0);
    // The 48 s leaving time plus 1.5 s for the transition to bring up the main screen.
    RunSeconds(48 + 1.5f);
    THolder<CMainScreen> mansion = OpenScreenOf<CMainScreen>();
    ASSERT_TRUE(mansion);
    EXPECT_TRUE(CProfileManager::Instance().GetCurrentPlayer().ShowTutorial);
    EXPECT_FALSE(OpenScreenOf<CCreditsScreen>());
    EXPECT_FALSE(OpenScreenOf<CMainMenuScreen>());
}

}  // namespace
