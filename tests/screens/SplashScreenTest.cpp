// The splash pages: their timing, their file and its faults, clicks, the
// music, and the hand-over to the loading screen.

#include <fstream>
#include <string>

#include "screens/LoadingScreen.h"
#include "screens/SplashScreen.h"
#include "support/TestSupport.h"
#include "tests/screens/ScreenTest.h"

namespace {

namespace fs = std::filesystem;
using Core::THolder;

// TempDirHolder is listed first, so its dir is built before ScreenTest's constructor reads
// dir.Path(); C++ initialises bases in declaration order.
class SplashScreenTest : protected TestSupport::TempDirHolder, public ScreensTest::ScreenTest {
protected:
    SplashScreenTest() : ScreenTest(dir.Path()) {}

    // The splash folder inside the temporary content root that the screen reads from.
    fs::path Folder() const { return dir.Path() / "Images" / "Splashs"; }
    // Creates the folder if needed and replaces the splash XML with the given text.
    void WriteSplash(const std::string& xml) {
        fs::create_directories(Folder());
        std::ofstream(Folder() / "splashdata.xml") << xml;
    }
    // Copies a real PNG from the shipped content under the given name, overwriting any earlier
    // copy.
    void AddPicture(const std::string& name) {
        fs::create_directories(Folder());
        fs::copy_file(TestSupport::ContentDir() / "Images" / "Splashs" / "splash1.png", Folder() / name,
                      fs::copy_options::overwrite_existing);
    }
    THolder<CSplashScreen> Open() { return Core::UI::CreateScreen<CSplashScreen>(); }
    float PictureAlpha(const THolder<CSplashScreen>& splash) { return splash->GetPicture()->GetAlpha(); }
};

TEST_F(SplashScreenTest, EachPageFadesInStaysItsTimeAndFadesOutThenLoadingFollows) {
    // The element names (First, x) do not matter, and the XML comment is not counted, so exactly
    // two pages are read.
    WriteSplash(R"(<Splash><First filename="a.png" timeToShow="1" skip="0"/><x filename="b.png" timeToShow="2" skip="1"/>
                 <!-- any name --></Splash>)");
    AddPicture("a.png");
    AddPicture("b.png");
    THolder<CSplashScreen> splash = Open();
    // The screen's anchor is at x 512, and each picture is scaled to 1024 by 768.
    EXPECT_EQ(splash->GetPosition().x, 512);
    ASSERT_EQ(splash->GetEntries().size(), 2u);
    THolder<Core::CSprite> first = splash->GetPicture();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetAlpha(), 0);
    EXPECT_EQ(first->GetScale().x, 1024);
    EXPECT_EQ(first->GetScale().y, 768);
    // Trace of a 1 s page: about 0.5 s to fade in (alpha 0.5 at 0.25 s, 1 at 0.55 s), still fully
    // shown at 1.45 s, fading by 1.75 s, and replaced by the next picture by 2.1 s.
    RunSeconds(0.25f);
    EXPECT_NEAR(first->GetAlpha(), 0.5f, 0.05f);
    RunSeconds(0.3f);
    EXPECT_EQ(first->GetAlpha(), 1);
    RunSeconds(0.9f);  // shown for 0.95 s of its 1
    EXPECT_EQ(first->GetAlpha(), 1);
    RunSeconds(0.3f);
    EXPECT_LT(first->GetAlpha(), 1);
    RunSeconds(0.35f);
    THolder<Core::CSprite> second = splash->GetPicture();
    ASSERT_NE(second, first);
    EXPECT_LT(second->GetAlpha(), 0.3f);
    // The first picture was removed, so only one picture is a child at a time.
    EXPECT_EQ(splash->GetChildren().size(), 1u);

    // The 2 s page runs 0.5 s in, 2 s shown and 0.5 s out; the loading screen appears only after a
    // further hand-over fade.
    RunSeconds(0.5f + 2.0f + 0.5f);
    EXPECT_FALSE(OpenScreenOf<CLoadingScreen>());  // the hand-over fades first
    RunSeconds(0.6f);
    EXPECT_TRUE(OpenScreenOf<CLoadingScreen>());
    EXPECT_FALSE(OpenScreenOf<CSplashScreen>());
}

// Each faulty file must give no picture, no children, and a hand-over to loading within 0.6 s; one
// bad page rejects the whole file, even after a good one.
TEST_F(SplashScreenTest, AFileThatCannotBeReadHandsOverAtOnceWithoutAPicture) {
    AddPicture("a.png");
    const struct {
        const char* name;
        const char* xml;  // null: no file
    } cases[] = {{"missing", nullptr},
                 {"malformed", R"(<Splash><p filename="a.png" timeToShow="1" skip="1">)"},
                 {"no page", "<Splash/>"},
                 {"skip true", R"(<Splash><p filename="a.png" timeToShow="1" skip="true"/></Splash>)"},
                 {"time not a number", R"(<Splash><p filename="a.png" timeToShow="abc" skip="1"/></Splash>)"},
                 {"time too big", R"(<Splash><p filename="a.png" timeToShow="99999999999" skip="1"/></Splash>)"},
                 {"a good page before a bad one",
                  R"(<Splash><p filename="a.png" timeToShow="1" skip="1"/><p filename="a.png" skip="2"/></Splash>)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's file; fs::remove only returns false when there is nothing to
        // remove.
        fs::remove(Folder() / "splashdata.xml");
        if (c.xml) WriteSplash(c.xml);
        THolder<CSplashScreen> splash = Open();
        EXPECT_FALSE(splash->GetPicture());
        EXPECT_TRUE(splash->GetChildren().empty());
        RunSeconds(0.6f);
        EXPECT_TRUE(OpenScreenOf<CLoadingScreen>());
        // Empties the screens and the transition queue, so the next case starts with neither
        // splash nor loading pending.
        Core::UI::CScreenManager::Instance().CloseAll();
        CTransitionQueue::Instance().Clear();
    }
}

TEST_F(SplashScreenTest, TimesAreWholeSecondsAndMissingValuesHaveDefaults) {
    // A leading space and a fraction are accepted for the first page and cut to 2; a missing skip
    // means true; an empty element gives an empty name with time 3.
    WriteSplash(R"(<Splash><p filename="a.png" timeToShow=" 2.5" skip="0"/><p filename="b.png" timeToShow="3s"/>
                 <p/></Splash>)");
    THolder<CSplashScreen> splash = Open();
    const auto& entries = splash->GetEntries();
    ASSERT_EQ(entries.size(), 3u);
    const struct {
        const char* file;
        int time;
        bool skip;
    } expected[] = {{"a.png", 2, false}, {"b.png", 3, true}, {"", 3, true}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].FileName, expected[i].file) << i;
        EXPECT_EQ(entries[i].TimeToShow, expected[i].time) << i;
        EXPECT_EQ(entries[i].Skip, expected[i].skip) << i;
    }
    // No picture file exists: every page is passed over at once.
    EXPECT_FALSE(splash->GetPicture());
    // With every page passed over, the hand-over happens as in the fault cases.
    RunSeconds(0.6f);
    EXPECT_TRUE(OpenScreenOf<CLoadingScreen>());
}

TEST_F(SplashScreenTest, AClickCutsOnlyAShownPageMarkedSkip) {
    // The first page's file is missing, so the screen opens straight on a.png, which may not be
    // skipped; b.png may.
    WriteSplash(R"(<Splash><p filename="gone.png" timeToShow="5" skip="1"/><p filename="a.png" timeToShow="5" skip="0"/>
                 <p filename="b.png" timeToShow="5" skip="1"/></Splash>)");
    AddPicture("a.png");
    AddPicture("b.png");
    THolder<CSplashScreen> splash = Open();
    THolder<Core::CSprite> first = splash->GetPicture();  // the missing page passed
    ASSERT_TRUE(first);
    // A click during the fade-in is ignored: the alpha still reaches 1 after 0.5 s.
    ClickAt(512, 384);  // fading in
    RunSeconds(0.5f);
    EXPECT_EQ(first->GetAlpha(), 1);
    // a.png has skip 0, so a click while it is fully shown does not start a fade either.
    ClickAt(512, 384);  // not skippable
    RunSeconds(0.3f);
    EXPECT_EQ(first->GetAlpha(), 1);
    EXPECT_EQ(splash->GetPicture(), first);

    RunSeconds(4.5f + 0.5f);
    THolder<Core::CSprite> second = splash->GetPicture();
    ASSERT_NE(second, first);
    // Even on a skippable page, a click during the fade-in does nothing.
    ClickAt(512, 384);  // fading in
    RunSeconds(0.5f);
    EXPECT_EQ(second->GetAlpha(), 1);
    // Once b.png is fully shown, a click starts its fade-out, and the alpha is below 0.7 after
    // 0.25 s.
    ClickAt(512, 384);
    RunSeconds(0.25f);
    EXPECT_LT(second->GetAlpha(), 0.7f);
}

// An empty file means nothing but the music is checked; the file choice depends on whether a
// player exists yet.
TEST_F(SplashScreenTest, TheIntrosMusicPlaysUntilThereIsAPlayer) {
    WriteSplash("<Splash/>");
    const struct {
        bool player;
        const char* music;
    } cases[] = {{false, "Ingame4Final.ogg"}, {true, "Main_Final.ogg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.music);
        if (c.player) MakePlayer();
        THolder<CSplashScreen> splash = Open();
        ASSERT_FALSE(sound.LoadedPaths().empty());
        const std::string& loaded = sound.LoadedPaths().back();
        // Only the end of the loaded path is compared with the expected file name.
        EXPECT_EQ(loaded.substr(loaded.size() - std::string(c.music).size()), c.music);
        // The channel with the highest key is taken as the one just opened, and it must be set to
        // loop.
        const int channel = sound.Channels().rbegin()->first;
        EXPECT_TRUE(sound.Channels().at(channel).loop);
        Core::UI::CScreenManager::Instance().CloseAll();
        CTransitionQueue::Instance().Clear();
    }
}

}  // namespace
