#include "SampleGameTest.h"

#include "anims/hud/TutorialScroll.h"
#include "core/text/TextStore.h"
#include "hub/MainScreen.h"
#include "platform/Random.h"
#include "screens/FitzScreen.h"
#include "screens/IntroScreen.h"
#include "screens/NewPlayerScreen.h"
#include "support/TestSupport.h"

void SampleGameTest::SetUp() {
    ShellTest::SetUp();
    std::filesystem::remove_all(content);
    std::filesystem::copy(TestSupport::ContentDir(), content, std::filesystem::copy_options::recursive);
    root.emplace(content);
    Platform::SeedRandom(Seed);
}

bool SampleGameTest::CloseTips() {
    bool closed = false;
    for (const auto& screen : PlayDriver::Screens()) {
        for (const auto& tip : PlayDriver::ControlsOf<Anims::CtutorialScrollAnim>(screen)) {
            play.ClickOn(tip);
            closed = true;
        }
    }
    if (closed) play.Seconds(0.6f);  // it fades
    return closed;
}

std::vector<std::wstring> SampleGameTest::ReadStoryDialog() {
    std::vector<std::wstring> lines;
    for (int click = 0; click < 10; ++click) {
        Core::THolder<CFitzScreen> dialog = PlayDriver::Top<CFitzScreen>();
        if (!dialog) break;
        for (const std::wstring& text : PlayDriver::Captions(dialog))
            if (!text.empty() && (lines.empty() || lines.back() != text)) lines.push_back(text);
        play.Click({512, 130});
        play.Seconds(0.5f);
    }
    play.Seconds(1);
    return lines;
}

void SampleGameTest::SkipIntroToNameDialog() {
    StartGame();
    // The intro's skip button shows while the mouse moves.
    ASSERT_TRUE(Reach<CIntroScreen>());
    play.MoveTo({500, 400});
    play.MoveTo({520, 410});
    ASSERT_TRUE(play.ClickCaption(Ui(L"BtnSkipIntro"))) << PlayDriver::Describe();
    ASSERT_TRUE(Reach<CNewPlayerScreen>()) << PlayDriver::Describe();
}

void SampleGameTest::StartNewPlayer() {
    ASSERT_NO_FATAL_FAILURE(SkipIntroToNameDialog());
    play.Type(PlayerName);
    ASSERT_TRUE(play.ClickCaption(Ui(L"BtnOk"))) << PlayDriver::Describe();
    play.Seconds(1);
    ReadStoryDialog();
    ASSERT_TRUE(Reach<CMainScreen>()) << PlayDriver::Describe();
}

std::wstring SampleGameTest::Ui(const wchar_t* key) { return Core::GetText(key, L"UI"); }
