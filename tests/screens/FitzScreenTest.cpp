// The story overlay over a screen that opened it: a line per click, the end
// with and without closing, and the welcome's name entry.

#include <filesystem>
#include <optional>
#include <string>

#include "anims/rooms/DialogScroll.h"
#include "core/fonts/Label.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "game/data/GameData.h"
#include "game/profile/ProfileManager.h"
#include "game/save/FlagLists.h"
#include "game/save/SaveFileStreams.h"
#include "game/trophies/Trophies.h"
#include "hub/dialogs/DialogsData.h"
#include "hub/dialogs/StoryDialogSelection.h"
#include "screens/FitzScreen.h"
#include "support/TestSupport.h"
#include "tests/screens/ScreenTest.h"

namespace {

using Core::THolder;
using ScreensTest::Opener;

class FitzScreenTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ResetDialogs();
        xdg.emplace("XDG_DATA_HOME", temp.Path().string());
        MakePlayer();
        owner = Core::UI::CreateScreen<Opener>();
    }
    void TearDown() override {
        overlay = nullptr;
        ScreenTest::TearDown();
        ResetDialogs();
        xdg.reset();
    }
    static void ResetDialogs() {
        CDialogsData::ResetForTests();
        ResetStoryDialogSelection();
        CTrophies::ResetForTests();
    }
    // Opens the overlay over the owner as its openers do.
    void Open(const wchar_t* key, bool closeOnEnd = true) {
        ASSERT_TRUE(SelectStoryDialog(key, true));
        owner->SetEnabled(false);
        overlay = Core::UI::CreateChildScreen<CFitzScreen>(owner);
        EXPECT_EQ(overlay->GetLayer(), CFitzScreen::InitialLayer);
        overlay->SetLayer(700);
        overlay->GetPlace()->SetLayer(700);
        overlay->SetCloseOnEnd(closeOnEnd);
        overlay->GetDestroyEvent().Add(Core::MakeDelegate(owner.Get(), &Opener::OnScreenClosed));
    }
    std::wstring Line() {
        THolder<Anims::CDialogScroll> scroll = overlay->GetViewer()->GetDialogScroll();
        return Core::HolderDynamicCast<Core::CLabel>(scroll->GetTextLabel())->GetText();
    }
    void ClickOverlay() { ClickAt(512, 700); }
    void Click(Core::CComponent& part) {
        const Core::Vector2 at = CentreOf(part);
        ClickAt(at.x, at.y);
    }
    static std::size_t CountOf(bool names) {
        std::size_t count = 0;
        for (const auto& screen : Core::UI::CScreenManager::Instance().GetScreens())
            if (names ? bool(Core::HolderDynamicCast<CNewPlayerScreen>(screen))
                      : bool(Core::HolderDynamicCast<CMessageScreen>(screen)))
                ++count;
        return count;
    }
    // The open name dialog gets the name and OK; it has popped out after.
    void Answer(const std::wstring& name, bool relaxed = false) {
        THolder<CNewPlayerScreen> ask = OpenScreenOf<CNewPlayerScreen>();
        ASSERT_TRUE(ask);
        ask->GetTextBox()->SetText(name);
        ask->GetRelaxedModeCheck()->SetChecked(relaxed);
        Click(*ask->GetOkButton());
        RunSeconds(0.7f);
    }

    // The players' save as it lies on disk.
    CSaveData ReadSaveFile() const {
        CSaveData data;
        auto in = CSaveFileInputStream::Create();
        EXPECT_TRUE(in->OpenPath(temp.Path().string() + "/Vantorelle/Setting"));
        EXPECT_EQ(in->ReadInt32(), CProfileManager::SaveFileVersion);
        in->ReadInt32();
        data.Read(InStream(in));
        EXPECT_FALSE(in->IsDamaged() || in->EndMet());
        return data;
    }

    TestSupport::TempDir temp;
    std::optional<TestSupport::EnvScope> xdg;
    THolder<Opener> owner;
    THolder<CFitzScreen> overlay;
};

TEST_F(FitzScreenTest, EachClickShowsTheNextLineAndTheEndFadesOutAndCloses) {
    Open(L"AfterHOlevel1");
    const std::wstring first = Line();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(overlay->GetAlpha(), 0);
    RunSeconds(0.4f);
    EXPECT_EQ(overlay->GetAlpha(), 1);

    // The viewer's own actions (a first meeting is counted a moment later)
    // hold the next line back.
    RunSeconds(0.6f);
    ClickOverlay();
    RunSeconds(1);
    EXPECT_NE(Line(), first);
    EXPECT_TRUE(owner->closed.empty());

    // The last click fades out; a click during the fade changes nothing.
    ClickOverlay();
    EXPECT_LT(overlay->GetAlpha(), 1);
    EXPECT_TRUE(owner->closed.empty());
    ClickOverlay();
    RunSeconds(0.4f);
    ASSERT_EQ(owner->closed.size(), 1u);
    EXPECT_FALSE(OpenScreenOf<CFitzScreen>());
}

TEST_F(FitzScreenTest, WithoutCloseOnEndTheEndOnlyTellsTheOpener) {
    Open(L"AfterHOlevel1", false);
    RunSeconds(1);
    ClickOverlay();
    RunSeconds(1);
    ClickOverlay();
    ASSERT_EQ(owner->closed.size(), 1u);
    EXPECT_TRUE(OpenScreenOf<CFitzScreen>());
    EXPECT_EQ(overlay->GetAlpha(), 1);
}

TEST_F(FitzScreenTest, TheWelcomeAsksTheNameAfterThreeSecondsAndRefusesATakenOne) {
    StartNewGame();
    Open(CFitzScreen::WelcomeKey);
    const std::wstring first = Line();
    RunSeconds(2.9f);
    EXPECT_FALSE(OpenScreenOf<CNewPlayerScreen>());
    RunSeconds(0.2f);
    THolder<CNewPlayerScreen> ask = OpenScreenOf<CNewPlayerScreen>();
    ASSERT_TRUE(ask);
    EXPECT_FALSE(ask->GetOwnerScreen());
    EXPECT_FALSE(ask->GetCancelButton()->IsVisible());
    EXPECT_FALSE(overlay->IsEnabled());
    RunSeconds(0.7f);

    // " Ann " is Ann, who exists: the message, then the name dialog again.
    Answer(L" Ann ");
    THolder<CMessageScreen> taken = OpenScreenOf<CMessageScreen>();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->GetTextLabel()->GetText(),
              Core::Format(Core::GetText(L"ProfileExists", L"UI"), std::wstring(L"Ann")));
    EXPECT_FALSE(CProfileManager::Instance().PlayerExists(L" Ann "));
    RunSeconds(0.7f);
    Click(*taken->GetOkButton());
    RunSeconds(1.4f);
    THolder<CNewPlayerScreen> again = OpenScreenOf<CNewPlayerScreen>();
    ASSERT_TRUE(again);
    EXPECT_NE(again, ask);
    EXPECT_FALSE(again->GetCancelButton()->IsVisible());
    EXPECT_EQ(Line(), first);
    EXPECT_FALSE(overlay->IsEnabled());

    // " Zed " is new: made current, relaxed as chosen, the welcome marked
    // seen, and all of it saved at once.
    Answer(L" Zed ", true);
    EXPECT_EQ(CountOf(true), 0u);
    CPlayerProfile& zed = CProfileManager::Instance().GetCurrentPlayer();
    EXPECT_EQ(zed.Name, L"Zed");
    EXPECT_TRUE(zed.RelaxedMode);
    EXPECT_TRUE(WasStoryDialogSeen(CFitzScreen::WelcomeKey, true));
    const CSaveData saved = ReadSaveFile();
    EXPECT_EQ(saved.CurrentPlayerName, L"Zed");
    ASSERT_TRUE(saved.Players.count(L"Zed"));
    EXPECT_TRUE(saved.Players.at(L"Zed") == zed);
    EXPECT_TRUE(overlay->IsEnabled());
    RunSeconds(1);
    EXPECT_NE(Line(), first);
    EXPECT_TRUE(owner->closed.empty());
}

// The welcome's first meeting pays its trophy to the player the welcome
// names, once; the unnamed record that stands in until then gets nothing.
TEST_F(FitzScreenTest, TheWelcomesMeetingsAndTheirTrophyGoToTheNamedPlayer) {
    CGameData::Instance().TrophyLevels = {{1, static_cast<int32_t>(Trophy::CharacterMet), 10, false}};
    StartNewGame();
    CProfileManager& profiles = CProfileManager::Instance();
    const float unnamedMoney = profiles.GetCurrentPlayer().Money;
    Open(CFitzScreen::WelcomeKey);
    RunSeconds(3.1f);
    ASSERT_TRUE(OpenScreenOf<CNewPlayerScreen>());
    // Before the name: nothing counted, nothing paid, nobody met.
    EXPECT_EQ(*profiles.GetCurrentPlayer().TrophyCounter(Trophy::CharacterMet), 0);
    EXPECT_EQ(profiles.GetCurrentPlayer().Money, unnamedMoney);
    EXPECT_TRUE(profiles.GetCurrentPlayer().FlagLists[FlagList::MetCharacters].empty());
    RunSeconds(0.7f);

    Answer(L"Zed");
    CPlayerProfile& zed = profiles.GetCurrentPlayer();
    ASSERT_EQ(zed.Name, L"Zed");
    EXPECT_EQ(*zed.TrophyCounter(Trophy::CharacterMet), 1);
    EXPECT_FALSE(zed.FlagLists[FlagList::MetCharacters].empty());
    const float zedMoney = zed.Money;
    EXPECT_EQ(zedMoney, 10.0f);  // the trophy's reward
    const CPlayerProfile& unnamed = profiles.GetPlayers().at(L"");
    EXPECT_EQ(unnamed.Money, unnamedMoney);
    EXPECT_FALSE(unnamed.FlagLists.count(FlagList::MetCharacters) &&
                 !unnamed.FlagLists.at(FlagList::MetCharacters).empty());
    // Saved with the name at once.
    EXPECT_EQ(*ReadSaveFile().Players.at(L"Zed").TrophyCounter(Trophy::CharacterMet), 1);

    // The rest of the welcome, with the same speakers, counts nothing more.
    for (int click = 0; click < 30 && owner->closed.empty(); ++click) {
        ClickOverlay();
        RunSeconds(0.6f);
    }
    EXPECT_FALSE(owner->closed.empty());
    EXPECT_EQ(*zed.TrophyCounter(Trophy::CharacterMet), 1);
    EXPECT_EQ(zed.Money, zedMoney);
}

TEST_F(FitzScreenTest, OnceFadedInAClickDuringTheWelcomesFirstSecondsAsksTheNameOnce) {
    StartNewGame();
    Open(CFitzScreen::WelcomeKey);
    // Half drawn, it takes no clicks: none can pass over the line unread.
    RunSeconds(0.1f);
    EXPECT_FALSE(overlay->IsEnabled());
    ClickOverlay();
    EXPECT_EQ(CountOf(true), 0u);
    RunSeconds(0.3f);
    EXPECT_EQ(overlay->GetAlpha(), 1);
    EXPECT_TRUE(overlay->IsEnabled());
    ClickOverlay();
    EXPECT_EQ(CountOf(true), 1u);
    RunSeconds(4);
    EXPECT_EQ(CountOf(true), 1u);
    // Clicks while the name is asked do not move the conversation on.
    const std::wstring first = Line();
    overlay->OnClick(Core::Vector2(512, 700), 1);
    RunSeconds(1);
    EXPECT_EQ(Line(), first);
}

TEST_F(FitzScreenTest, ClosingAllScreensLeavesTheNameUnasked) {
    StartNewGame();
    Open(CFitzScreen::WelcomeKey);
    RunSeconds(0.4f);
    ClickOverlay();
    RunSeconds(0.7f);
    OpenScreenOf<CNewPlayerScreen>()->GetTextBox()->SetText(L"Dan");
    Core::UI::CScreenManager::Instance().CloseAll();
    CTransitionQueue::Instance().Clear();
    EXPECT_EQ(ScreenCount(), 0u);
    EXPECT_FALSE(CProfileManager::Instance().PlayerExists(L"Dan"));
    EXPECT_EQ(CProfileManager::Instance().GetCurrentPlayer().Name, L"");
}

// A player who has a name already (a first start cut short before the
// welcome was saved as seen) is not asked for one: the welcome is that
// player's, and no second player takes the progress from here on.
TEST_F(FitzScreenTest, TheWelcomeOfAPlayerWithANameAsksNoNameAndIsMarkedSeen) {
    ASSERT_FALSE(WasStoryDialogSeen(CFitzScreen::WelcomeKey, true));
    const size_t players = CProfileManager::Instance().GetPlayers().size();
    Open(CFitzScreen::WelcomeKey);
    EXPECT_TRUE(WasStoryDialogSeen(CFitzScreen::WelcomeKey, true));
    const std::wstring first = Line();
    RunSeconds(4);
    EXPECT_EQ(CountOf(true), 0u);
    ClickOverlay();
    RunSeconds(1);
    EXPECT_EQ(CountOf(true), 0u);
    EXPECT_NE(Line(), first);
    EXPECT_EQ(CProfileManager::Instance().GetCurrentPlayer().Name, L"Ann");
    EXPECT_EQ(CProfileManager::Instance().GetPlayers().size(), players);
}

}  // namespace
