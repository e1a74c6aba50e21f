// The player selection: the list, new names and renames through the name
// dialog, the taken-name message, deleting, OK and New.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "anims/hud/Buttons.h"
#include "core/text/Format.h"
#include "core/text/TextStore.h"
#include "screens/ChangePlayerScreen.h"
#include "support/TestSupport.h"
#include "tests/screens/ScreenTest.h"

namespace {

using Core::THolder;
using ScreensTest::Opener;

class ChangePlayerScreenTest : public ScreensTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Profiles are saved under the temp directory, in the "Vantorelle" folder that SaveFile
        // names.
        xdg.emplace("XDG_DATA_HOME", temp.Path().string());
        CProfileManager& profiles = CProfileManager::Instance();
        for (const auto& [name, when] : {std::pair{L"Ann", 1}, {L"Bob", 2}, {L"Cid", 3}}) {
            // Each player is created at its own clock value, 1 to 3, so Cid is the newest and the
            // list should show it first.
            profiles.SetClock([when] { return int64_t(when); });
            profiles.CreatePlayer(name, false);
        }
        profiles.SetClock([] { return int64_t(10); });
        profiles.SelectPlayer(L"Bob", false);
        // The save file is removed so that finding it later shows a save made through the screen.
        std::filesystem::remove(SaveFile());
        owner = Core::UI::CreateScreen<Opener>();
        // A child of the owner; its destroy event appends to owner->closed.
        dialog = Core::UI::CreateChildScreen<CChangePlayerScreen>(owner);
        dialog->GetDestroyEvent().Add(Core::MakeDelegate(owner.Get(), &Opener::OnScreenClosed));
    }
    void TearDown() override {
        // The dialog holder is released before the base TearDown, and the environment scope only
        // after it.
        dialog = nullptr;
        ScreenTest::TearDown();
        xdg.reset();
    }
    std::filesystem::path SaveFile() const { return temp.Path() / "Vantorelle" / CProfileManager::SaveFileName; }
    std::vector<std::wstring> Listed() {
        std::vector<std::wstring> names;
        THolder<Anims::CListBox> list = dialog->GetListBox();
        for (int i = 0; i < list->GetItemCount(); ++i) names.push_back(list->GetItemText(i));
        return names;
    }
    void Click(Core::CComponent& part) {
        const Core::Vector2 at = CentreOf(part);
        ClickAt(at.x, at.y);
    }
    // Types a name into the open name dialog and presses OK; it has popped in and out.
    THolder<CNewPlayerScreen> Answer(const std::wstring& name) {
        // The name dialog pops in for 0.7 seconds before its box is filled, and pops out after OK;
        // the returned holder lets callers compare it with later dialogs.
        RunSeconds(0.7f);
        THolder<CNewPlayerScreen> ask = OpenScreenOf<CNewPlayerScreen>();
        EXPECT_TRUE(ask);
        // The EXPECT above has already failed; returning null lets callers ASSERT on the result.
        if (!ask) return nullptr;
        ask->GetTextBox()->SetText(name);
        Click(*ask->GetOkButton());
        RunSeconds(0.7f);
        return ask;
    }
    // The taken-name message is up (the list waits disabled); its OK offers
    // the name dialog again, which is returned.
    THolder<CNewPlayerScreen> AcknowledgeTaken(const std::wstring& name) {
        THolder<CMessageScreen> taken = OpenScreenOf<CMessageScreen>();
        EXPECT_TRUE(taken);
        if (!taken) return nullptr;
        EXPECT_EQ(taken->GetTextLabel()->GetText(), Core::Format(Core::GetText(L"ProfileExists", L"UI"), name));
        // The list dialog stays disabled while the message is up.
        EXPECT_FALSE(dialog->IsEnabled());
        RunSeconds(0.7f);
        Click(*taken->GetOkButton());
        RunSeconds(0.7f);
        // OK on the message opens the name dialog again as a new screen.
        return OpenScreenOf<CNewPlayerScreen>();
    }
    bool Exists(const std::wstring& name) { return CProfileManager::Instance().PlayerExists(name); }

    TestSupport::TempDir temp;
    std::optional<TestSupport::EnvScope> xdg;
    THolder<Opener> owner;
    THolder<CChangePlayerScreen> dialog;
};

TEST_F(ChangePlayerScreenTest, TheListIsNewestFirstWithTheCurrentPlayerSelected) {
    // Clock values 1, 2 and 3 order the list as Cid, Bob, Ann, and Bob was selected in SetUp.
    EXPECT_EQ(Listed(), (std::vector<std::wstring>{L"Cid", L"Bob", L"Ann"}));
    EXPECT_EQ(dialog->GetListBox()->GetSelectedText(), L"Bob");
    EXPECT_TRUE(dialog->GetDeleteButton()->IsEnabled());
    // A child screen sits 10000 layers above its owner.
    EXPECT_EQ(dialog->GetLayer(), owner->GetLayer() + 10000);
    EXPECT_EQ(dialog->GetNewButton()->GetLabel()->GetText(), Core::GetText(L"BtnNew", L"UI"));
    EXPECT_EQ(dialog->GetRenameButton()->GetLabel()->GetText(), Core::GetText(L"BtnRename", L"UI"));

    // The unnamed player is never listed; one named player cannot be deleted.
    Core::UI::CScreenManager::Instance().CloseAll();
    CProfileManager::Instance().DeletePlayer(L"Ann");
    CProfileManager::Instance().DeletePlayer(L"Cid");
    // Indexing by an empty name adds the unnamed player, which the list leaves out, so only Bob is
    // listed and cannot be deleted.
    CProfileManager::Instance().GetPlayers()[L""];
    THolder<CChangePlayerScreen> single = Core::UI::CreateScreen<CChangePlayerScreen>();
    EXPECT_EQ(single->GetListBox()->GetItemCount(), 1);
    EXPECT_FALSE(single->GetDeleteButton()->IsEnabled());
}

TEST_F(ChangePlayerScreenTest, ATakenNewNameIsReportedAndAskedForAgainAFreeOneIsCreated) {
    // An empty name with rename false opens the name dialog for a new player.
    dialog->AskName(L"", false);
    // " Ann " clashes with Ann, so names are compared trimmed; the message shows "Ann", and the
    // dialog comes back with "Ann" in its box.
    THolder<CNewPlayerScreen> first = Answer(L" Ann ");
    ASSERT_TRUE(first);
    THolder<CNewPlayerScreen> again = AcknowledgeTaken(L"Ann");
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->GetTextBox()->GetText(), L"Ann");
    EXPECT_TRUE(again->GetRelaxedModeCheck()->IsVisible());

    // Case counts: "ann" is a new player, relaxed as chosen, listed first and selected.
    again->GetRelaxedModeCheck()->SetChecked(true);
    // " ann" trims to "ann", which differs from "Ann" in case, so it is created; the relaxed check
    // set on the dialog carries into the profile.
    Answer(L" ann");
    // After a success no name dialog is left open.
    EXPECT_FALSE(OpenScreenOf<CNewPlayerScreen>());
    ASSERT_TRUE(Exists(L"ann"));
    EXPECT_TRUE(CProfileManager::Instance().GetPlayers()[L"ann"].RelaxedMode);
    EXPECT_EQ(Listed(), (std::vector<std::wstring>{L"ann", L"Cid", L"Bob", L"Ann"}));
    EXPECT_EQ(dialog->GetListBox()->GetSelectedText(), L"ann");
    EXPECT_TRUE(dialog->IsEnabled());
}

TEST_F(ChangePlayerScreenTest, ARenameKeepsTheNameAsTypedAndATakenOneIsAskedForAgain) {
    // Cancel renames nothing.
    Click(*dialog->GetRenameButton());
    RunSeconds(0.7f);
    THolder<CNewPlayerScreen> ask = OpenScreenOf<CNewPlayerScreen>();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->GetTextBox()->GetText(), L"Bob");
    EXPECT_FALSE(ask->GetRelaxedModeCheck()->IsVisible());
    EXPECT_FALSE(ask->GetTimedModeLabel()->IsVisible());
    Click(*ask->GetCancelButton());
    // Cancel closes it, leaves Bob as he was and enables the list again.
    RunSeconds(0.7f);
    EXPECT_FALSE(OpenScreenOf<CNewPlayerScreen>());
    EXPECT_TRUE(Exists(L"Bob"));
    EXPECT_TRUE(dialog->IsEnabled());

    // A taken name is reported and offered again.
    Click(*dialog->GetRenameButton());
    // "Cid" is taken, so Bob is kept and the message comes up.
    Answer(L"Cid");
    EXPECT_TRUE(Exists(L"Bob"));
    THolder<CNewPlayerScreen> again = AcknowledgeTaken(L"Cid");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetTextBox()->GetText(), L"Cid");
    EXPECT_FALSE(again->GetRelaxedModeCheck()->IsVisible());

    // Unlike a new name, a rename keeps its spaces: " Ann2 " is stored as typed, takes Bob's place
    // in the list and becomes the current player.
    Answer(L" Ann2 ");
    EXPECT_TRUE(Exists(L" Ann2 "));
    EXPECT_FALSE(Exists(L"Bob"));
    EXPECT_EQ(Listed(), (std::vector<std::wstring>{L"Cid", L" Ann2 ", L"Ann"}));
    EXPECT_EQ(dialog->GetListBox()->GetSelectedText(), L" Ann2 ");
    EXPECT_EQ(CProfileManager::Instance().GetCurrentPlayer().Name, L" Ann2 ");
    EXPECT_TRUE(dialog->IsEnabled());
}

TEST_F(ChangePlayerScreenTest, ClosingAllScreensLeavesItsOpenDialogsUnanswered) {
    // A name dialog or a taken-name message that goes with all screens
    // neither creates nor renames a player, nor opens a dialog again.
    for (const bool rename : {false, true}) {
        SCOPED_TRACE(rename);
        for (const bool message : {false, true}) {
            SCOPED_TRACE(message);
            THolder<CChangePlayerScreen> list = Core::UI::CreateChildScreen<CChangePlayerScreen>(owner);
            list->AskName(L"", rename);
            if (message) {
                // "Ann" is taken, which brings up the message.
                Answer(L"Ann");
                ASSERT_TRUE(OpenScreenOf<CMessageScreen>());
            } else {
                RunSeconds(0.7f);
                // "Dan" is typed but never confirmed.
                OpenScreenOf<CNewPlayerScreen>()->GetTextBox()->SetText(L"Dan");
            }
            Core::UI::CScreenManager::Instance().CloseAll();
            // The transition queue is also emptied before the checks.
            CTransitionQueue::Instance().Clear();
            EXPECT_EQ(ScreenCount(), 0u);
            EXPECT_FALSE(Exists(L"Dan"));
            EXPECT_TRUE(Exists(L"Ann") && Exists(L"Bob") && Exists(L"Cid"));
            // CloseAll closed the owner too, so the next run gets a new one.
            owner = Core::UI::CreateScreen<Opener>();
        }
    }
}

TEST_F(ChangePlayerScreenTest, DeleteAsksAboveEverythingAndYesRemovesThePlayer) {
    // Layer count before any confirm, so the confirm's own extra layer can be seen.
    const std::size_t layers = Core::CDevice::Instance().GetLayers().size();
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        // The confirm has no owner screen and adds a device layer of its own; the list stays
        // disabled until it is answered.
        Click(*dialog->GetDeleteButton());
        THolder<CConfirmScreen> confirm = OpenScreenOf<CConfirmScreen>();
        ASSERT_TRUE(confirm);
        EXPECT_FALSE(confirm->GetOwnerScreen());
        EXPECT_EQ(Core::CDevice::Instance().GetLayers().size(), layers + 1);
        EXPECT_EQ(confirm->GetTextLabel()->GetText(), Core::GetText(L"DeleteProfileConfirm", L"UI"));
        EXPECT_EQ(confirm->GetTextLabel()->GetWrapWidth(), 377);
        EXPECT_FALSE(dialog->IsEnabled());
        // No keeps Bob and Yes deletes the selected player; either way the list is enabled again
        // at once.
        Click(yes ? *THolder<Core::CComponent>(confirm->GetYesButton()) : *THolder<Core::CComponent>(confirm->GetNoButton()));
        EXPECT_TRUE(dialog->IsEnabled());
        EXPECT_EQ(Exists(L"Bob"), !yes);
    }
    // With Bob gone, two players remain and delete stays enabled; deleting Cid leaves one player
    // and disables it.
    EXPECT_EQ(Listed(), (std::vector<std::wstring>{L"Cid", L"Ann"}));
    EXPECT_TRUE(dialog->GetDeleteButton()->IsEnabled());
    dialog->GetListBox()->SelectItem(L"Cid");
    Click(*dialog->GetDeleteButton());
    Click(*OpenScreenOf<CConfirmScreen>()->GetYesButton());
    EXPECT_EQ(Listed(), (std::vector<std::wstring>{L"Ann"}));
    EXPECT_FALSE(dialog->GetDeleteButton()->IsEnabled());
}

TEST_F(ChangePlayerScreenTest, OkSavesOnlyWhenAnotherPlayerIsChosen) {
    // Bob is already current, so OK on Bob must not write the save file, while choosing Cid
    // changes the player and writes it.
    for (const wchar_t* chosen : {L"Bob", L"Cid"}) {
        SCOPED_TRACE(std::string(chosen, chosen + 3));
        THolder<CChangePlayerScreen> list = Core::UI::CreateChildScreen<CChangePlayerScreen>(owner);
        // Emptied each run so that exactly one close is counted for each list dialog.
        owner->closed.clear();
        list->GetDestroyEvent().Add(Core::MakeDelegate(owner.Get(), &Opener::OnScreenClosed));
        list->GetListBox()->SelectItem(chosen);
        Click(*list->GetOkButton());
        RunSeconds(0.7f);
        ASSERT_EQ(owner->closed.size(), 1u);
        EXPECT_EQ(CProfileManager::Instance().GetCurrentPlayer().Name, chosen);
        EXPECT_EQ(std::filesystem::exists(SaveFile()), chosen == std::wstring(L"Cid"));
    }
}

TEST_F(ChangePlayerScreenTest, NewChoosesTheUnnamedPlayerAndClosesAtOnce) {
    // Adds the unnamed player; New selects it and closes the list at once, with no pop-out wait.
    CProfileManager::Instance().GetPlayers()[L""];
    Click(*dialog->GetNewButton());
    ASSERT_EQ(owner->closed.size(), 1u);
    EXPECT_EQ(CProfileManager::Instance().GetCurrentPlayer().Name, L"");
    EXPECT_EQ(ScreenCount(), 1u);
}

TEST_F(ChangePlayerScreenTest, TheProfileFollowsTheEnginesFullScreen) {
    // The profile claims full screen while the engine is not; after one frame the profile follows
    // the engine, and the change is not saved.
    CProfileManager::Instance().GetCurrentPlayer().FullScreen = true;
    Frame();
    EXPECT_FALSE(CProfileManager::Instance().GetCurrentPlayer().FullScreen);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

}  // namespace
