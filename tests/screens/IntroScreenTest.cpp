// The intro: its pages in order, the fader between them, the voice-overs,
// clicks, the skip button and the developer's key, and the hand-over to
// the mansion. The pages are stand-ins of known lengths: page k of the
// folder lasts 2 + k/10 seconds, so its length names it.

#include <cmath>
#include <string>
#include <vector>

#include "core/render/Sprite.h"
#include "core/sound/SoundActions.h"
#include "game/debug/CheatClass.h"
#include "hub/MainScreen.h"
#include "hub/dialogs/StoryDialogSelection.h"
#include "screens/FitzScreen.h"
#include "registry/ResourceFolders.h"
#include "screens/IntroScreen.h"
#include "tests/screens/ScreenTest.h"
#include "tests/screens/StubPages.h"

namespace {

using Core::THolder;
using ScreensTest::ReplacePage;
using ScreensTest::StubPage;

class IntroScreenTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Anims::IntroVec::ResetForTests();
        ReplacePage<Anims::IntroVec, StubPage<21>>("Screen_1_1");
        ReplacePage<Anims::IntroVec, StubPage<22>>("Screen_2_1");
        ReplacePage<Anims::IntroVec, StubPage<23>>("Screen_3_1");
        ReplacePage<Anims::IntroVec, StubPage<24>>("Screen_4_1");
        ReplacePage<Anims::IntroVec, StubPage<25>>("Screen_5_1");
        CCheatClass::ResetForTests();
    }
    void TearDown() override {
        ScreenTest::TearDown();
        Anims::IntroVec::ResetForTests();
        CCheatClass::ResetForTests();
    }

    // Opened and shown, as the transition that opens it would show it.
    THolder<CIntroScreen> Open() {
        THolder<CIntroScreen> intro = Core::UI::CreateScreen<CIntroScreen>();
        intro->FireShown();
        return intro;
    }
    // The number of the page on screen (0 for none).
    static int PageOf(const THolder<CIntroScreen>& intro) {
        THolder<Core::CAnimation> page = intro->GetCurrentPage();
        return page ? static_cast<int>(std::lround((page->GetLength() - 2) * 10)) : 0;
    }
    // Frames until page `number` is on screen; the seconds it took.
    float RunUntilPage(const THolder<CIntroScreen>& intro, int number) {
        float seconds = 0;
        for (int i = 0; i < 64 * 30 && PageOf(intro) != number; ++i, seconds += kFrameTime) Frame();
        EXPECT_EQ(PageOf(intro), number);
        return seconds;
    }
    // A press and a release at the window's centre (the click happens on the release).
    void Click() {
        engine.Script().Mouse(512, 384).Press(1);
        Frame();
        engine.Script().Release(1);
        Frame();
    }
    int EffectsVolume() const { return sound.GroupVolumes().at(Core::CGameSound::SoundGroup); }
};

TEST_F(IntroScreenTest, ThePagesComeInOrderFromBlackThenTheMansionFollows) {
    Core::CGameSound::Instance().SetSoundVolume(90);
    Core::PlayMusic("Ingame4Final", true, 0);
    THolder<CIntroScreen> intro = Core::UI::CreateScreen<CIntroScreen>();
    EXPECT_EQ(intro->GetPosition(), Core::Vector2(512, 384));
    EXPECT_EQ(EffectsVolume(), 60);
    THolder<Anims::CfaderAnim> fader = intro->GetFader();
    EXPECT_EQ(fader->GetLayer() - intro->GetLayer(), 19);
    EXPECT_EQ(fader->GetAlpha(), 1);
    EXPECT_EQ(intro->GetHeldChild()->GetAlpha(), 0);
    EXPECT_EQ(PageOf(intro), 0);

    intro->FireShown();
    EXPECT_EQ(PageOf(intro), 1);
    EXPECT_EQ(intro->GetPageName(), "Screen_1_1");
    RunSeconds(0.75f);
    EXPECT_NEAR(fader->GetAlpha(), 0.5f, 0.02f);
    RunSeconds(0.75f);
    EXPECT_NEAR(fader->GetAlpha(), 0, 1e-4f);

    // Each page plays its length, then half a second of darkening.
    Core::CGameSound::Instance().SetSoundVolume(30);
    std::vector<int> pages{1};
    float shownFor = 1.5f;
    for (int next = 2; next <= 5; ++next) {
        shownFor += RunUntilPage(intro, next);
        // An action hands over to the next one frame after it ends.
        EXPECT_NEAR(shownFor, StubPage<20>::Seconds + (next - 1) / 10.0f + 0.5f, 4 * kFrameTime) << next;
        pages.push_back(PageOf(intro));
        shownFor = 0;
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 4, 5}));
    RunSeconds(2.5f + 0.5f + 4 * kFrameTime);
    EXPECT_EQ(EffectsVolume(), 60);
    RunSeconds(1.5f);  // the fade of the hand-over
    EXPECT_TRUE(OpenScreenOf<CMainScreen>());
    EXPECT_FALSE(OpenScreenOf<CIntroScreen>());
    // The mansion greets a player who has not seen its welcome.
    ASSERT_TRUE(OpenScreenOf<CFitzScreen>());
    EXPECT_EQ(GetCurrentDialogKey(), CFitzScreen::WelcomeKey);
    EXPECT_EQ(ScreenCount(), 2u);

    // Leaving faded the intro's music out over 2 seconds.
    EXPECT_FALSE(Core::CGameSound::Instance().GetChannels("Ingame4Final").empty());
    RunSeconds(2.1f);
    EXPECT_FALSE(Core::CGameSound::Instance().IsPlaying("Ingame4Final"));
}

// A stand-in page that shows one picture of the intro's folder.
template <int Tenths>
class PicturePage : public StubPage<Tenths> {
public:
    static constexpr const char* Picture = Tenths == 21 ? ".\\Images\\Intro\\Intro\\Frame_6_Ruvudaze_05a.png"
                                                        : ".\\Images\\Intro\\Intro\\Scene3_Ruvudaze_1.png";
    static Core::THolder<PicturePage> Create() {
        Core::THolder<PicturePage> page(new PicturePage());
        page->SetLength(StubPage<Tenths>::Seconds);
        page->SetRangeEnd(StubPage<Tenths>::Seconds);
        auto texture = Core::CTextureResource::CreateFromFile(Picture, 0, 0, 0, 0, 1, 3, 3);
        page->AddChild(Core::CSprite::Create(texture, 2, 0xFFFFFFFF));
        return page;
    }
};

TEST_F(IntroScreenTest, ALeftPagesPictureIsFreedOnceTheNextPageIsDrawn) {
    ReplacePage<Anims::IntroVec, PicturePage<21>>("Screen_1_1");
    ReplacePage<Anims::IntroVec, PicturePage<22>>("Screen_2_1");
    THolder<CIntroScreen> intro = Open();
    Device().Render();
    const Platform::Texture first = Device().GetSheet(PicturePage<21>::Picture)->GetTexture();
    ASSERT_NE(engine.Textures().Get(first), nullptr);

    RunUntilPage(intro, 2);
    Device().Render();
    EXPECT_EQ(engine.Textures().Get(first), nullptr);
}

TEST_F(IntroScreenTest, TheVoiceOverStartsHalfASecondInAndStopsAtThePagesEnd) {
    THolder<CIntroScreen> intro = Open();
    RunUntilPage(intro, 3);
    RunSeconds(0.45f);
    EXPECT_FALSE(Core::CGameSound::Instance().IsPlaying("Intro 3"));
    RunSeconds(0.1f);
    EXPECT_TRUE(Core::CGameSound::Instance().IsPlaying("Intro 3"));
    RunSeconds(2.3f - 0.55f - 0.1f);
    EXPECT_TRUE(Core::CGameSound::Instance().IsPlaying("Intro 3"));
    RunSeconds(0.2f);
    EXPECT_FALSE(Core::CGameSound::Instance().IsPlaying("Intro 3"));  // at once, no fade
    EXPECT_EQ(PageOf(intro), 3);  // darkening

    // A click before the voice-over starts skips the page; it never plays.
    RunUntilPage(intro, 4);
    Click();
    RunSeconds(1);
    EXPECT_FALSE(Core::CGameSound::Instance().IsPlaying("Intro 4"));
    EXPECT_EQ(PageOf(intro), 5);
}

TEST_F(IntroScreenTest, AClickEndsThePageAndTheSkipButtonOrTheLastPageEndsTheIntro) {
    const struct {
        const char* name;
        int page;       // where it happens
        bool skip;      // the skip button, else a click on the page
        int following;  // the page after one 0.5 s fade, 0 for the mansion
    } cases[] = {{"click on page 2", 2, false, 3},
                 {"click on the last page", 5, false, 0},
                 {"skip button on page 1", 1, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        THolder<CIntroScreen> intro = Open();
        RunUntilPage(intro, c.page);
        RunSeconds(0.5f);
        if (c.skip) {
            THolder<Anims::CIntroSkipButton> skip = intro->GetHeldChild();
            const Core::Vector2 at = CentreOf(*skip);
            engine.Script().Mouse(at.x, at.y).Press(1);
            Frame();
            engine.Script().Release(1);
            Frame();
            RunSeconds(0.1f);  // the button's click comes after its delay
        } else {
            Click();
        }
        RunSeconds(0.4f);
        EXPECT_EQ(PageOf(intro), c.page);
        EXPECT_GT(intro->GetFader()->GetAlpha(), 0.6f);
        RunSeconds(0.1f);
        if (c.following) {
            EXPECT_EQ(PageOf(intro), c.following);
        } else {
            EXPECT_EQ(PageOf(intro), c.page);
            RunSeconds(1.5f);
            EXPECT_TRUE(OpenScreenOf<CMainScreen>());
            EXPECT_FALSE(OpenScreenOf<CIntroScreen>());
        }
        Core::UI::CScreenManager::Instance().CloseAll();
        CTransitionQueue::Instance().Clear();
    }
}

TEST_F(IntroScreenTest, TheDevelopersSSkipsOnlyInCheatMode) {
    THolder<CIntroScreen> intro = Open();
    RunSeconds(0.5f);
    engine.Script().Char(L's');
    RunSeconds(1.0f);
    EXPECT_EQ(PageOf(intro), 1);
    EXPECT_NEAR(intro->GetFader()->GetAlpha(), 0, 1e-4f);

    for (wchar_t c : std::wstring(CCheatClass::DefaultCode)) CCheatClass::Instance().OnChar(c);
    ASSERT_TRUE(CCheatClass::Instance().IsCheatMode());
    engine.Script().Char(L'S');
    RunSeconds(0.55f);
    RunSeconds(1.5f);
    EXPECT_TRUE(OpenScreenOf<CMainScreen>());
}

TEST_F(IntroScreenTest, TheSkipButtonShowsWhileTheMouseMovesAndHidesAfterTwoStillSeconds) {
    THolder<CIntroScreen> intro = Open();
    THolder<Anims::CIntroSkipButton> skip = intro->GetHeldChild();
    engine.Script().Mouse(100, 100);  // within the first 0.1 s: not counted
    Frame();
    RunSeconds(0.5f);
    EXPECT_EQ(skip->GetAlpha(), 0);

    engine.Script().Mouse(110, 100);
    Frame();
    RunSeconds(0.25f);
    EXPECT_NEAR(skip->GetAlpha(), 0.5f, 0.05f);
    RunSeconds(0.3f);
    EXPECT_EQ(skip->GetAlpha(), 1);
    RunSeconds(2.0f - 0.55f - 2 * kFrameTime);
    EXPECT_EQ(skip->GetAlpha(), 1);  // still for just under 2 s
    RunSeconds(4 * kFrameTime);
    EXPECT_LT(skip->GetAlpha(), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(skip->GetAlpha(), 0);

    // A move shows it again from where it is.
    engine.Script().Mouse(120, 100);
    Frame();
    RunSeconds(0.6f);
    EXPECT_EQ(skip->GetAlpha(), 1);
}

}  // namespace
