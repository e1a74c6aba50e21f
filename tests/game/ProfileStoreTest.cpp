/*
 * Tests CProfileManager through the ProfileTest fixture's store(), covering player creation,
 * selection, renaming and deletion, new players' starting values, option setters, level results,
 * flags, the save folder and the scene project. Many tests delete the settings file before an
 * action and check afterwards whether it exists again, to tell whether that action saved. saved()
 * exposes the stored save data, including the current player name. Several tests depend on call
 * order: ApplyPlayerSettings adds the unnamed player, and the scene project loads only once unless
 * ResetForTests is called. Environment, working folder and content root are swapped by scope
 * objects, so each test leaves them as it found them.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "ProfileTestSupport.h"
#include "core/anim/Animation.h"
#include "game/save/FlagLists.h"
#include "platform/DebugSink.h"

namespace {

using Platform::BoolState;

class ProfileStoreTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // New players get their opened rooms from the stages, so the project must be loaded before
        // any player is created.
        ASSERT_TRUE(store().LoadSceneProject());
    }

    // Returned as a set because the tests compare membership, not order within the stage.
    std::set<std::string> FirstStage() {
        const auto& stage = store().GetStages().at(0);
        return {stage.begin(), stage.end()};
    }
};

CLevelResult Result(const std::string& key, int32_t kind, float money) {
    CLevelResult result;
    result.Key = key;
    result.Kind = kind;
    result.Money = money;
    return result;
}

// The steps share one store and run in order, so each step's outcome depends on the earlier ones.
// saves says whether the settings file must exist afterwards, and currentAfter is the expected
// current name, or null to skip that check.
TEST_F(ProfileStoreTest, PlayerOperationsSaveOnlyWhenAnotherPlayerBecomesCurrentAResultIsRecordedOrAFlagConsumed) {
    struct Step {
        const char* what;
        std::function<bool()> run;
        bool result;
        bool saves;
        const wchar_t* currentAfter;
    };
    CProfileManager& s = store();
    const std::vector<Step> steps = {
        {"create unnamed, select, no unnamed player yet",
         [&] {
             // Before ApplyPlayerSettings no unnamed player exists, and creating one is refused.
             const bool created = s.CreatePlayer(L"", true);
             EXPECT_FALSE(s.PlayerExists(L""));
             return created;
         },
         false, false, L""},
        {"apply settings: the unnamed default player", [&] { s.ApplyPlayerSettings(); return true; }, true, false,
         L""},
        {"create unnamed", [&] { return s.CreatePlayer(L"", false); }, false, false, L""},
        {"create unnamed, select, already current", [&] { return s.CreatePlayer(L"", true); }, false, false, L""},
        {"create Ann", [&] { return s.CreatePlayer(L"Ann", false); }, true, false, L""},
        {"create Bob", [&] { return s.CreatePlayer(L"Bob", false); }, true, false, L""},
        {"create taken", [&] { return s.CreatePlayer(L"Ann", false); }, false, false, L""},
        {"create taken, select", [&] { return s.CreatePlayer(L"Ann", true); }, false, true, L"Ann"},
        {"create taken, already current", [&] { return s.CreatePlayer(L"Ann", true); }, false, false, L"Ann"},
        {"select current", [&] { return s.SelectPlayer(L"Ann", false); }, false, false, L"Ann"},
        {"select missing", [&] { return s.SelectPlayer(L"Zed", false); }, false, false, L"Ann"},
        {"create unnamed, select", [&] { return s.CreatePlayer(L"", true); }, false, true, L""},
        {"select other", [&] { return s.SelectPlayer(L"Bob", false); }, true, true, L"Bob"},
        {"rename to itself", [&] { return s.RenamePlayer(L"Ann", L"Ann"); }, true, false, L"Bob"},
        {"rename missing to itself", [&] { return s.RenamePlayer(L"Nobody", L"Nobody"); }, true, false, L"Bob"},
        {"rename onto taken", [&] { return s.RenamePlayer(L"Ann", L"Bob"); }, false, false, L"Bob"},
        {"rename to empty", [&] { return s.RenamePlayer(L"Ann", L""); }, false, false, L"Bob"},
        {"rename other", [&] { return s.RenamePlayer(L"Ann", L"Amy"); }, true, false, L"Bob"},
        {"rename current", [&] { return s.RenamePlayer(L"Bob", L"Ben"); }, true, true, L"Ben"},
        {"test flag", [&] { return s.TestFlag(FlagList::StartMarkers, L"FirstPlay", false); }, true, false, L"Ben"},
        {"consume flag", [&] { return s.TestFlag(FlagList::StartMarkers, L"FirstPlay", true); }, true, true, L"Ben"},
        {"consume flag again", [&] { return s.TestFlag(FlagList::StartMarkers, L"FirstPlay", true); }, false, false, L"Ben"},
        {"flag of unknown kind", [&] { return s.TestFlag(9, L"X", true); }, false, false, L"Ben"},
        {"record result", [&] { s.AddLevelResult(Result("Library_1_1", 0, 10)); return true; }, true, true, L"Ben"},
        {"record in test mode",
         [&] {
             // A command line naming a level puts the store in test mode, in which the result is
             // not saved.
             s.GetCommandLine() = "Library_1_1";
             s.AddLevelResult(Result("Kitchen_1_1", 0, 10));
             // Cleared so that later steps, and the record step they depend on, run in normal
             // mode.
             s.GetCommandLine().clear();
             return true;
         },
         true, false, L"Ben"},
        {"create Cid", [&] { return s.CreatePlayer(L"Cid", false); }, true, false, L"Ben"},
        {"delete unnamed", [&] { return s.DeletePlayer(L""); }, false, false, L"Ben"},
        {"delete missing", [&] { return s.DeletePlayer(L"Zed"); }, false, false, L"Ben"},
        {"delete current",
         [&] {
             // With three named players the first other one in map order becomes current.
             std::vector<std::wstring> names;
             // The expected successor comes from the name list minus Ben, rather than being
             // written into the test.
             s.GetPlayerNames(names, false);
             names.erase(std::find(names.begin(), names.end(), L"Ben"));
             const bool deleted = s.DeletePlayer(L"Ben");
             return deleted && saved().CurrentPlayerName == names.front();
         },
         true, true, nullptr},
    };

    int saves = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Removing the file first means that any file present afterwards was written by this step.
        std::filesystem::remove(SettingFile());
        *s.GetSessionPlayTime() = 5;
        const std::wstring before = saved().CurrentPlayerName;
        EXPECT_EQ(step.run(), step.result);
        const bool savedNow = std::filesystem::exists(SettingFile());
        EXPECT_EQ(savedNow, step.saves);
        saves += savedNow;
        if (step.currentAfter) {
            EXPECT_EQ(saved().CurrentPlayerName, step.currentAfter);
        }
        // A new current player starts a new session.
        EXPECT_EQ(*s.GetSessionPlayTime(), saved().CurrentPlayerName != before ? 0.0f : 5.0f);
    }
    // Seven steps save: taking Ann, returning to the unnamed player, selecting Bob, renaming the
    // current player, consuming the flag, recording a result and deleting the current player.
    EXPECT_EQ(saves, 7);
    // Ann was renamed to Amy, and the record's own Name follows the new key.
    EXPECT_FALSE(s.PlayerExists(L"Ann"));
    EXPECT_TRUE(s.PlayerExists(L"Amy"));
    EXPECT_EQ(s.GetPlayers().at(L"Amy").Name, L"Amy");
    EXPECT_FALSE(s.PlayerExists(L"Ben"));
}

// Deleting a player who is not current changes no current name and so writes nothing. The last
// named player cannot be deleted.
TEST_F(ProfileStoreTest, DeletingTheOtherOfTwoKeepsTheCurrentPlayerWithoutSavingAndTheLastNamedPlayerStays) {
    store().CreatePlayer(L"Ann", false);
    store().CreatePlayer(L"Bob", false);
    store().SelectPlayer(L"Ann", false);
    std::filesystem::remove(SettingFile());
    EXPECT_TRUE(store().DeletePlayer(L"Bob"));
    EXPECT_EQ(saved().CurrentPlayerName, L"Ann");
    EXPECT_FALSE(std::filesystem::exists(SettingFile()));
    EXPECT_FALSE(store().DeletePlayer(L"Ann"));
    EXPECT_TRUE(store().PlayerExists(L"Ann"));
}

TEST_F(ProfileStoreTest, PlayerNamesLeaveOutTheUnnamedPlayerAndSortByCodeUnit) {
    // This adds the unnamed player, so the test shows that the list leaves it out.
    store().ApplyPlayerSettings();
    for (const wchar_t* name : {L"bea", L"Zoe", L"\u00c5sa", L"Al"}) store().CreatePlayer(name, false);
    std::vector<std::wstring> names = {L"kept"};
    store().GetPlayerNames(names, true);
    // Code-unit order puts capitals before lowercase and U+00C5 after all ASCII; the existing
    // "kept" is kept and sorted in with the new names.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Al", L"Zoe", L"bea", L"kept", L"\u00c5sa"}));
}

TEST_F(ProfileStoreTest, NewPlayerGetsTheStartingValues) {
    // Four records with two different names give 3 + 7 * 2 = 17 mini-game keys.
    CGameData::Instance().Lists.MiniGameList = {{"A", 0}, {"B", 1}, {"A", 2}};
    // Windowed mode makes a player who is not the first start out of full screen.
    engine.SetState(BoolState::Windowed, true);
    ASSERT_TRUE(store().CreatePlayer(L"Ann", false));
    const CPlayerProfile& player = store().GetPlayers().at(L"Ann");

    EXPECT_EQ(player.Name, L"Ann");
    EXPECT_EQ(player.CreatedTime, clock);
    EXPECT_EQ(player.SoundVolume, 60.0f);
    EXPECT_EQ(player.MusicVolume, 50.0f);
    EXPECT_EQ(player.AmbientVolume, 50.0f);
    EXPECT_FALSE(player.FullScreen);  // a later player starts in the engine's mode
    EXPECT_FALSE(player.WideScreen);
    EXPECT_TRUE(player.CustomCursor);
    EXPECT_TRUE(player.ShowTutorial);
    EXPECT_EQ(player.QuestGroup, 1);
    EXPECT_EQ(player.FlagLists.at(1), (std::vector<std::wstring>{L"IntroScreen", L"FirstPlay"}));
    std::vector<int16_t> upgrades(31, 0);
    // Of 31 upgrade slots the first three start at -1 and the rest at 0.
    upgrades[0] = upgrades[1] = upgrades[2] = -1;
    EXPECT_EQ(player.UpgradeStates.at(1), upgrades);
    EXPECT_EQ(player.TrophyCounters, std::vector<int32_t>(32, 0));
    EXPECT_EQ(std::set<std::string>(player.OpenedRooms.begin(), player.OpenedRooms.end()), FirstStage());
    // Three rooms, one for each scene of the first stage.
    EXPECT_EQ(player.OpenedRooms.size(), 3u);

    // N records with D different names give N + 7 * D keys: level 0 in list
    // order, then seven rounds over one shuffled order of the names.
    const auto& keys = player.MiniGameLevels;
    ASSERT_EQ(keys.size(), 17u);
    // Level 0 keys follow list order and keep the duplicate A.
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 3), (std::vector<std::string>{"A_0", "B_0", "A_0"}));
    // The shuffled order is taken from round 1, and each later round must repeat it.
    const std::string first = keys[3].substr(0, 1), second = keys[4].substr(0, 1);
    EXPECT_NE(first, second);
    for (int round = 1; round <= 7; ++round) {
        // Round r sits at indexes 1 + 2r and 2 + 2r, so round 7 fills 15 and 16, the last of the
        // 17 keys.
        EXPECT_EQ(keys[static_cast<size_t>(1 + 2 * round)], first + "_" + std::to_string(round));
        EXPECT_EQ(keys[static_cast<size_t>(2 + 2 * round)], second + "_" + std::to_string(round));
    }
    EXPECT_FALSE(std::filesystem::exists(SettingFile()));  // creating does not save
}

TEST_F(ProfileStoreTest, FirstPlayerStartsInFullScreenWhateverTheEngineMode) {
    engine.SetState(BoolState::Windowed, true);
    store().ApplyPlayerSettings();
    ASSERT_EQ(store().GetPlayers().size(), 1u);
    const CPlayerProfile& unnamed = store().GetPlayers().at(L"");
    EXPECT_TRUE(unnamed.FullScreen);
    EXPECT_FALSE(engine.GetState(BoolState::Windowed));  // applied
    // The sound system is initialised, then music (group 2) is set to 50, sound (group 1) to 60
    // and ambient (group 3) to 50.
    EXPECT_EQ(sound->Calls(), (std::vector<std::string>{"Init", "SetGroupVolume 2 50", "SetGroupVolume 1 60",
                                                        "SetGroupVolume 3 50"}));
}

// The current name points at no record; applying settings inserts one with constructed values, so
// all three groups get volume 0.
TEST_F(ProfileStoreTest, AMissingCurrentRecordIsInsertedAndItsZeroVolumesAreApplied) {
    store().CreatePlayer(L"Ann", false);
    saved().CurrentPlayerName = L"Ghost";
    store().ApplyPlayerSettings();
    ASSERT_TRUE(store().PlayerExists(L"Ghost"));
    EXPECT_EQ(store().GetCurrentPlayer().Name, L"Ghost");  // so a reload files it under its name
    EXPECT_EQ(store().GetCurrentPlayer().TrophyCounters.size(), 32u);
    for (int group = 1; group <= 3; ++group) EXPECT_EQ(Core::CGameSound::Instance().GetGroupVolume(group), 0);
}

TEST_F(ProfileStoreTest, OptionSettersReachTheEngineTheSoundSystemAndTheInputManager) {
    store().ApplyPlayerSettings();
    CPlayerProfile& player = store().GetCurrentPlayer();

    // Leaving full screen switches the engine to windowed.
    store().SetFullScreen(false);
    EXPECT_FALSE(player.FullScreen);
    EXPECT_TRUE(engine.GetState(BoolState::Windowed));
    store().SetWideScreen(true);
    EXPECT_TRUE(player.WideScreen);
    EXPECT_TRUE(engine.GetState(BoolState::WideScreen));

    // Without the native resolution both are forced on.
    engine.SetState(BoolState::NativeResolution, false);
    store().SetFullScreen(false);
    store().SetWideScreen(false);
    EXPECT_TRUE(player.FullScreen);
    EXPECT_FALSE(engine.GetState(BoolState::Windowed));
    EXPECT_TRUE(player.WideScreen);
    EXPECT_TRUE(engine.GetState(BoolState::WideScreen));

    Core::THolder<Core::CComponent> picture(new Core::CAnimation);
    // The hook supplies the cursor picture; comparing pointers shows that the input manager holds
    // that same component.
    store().GetHooks().MakeCursor = [&] { return picture; };
    store().SetCustomCursor(true);
    EXPECT_TRUE(player.CustomCursor);
    EXPECT_TRUE(engine.GetState(BoolState::HideCursor));
    EXPECT_EQ(Core::CInputManager::Instance().GetCursor().Get(), picture.Get());
    // Turning it off shows the system cursor again and leaves no custom cursor set.
    store().SetCustomCursor(false);
    EXPECT_FALSE(player.CustomCursor);
    EXPECT_FALSE(engine.GetState(BoolState::HideCursor));
    EXPECT_FALSE(Core::CInputManager::Instance().GetCursor().IsValid());

    struct VolumeCase {
        int32_t kind;
        float volume;
        float CPlayerProfile::*field;
        int group;
        int expected;
    };
    // The profile keeps the float, while the group volume drops the fraction: 33.9 becomes 33,
    // 71.5 becomes 71 and 0.5 becomes 0. Kinds 0, 1 and 2 map to groups 1, 2 and 3.
    for (const VolumeCase& c : {VolumeCase{0, 33.9f, &CPlayerProfile::SoundVolume, 1, 33},
                                VolumeCase{1, 71.5f, &CPlayerProfile::MusicVolume, 2, 71},
                                VolumeCase{2, 0.5f, &CPlayerProfile::AmbientVolume, 3, 0}}) {
        store().SetVolume(c.kind, c.volume);
        EXPECT_EQ(player.*c.field, c.volume);
        EXPECT_EQ(Core::CGameSound::Instance().GetGroupVolume(c.group), c.expected);
    }
    sound->ClearCalls();
    // Kind 3 maps to no group and reaches no sound call.
    store().SetVolume(3, 10);
    EXPECT_TRUE(sound->Calls().empty());
    EXPECT_FALSE(std::filesystem::exists(SettingFile()));  // options wait for the next save
}

TEST_F(ProfileStoreTest, LevelResultsReplaceByKeyAndEachCountsAndPays) {
    store().CreatePlayer(L"Ann", false);
    store().SelectPlayer(L"Ann", false);
    // Each call counts as played and pays, even when its key replaces an earlier result: 12.5 +
    // 7.5 + 0 gives 20.
    store().AddLevelResult(Result("Library_1_1", 0, 12.5f));
    store().AddLevelResult(Result("Library_1_1", 1, 7.5f));
    store().AddLevelResult(Result("Puzzle_3", 2, 0));
    const CPlayerProfile& player = store().GetCurrentPlayer();
    EXPECT_EQ(player.LevelResults.size(), 2u);
    EXPECT_EQ(player.LevelResults.at("Library_1_1").Kind, 1);
    EXPECT_EQ(player.LevelsPlayed, 3);
    EXPECT_EQ(player.RegularLevelsCompleted, 1);
    EXPECT_EQ(player.Money, 20.0f);
    EXPECT_EQ(trophies, (std::vector<std::string>{"progress 25 12.500000", "progress 25 7.500000",
                                                  "progress 25 0.000000"}));

    // A command line equal to the level name means test mode, in which nothing is counted, paid or
    // reported as trophy progress.
    store().GetCommandLine() = "Kitchen_1_1";
    store().AddLevelResult(Result("Kitchen_1_1", 0, 100));
    EXPECT_EQ(player.LevelsPlayed, 3);
    EXPECT_EQ(player.Money, 20.0f);
    EXPECT_EQ(trophies.size(), 3u);
}

TEST_F(ProfileStoreTest, ConsumingAStartFlagWorksOnceAndAnUnknownKindLeavesAnEmptyList) {
    store().CreatePlayer(L"Ann", false);
    store().SelectPlayer(L"Ann", false);
    // List 1 starts with FirstPlay and IntroScreen, so the first consume succeeds and removes the
    // entry.
    EXPECT_TRUE(store().TestFlag(1, L"FirstPlay", true));
    EXPECT_FALSE(store().TestFlag(1, L"FirstPlay", true));
    // A test without consuming leaves the entry in place.
    EXPECT_TRUE(store().TestFlag(1, L"IntroScreen", false));
    // A query on kind 5 finds nothing, yet it leaves an empty list under that kind.
    EXPECT_FALSE(store().TestFlag(5, L"Dialog_before", false));
    EXPECT_TRUE(store().GetCurrentPlayer().FlagLists.at(5).empty());
}

// ---- Save folder --------------------------------------------------------------------

// Runs in a fresh working folder for the life of the object.
class WorkingFolderScope {
public:
    // The old folder is taken before switching so the destructor can restore it for later tests.
    explicit WorkingFolderScope(const std::filesystem::path& folder) : m_old(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolderScope() { std::filesystem::current_path(m_old); }

private:
    std::filesystem::path m_old;
};

TEST_F(ProfileTest, SaveFolderIsCreatedUnderTheUsersDataFolderAndFallsBackWhenSomethingIsInTheWay) {
    const std::filesystem::path home = temp.Path() / "home";
    std::filesystem::create_directories(home);
    // HOME points into the temporary folder, and with XDG_DATA_HOME unset the save folder falls
    // under HOME/.local/share.
    EnvScope homeScope("HOME", home.string());
    EnvScope noXdg("XDG_DATA_HOME", std::nullopt);
    // Relative fallbacks resolve against the working folder, so they land in the temporary folder
    // too.
    WorkingFolderScope cwd(temp.Path());

    const std::string expected = home.string() + "/.local/share/Vantorelle/";
    EXPECT_EQ(store().GetSaveFolder(), expected);
    EXPECT_TRUE(std::filesystem::is_directory(expected));
    EXPECT_EQ(store().GetSaveFolder(), expected);  // an existing folder is fine

    {
        // An absolute XDG_DATA_HOME replaces the HOME path.
        EnvScope xdg("XDG_DATA_HOME", (temp.Path() / "xdg").string());
        EXPECT_EQ(store().GetSaveFolder(), (temp.Path() / "xdg").string() + "/Vantorelle/");
        // A relative XDG_DATA_HOME is ignored and HOME is used again; both scopes restore the
        // variable in reverse order.
        EnvScope relative("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(store().GetSaveFolder(), expected);
    }

    // A file where a folder of the path should be: "./Save/", then the working folder.
    std::filesystem::remove_all(home / ".local");
    // A file at .local stops the folder from being created, so the relative ./Save/ is used.
    temp.Write("home/.local", "a file");
    EXPECT_EQ(store().GetSaveFolder(), "./Save/");
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "Save"));
    std::filesystem::remove(temp.Path() / "Save");
    temp.Write("Save", "a file");
    // When Save is also a file, no folder can be made and the result is empty.
    EXPECT_EQ(store().GetSaveFolder(), "");
}

TEST_F(ProfileTest, SaveFolderTreatsARelativeOrEmptyHomeAsNoHome) {
    EnvScope noXdg("XDG_DATA_HOME", std::nullopt);
    WorkingFolderScope cwd(temp.Path());
    for (const std::optional<std::string>& home : {std::optional<std::string>("relative/home"),
                                                  std::optional<std::string>(""), std::optional<std::string>()}) {
        // A relative, empty or unset HOME each falls back to ./Save/.
        EnvScope homeScope("HOME", home);
        EXPECT_EQ(store().GetSaveFolder(), "./Save/") << home.value_or("(unset)");
    }
    // No folder was created from the relative HOME value.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "relative"));
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / ".local"));
}

TEST_F(ProfileTest, CreateDirectoryPathMakesEveryMissingSegment) {
    const std::string deep = temp.Path().string() + "/a/b/c/";
    // Every missing segment of a/b/c is created.
    EXPECT_TRUE(store().CreateDirectoryPath(deep));
    EXPECT_TRUE(std::filesystem::is_directory(deep));
    temp.Write("a/file", "x");
    // A file in the middle of the path makes creation fail.
    EXPECT_FALSE(store().CreateDirectoryPath(temp.Path().string() + "/a/file/d/"));
}

// ---- Scene project ----------------------------------------------------------------------

TEST_F(ProfileTest, SceneProjectGivesStageSetsWithDuplicatesCollapsedAndLoadsOnce) {
    // Loads the project under the fixture's content root.
    ASSERT_TRUE(store().LoadSceneProject());
    auto stages = store().GetStages();
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[0], (CProfileManager::CStage{"Entryway_1_1", "Library_1_1", "Kitchen_1_1"}));
    EXPECT_EQ(stages[1], (CProfileManager::CStage{"Garden_1_1", "Attic_1_1"}));  // only the first "Scenes"

    // The last stage's names come first.
    const auto all = store().GetAllStageScenes();
    ASSERT_EQ(all.size(), 5u);
    // Compared as a set because only the position of the last stage's names is fixed, not their
    // order.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.begin() + 2), (std::set<std::string>{"Garden_1_1", "Attic_1_1"}));

    // The new content root has no project, yet loading still succeeds with the same stages,
    // because the first load is kept.
    TestSupport::ContentRootScope elsewhere(temp.Path());
    EXPECT_TRUE(store().LoadSceneProject());
    EXPECT_EQ(store().GetStages(), stages);
}

TEST_F(ProfileTest, ABadSceneProjectIsAContentErrorNamingTheFileAndNewPlayersGetNoRooms) {
    struct Case {
        const char* what;
        const char* content;  // null: no file
        const char* mentions;
    };
    for (const Case& c : {Case{"missing", nullptr, "QuorvantProject.xml"},
                          Case{"not XML", "<RootDocument><Stages>", "QuorvantProject.xml"},
                          Case{"no Stages", "<RootDocument/>", "Stages"},
                          Case{"stage without Scenes", "<RootDocument><Stages><S/></Stages></RootDocument>", "Scenes"},
                          Case{"scene without text",
                               "<RootDocument><Stages><S><Scenes><A>x</A><B/></Scenes></S></Stages></RootDocument>",
                               "no name"}}) {
        SCOPED_TRACE(c.what);
        // Each case gets its own content root, holding the given file or none.
        TestSupport::TempDir root;
        if (c.content) root.Write("Scenes/QuorvantProject.xml", c.content);
        TestSupport::ContentRootScope scope(root.Path());
        // Needed because the project loads only once; without this, the earlier load would mask
        // each case.
        CProfileManager::ResetForTests();
        Platform::DebugCapture capture;
        EXPECT_FALSE(store().LoadSceneProject());
        EXPECT_TRUE(store().GetStages().empty());
        EXPECT_NE(store().GetContentError().find("QuorvantProject.xml"), std::string::npos);
        // The error names the file and the part of the content that is wrong.
        EXPECT_NE(store().GetContentError().find(c.mentions), std::string::npos) << store().GetContentError();
        // The start-up error shows it: nothing goes to the debug sink here.
        EXPECT_TRUE(capture.Messages().empty()) << capture.Joined();
    }

    // An empty stage list opens no rooms and indexes nothing.
    CGameData::Instance() = CGameData();
    // Creating a player still succeeds after a failed load.
    ASSERT_TRUE(store().CreatePlayer(L"Ann", false));
    EXPECT_TRUE(store().GetPlayers().at(L"Ann").OpenedRooms.empty());
}

}  // namespace
