#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <optional>

#include "GameDataSamples.h"
#include "ProfileTestSupport.h"
#include "core/text/TextConvert.h"
#include "game/save/SaveFileStreams.h"
#include "game/save/SaveStepProbe.h"
#include "platform/DebugSink.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SaveFileTest : public ProfileTest {
protected:
    Bytes ReadSetting() { return ReadFile(SettingFile().string()); }
    void WriteSetting(const Bytes& bytes) { WriteFile(SettingFile().string(), bytes); }
    static Bytes ReadFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
    void WriteFile(const std::string& path, const Bytes& bytes) {
        std::filesystem::create_directories(SaveFolder());
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A "Setting" file of the given header over the saved data.
    static Bytes SettingBytes(int32_t version, int32_t rebuild, const CSaveData& data) {
        auto out = CByteOutputStream::Create();
        out->WriteInt32(version);
        out->WriteInt32(rebuild);
        data.Write(OutStream(out));
        return out->Bytes();
    }
    // What one save gave: its result and how many of its messages said what.
    struct SaveOutcome {
        bool saved = true;
        int failureMessages = 0;
        int settingMentions = 0;
    };
    SaveOutcome SaveHere() {
        Platform::DebugCapture capture;
        SaveOutcome outcome;
        outcome.saved = store().Save();
        outcome.failureMessages = capture.Count("could not be saved");
        outcome.settingMentions = capture.Count("Setting");
        return outcome;
    }
    // Saves in a child that first becomes the user and group 65534
    // ("nobody"), for the superuser writes into any folder. The child's exit
    // status carries the outcome. Nothing when the user cannot be taken on
    // (the reason is left in skipped) or the child went wrong (a failure).
    std::optional<SaveOutcome> SaveAsNobody(std::string& skipped) {
        constexpr int kOutcome = 64, kCannotDrop = 3, kFolderNotReadOnly = 4;
        const std::string folder = SaveFolder().string(), setting = SettingFile().string();
        const pid_t child = ::fork();
        if (child < 0) {
            ADD_FAILURE() << "fork: " << std::strerror(errno);
            return std::nullopt;
        }
        if (child == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(kCannotDrop);
            // Fail for the read-only folder alone, not for a path out of reach.
            if (::access(folder.c_str(), X_OK) != 0 || ::access(folder.c_str(), W_OK) == 0 ||
                ::access(setting.c_str(), R_OK) != 0)
                ::_exit(kFolderNotReadOnly);
            const SaveOutcome outcome = SaveHere();
            ::_exit(kOutcome | (outcome.saved ? 1 : 0) | std::min(outcome.failureMessages, 3) << 1 |
                    std::min(outcome.settingMentions, 3) << 3);
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (code == kCannotDrop) {
            skipped = "run as the superuser and cannot become user 65534, so a read-only folder cannot be tried";
            return std::nullopt;
        }
        if (code == kFolderNotReadOnly) {
            ADD_FAILURE() << "as user 65534 the save folder is out of reach or not read-only: "
                             "is the temporary folder's path open to others?";
            return std::nullopt;
        }
        if (code < kOutcome || code >= 2 * kOutcome) {
            ADD_FAILURE() << "the saving child ended with status " << status;
            return std::nullopt;
        }
        return SaveOutcome{(code & 1) != 0, (code >> 1) & 3, (code >> 3) & 3};
    }
    static CSaveData TwoPlayers() {
        CSaveData data;
        data.NamedValues = {{"volume", 0.25f}, {"", -3.0f}};
        data.IntValues = {7, -8};
        data.ReservedInt = 99;
        data.Players[L"J\u00fcrgen"] = Samples::Player(L"J\u00fcrgen");
        data.Players[L"Ann"] = Samples::Player(L"Ann");
        data.Players[L"Ann"].Money = 321.5f;
        data.CurrentPlayerName = L"Ann";
        return data;
    }
};

TEST_F(SaveFileTest, SaveThenLoadReproducesEveryPlayerTheCurrentNameAndTheCarriedMembers) {
    saved() = TwoPlayers();
    engine.SetState(Platform::BoolState::Windowed, true);
    saved().Players[L"Ann"].FullScreen = true;
    ASSERT_TRUE(store().Save());
    EXPECT_FALSE(saved().Players[L"Ann"].FullScreen);  // follows the engine's mode

    const Bytes bytes = ReadSetting();
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{0x2D, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(std::filesystem::exists(SettingFile().string() + ".tmp"));

    const CSaveData expected = saved();
    saved() = CSaveData();
    Platform::DebugCapture capture;
    EXPECT_TRUE(store().Load());
    EXPECT_TRUE(saved() == expected);
    EXPECT_EQ(saved().CurrentPlayerName, L"Ann");
    EXPECT_EQ(capture.Count("save file"), 0);
    EXPECT_EQ(Core::CGameSound::Instance().GetGroupVolume(2), static_cast<int>(expected.Players.at(L"Ann").MusicVolume));
}

// Every way a file can fail to read whole: the file is moved aside under a
// name no later one takes, and the last good copy is what the game goes on from.
TEST_F(SaveFileTest, AFileThatCannotBeReadWholeIsKeptAsideAndTheLastGoodCopyIsTaken) {
    saved() = TwoPlayers();
    ASSERT_TRUE(store().Save());
    const CSaveData good = saved();  // as saved: the save notes the engine's window mode
    const Bytes goodBytes = ReadSetting();
    saved().Players[L"Ann"].Money = 5;
    ASSERT_TRUE(store().Save());  // the good state became the last good copy
    const Bytes newer = ReadSetting();
    EXPECT_EQ(ReadFile(SettingFile().string() + ".bak"), goodBytes);

    Bytes flipped = newer, randomBytes(newer.size()), impossibleCount = newer;
    for (int i = 0; i < 4; ++i) flipped[i] ^= 0xFF;
    for (uint8_t& byte : randomBytes) byte = static_cast<uint8_t>(Platform::Rand());
    impossibleCount[8] = impossibleCount[9] = impossibleCount[10] = 0xFF;  // a count no file can hold
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"format number flipped", flipped, "format -46"},
        {"cut in half", Bytes(newer.begin(), newer.begin() + newer.size() / 2), ""},  // either reason fits
        {"random bytes", randomBytes, "format"},
        {"a count past the end", impossibleCount, "past the end"},
        {"empty", Bytes(), "cut short"},
    };
    std::vector<std::string> asideNames;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSetting(c.bytes);
        saved() = CSaveData();
        Platform::DebugCapture capture;
        store().Load();

        const std::string aside = SettingFile().string() + ".damaged" +
                                  (asideNames.empty() ? "" : "." + std::to_string(asideNames.size()));
        EXPECT_EQ(ReadFile(aside), c.bytes);
        asideNames.push_back(aside);
        EXPECT_TRUE(saved() == good);
        // The good copy is the file again, so a run that ends before saving loses nothing.
        EXPECT_EQ(ReadSetting(), goodBytes);
        const std::string notice = store().TakeSaveNotice();
        EXPECT_NE(notice.find(SettingFile().string()), std::string::npos) << notice;
        EXPECT_NE(notice.find(aside), std::string::npos) << notice;
        EXPECT_NE(notice.find(c.reason), std::string::npos) << notice;
        EXPECT_EQ(store().TakeSaveNotice(), "");  // told once
        EXPECT_EQ(capture.Count(aside), 1);
    }
    for (const std::string& name : asideNames) EXPECT_TRUE(std::filesystem::exists(name)) << name;
}

// A wrong format number reads nothing: the saved data stays as the game data gave it.
TEST_F(SaveFileTest, WithoutAGoodCopyAWrongFormatStartsAnewAndTheDamagedFileIsStillKept) {
    const CSaveData fromGameData = TwoPlayers();
    const Bytes damaged = SettingBytes(46, 0, CSaveData());
    for (const char* copy : {"none", "damaged too"}) {
        SCOPED_TRACE(copy);
        std::filesystem::remove_all(SaveFolder());
        WriteSetting(damaged);
        if (std::string(copy) != "none") WriteFile(SettingFile().string() + ".bak", Bytes{0x2D, 0, 0});
        saved() = fromGameData;
        store().Load();
        EXPECT_TRUE(saved() == fromGameData);
        EXPECT_FALSE(std::filesystem::exists(SettingFile()));
        EXPECT_EQ(ReadFile(SettingFile().string() + ".damaged"), damaged);
        EXPECT_NE(store().TakeSaveNotice().find("starts anew"), std::string::npos);

        // The first save finds nothing to keep, so the damaged file stays the only witness.
        ASSERT_TRUE(store().Save());
        EXPECT_EQ(ReadFile(SettingFile().string() + ".damaged"), damaged);
    }
}

// Without a good copy, a file of the right format that ends early, or whose
// count runs past its end, gives what it holds up to there; past it every
// value reads as 0, false or empty. What it gave is the file again at once,
// so a run killed before its first save loses none of it.
TEST_F(SaveFileTest, WithoutAGoodCopyTheDamagedFileGivesThePlayersReadBeforeTheDamageAndIsWrittenBackAtOnce) {
    CPlayerProfile ann = Samples::Player(L"Ann"), bob = Samples::Player(L"Bob"), cut = Samples::Player(L"Cut");
    ann.Money = 12.5f;
    bob.Gems = 4;
    auto out = CByteOutputStream::Create();
    out->WriteInt32(45);
    out->WriteInt32(0);
    out->WriteInt32(1);
    out->WriteString("volume");
    out->WriteInt32(0);  // the named value's float: 0
    out->WriteInt32(0);  // no integers
    out->WriteInt32(3);
    ann.Write(OutStream(out));
    bob.Write(OutStream(out));
    const size_t beforeThird = out->Bytes().size();
    cut.Write(OutStream(out));
    out->WriteWString(L"Bob");
    out->WriteInt32(5);
    const Bytes whole = out->Bytes();
    Bytes countPastEnd = whole;
    countPastEnd[beforeThird + 3] = 0x7F;  // the third record's first count, far more than the file holds

    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"cut in the third record", Bytes(whole.begin(), whole.begin() + beforeThird + 40), ""},  // either reason fits
        {"a count past the end", countPastEnd, "past the end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(SaveFolder());
        WriteSetting(c.bytes);
        saved() = TwoPlayers();  // what the game data gave is replaced by what the file gave
        Platform::DebugCapture capture;
        store().Load();

        ASSERT_EQ(saved().NamedValues.size(), 1u);
        EXPECT_EQ(saved().NamedValues[0].Name, "volume");
        ASSERT_TRUE(saved().Players.count(L"Ann") && saved().Players.count(L"Bob"));
        EXPECT_TRUE(saved().Players.at(L"Ann") == ann);
        EXPECT_TRUE(saved().Players.at(L"Bob") == bob);
        EXPECT_FALSE(saved().Players.count(L"J\u00fcrgen"));
        EXPECT_EQ(saved().ReservedInt, 0);  // past the damage

        const std::string aside = SettingFile().string() + ".damaged";
        EXPECT_EQ(ReadFile(aside), c.bytes);
        const std::string notice = store().TakeSaveNotice();
        EXPECT_NE(notice.find(SettingFile().string()), std::string::npos) << notice;
        EXPECT_NE(notice.find(aside), std::string::npos) << notice;
        EXPECT_NE(notice.find(c.reason), std::string::npos) << notice;
        EXPECT_NE(notice.find("what could be read"), std::string::npos) << notice;
        // One line tells it, in the reporter's form.
        EXPECT_EQ(capture.Count(SettingFile().string()), 1) << capture.Joined();
        EXPECT_EQ(capture.Count("The file '" + SettingFile().string() + "' cannot be read: "), 1) << capture.Joined();

        // Before any save, the file on disk is whole and holds the players read.
        auto in = CSaveFileInputStream::Create();
        ASSERT_TRUE(in->OpenPath(SettingFile().string()));
        EXPECT_EQ(in->ReadInt32(), CProfileManager::SaveFileVersion);
        EXPECT_EQ(in->ReadInt32(), 0);
        CSaveData onDisk;
        onDisk.Read(InStream(in));
        EXPECT_FALSE(in->IsDamaged() || in->EndMet());
        ASSERT_TRUE(onDisk.Players.count(L"Ann") && onDisk.Players.count(L"Bob"));
        EXPECT_TRUE(onDisk.Players.at(L"Ann") == ann);
        EXPECT_TRUE(onDisk.Players.at(L"Bob") == bob);

        // A restart without a save between finds them, and nothing to tell.
        CProfileManager::ResetForTests();
        saved() = CSaveData();
        store().Load();
        ASSERT_TRUE(saved().Players.count(L"Ann") && saved().Players.count(L"Bob"));
        EXPECT_TRUE(saved().Players.at(L"Ann") == ann);
        EXPECT_TRUE(saved().Players.at(L"Bob") == bob);
        EXPECT_EQ(store().TakeSaveNotice(), "");
        EXPECT_EQ(ReadFile(aside), c.bytes);
        EXPECT_FALSE(std::filesystem::exists(aside + ".1"));
    }
}

// A save killed before its last rename leaves "Setting.bak" a second link of
// "Setting"; the next save must still leave no temporary behind.
TEST_F(SaveFileTest, ASaveOverALastGoodCopyLinkedToTheFileLeavesNoTemporary) {
    saved() = TwoPlayers();
    ASSERT_TRUE(store().Save());
    const Bytes first = ReadSetting();
    const std::string copy = SettingFile().string() + ".bak";
    std::filesystem::remove(copy);
    std::filesystem::create_hard_link(SettingFile(), copy);

    saved().Players[L"Ann"].Money = 5;
    ASSERT_TRUE(store().Save());
    EXPECT_FALSE(std::filesystem::exists(copy + ".tmp"));
    EXPECT_FALSE(std::filesystem::exists(SettingFile().string() + ".tmp"));
    EXPECT_EQ(ReadFile(copy), first);
    EXPECT_NE(ReadSetting(), first);
    EXPECT_FALSE(std::filesystem::equivalent(SettingFile(), copy));
}

TEST_F(SaveFileTest, LeftoverTemporariesGoAtLoadAndAMissingFileTellsNothing) {
    saved() = TwoPlayers();
    ASSERT_TRUE(store().Save());
    WriteFile(SettingFile().string() + ".tmp", Bytes{1, 2, 3});
    WriteFile(SettingFile().string() + ".bak.tmp", Bytes{1, 2, 3});
    store().Load();
    EXPECT_FALSE(std::filesystem::exists(SettingFile().string() + ".tmp"));
    EXPECT_FALSE(std::filesystem::exists(SettingFile().string() + ".bak.tmp"));
    EXPECT_EQ(store().TakeSaveNotice(), "");

    std::filesystem::remove(SettingFile());
    store().Load();
    EXPECT_EQ(store().TakeSaveNotice(), "");
    EXPECT_FALSE(std::filesystem::exists(SettingFile().string() + ".damaged"));
}

TEST_F(SaveFileTest, TheRebuildMarkStartsEveryPlayersMiniGameListsAndRoomsAfresh) {
    CGameData::Instance().Lists.MiniGameList = {{"MiniGame_Jigsaw", 0}, {"MiniGame_Pipes", 1}};
    store().LoadSceneProject();
    store().CreatePlayer(L"Ann", false);
    store().CreatePlayer(L"Bob", false);
    for (auto& entry : saved().Players) entry.second.LevelPlans = {{"a", "b"}, {"c"}};
    WriteSetting(SettingBytes(45, 1, saved()));

    store().Load();
    for (const wchar_t* name : {L"Ann", L"Bob"}) {
        const CPlayerProfile& player = saved().Players.at(name);
        EXPECT_EQ(player.MiniGameLevels.size(), 16u);
        EXPECT_EQ(player.OpenedRooms.size(), 3u);
        EXPECT_EQ(player.LevelPlans, (std::vector<std::vector<std::string>>{{}, {"c"}}));
    }
    // What Save writes never asks for a rebuild.
    store().Save();
    EXPECT_EQ(ReadSetting()[4], 0);
}

TEST_F(SaveFileTest, TwoRecordsOfOneNameLeaveTheLaterOne) {
    auto out = CByteOutputStream::Create();
    out->WriteInt32(45);
    out->WriteInt32(0);
    out->WriteInt32(0);
    out->WriteInt32(0);
    out->WriteInt32(2);
    CPlayerProfile first = Samples::Player(L"Ann"), second = Samples::Player(L"Ann");
    first.Money = 1;
    second.Money = 2;
    first.Write(OutStream(out));
    second.Write(OutStream(out));
    out->WriteWString(L"Ann");
    out->WriteInt32(0);
    WriteSetting(out->Bytes());
    store().Load();
    ASSERT_EQ(saved().Players.size(), 1u);
    EXPECT_EQ(saved().Players.at(L"Ann").Money, 2.0f);
}

TEST_F(SaveFileTest, AFailedSaveIsReportedAndKeepsThePreviousFile) {
    saved() = TwoPlayers();
    ASSERT_TRUE(store().Save());
    const Bytes before = ReadSetting();
    saved().Players[L"Ann"].Money = 5;

    const std::string folder = SaveFolder().string();
    const std::string temporary = SettingFile().string() + ".tmp";
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::function<void()> mendIt;
        bool unprivileged;  // saved as an ordinary user: the superuser writes into any folder
    };
    const std::vector<Case> cases = {
        {"read-only folder",
         [&] {
             namespace fs = std::filesystem;
             // An unprivileged user must still reach the folder and read the file.
             for (const fs::path& dir : {temp.Path(), temp.Path() / "data"})
                 fs::permissions(dir, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
             ::chmod(SettingFile().c_str(), 0644);
             ::chmod(folder.c_str(), 0555);
         },
         [&] { ::chmod(folder.c_str(), 0755); }, true},
        {"temporary name taken by a folder", [&] { std::filesystem::create_directory(temporary); },
         [&] { std::filesystem::remove(temporary); }, false},
    };
    std::string skipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.breakIt();
        const std::optional<SaveOutcome> outcome =
            c.unprivileged && ::access(folder.c_str(), W_OK) == 0 ? SaveAsNobody(skipped) : SaveHere();
        c.mendIt();
        if (!outcome) continue;
        EXPECT_FALSE(outcome->saved);
        EXPECT_EQ(outcome->failureMessages, 1);
        EXPECT_EQ(outcome->settingMentions, 1);
        EXPECT_EQ(ReadSetting(), before);
        EXPECT_FALSE(std::filesystem::exists(temporary));
    }
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

TEST_F(SaveFileTest, KillingTheProcessDuringSavesLeavesAFileThatLoadsAsOneWholeState) {
    store().LoadSceneProject();
    store().CreatePlayer(L"Ann", false);
    store().CreatePlayer(L"Bob", false);
    store().SelectPlayer(L"Ann", false);
    for (int i = 0; i < 200; ++i) saved().Players[L"Bob"].PlayedScenes.push_back("Library_1_" + std::to_string(i));
    saved().Players[L"Ann"].Money = saved().Players[L"Bob"].Money = -1;
    ASSERT_TRUE(store().Save());

    int newerStates = 0;
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves one state after another until it is killed.
            for (int state = round * 100000;; ++state) {
                CGameData::Instance().SaveData.Players[L"Ann"].Money = static_cast<float>(state);
                CGameData::Instance().SaveData.Players[L"Bob"].Money = static_cast<float>(state);
                CProfileManager::Instance().Save();
            }
        }
        if (round == 0) {
            // Once at least, let a save complete before the kill (a new file has a new inode).
            struct stat first {}, now {};
            ::stat(SettingFile().c_str(), &first);
            for (int waited = 0; waited < 10000; ++waited) {
                if (::stat(SettingFile().c_str(), &now) == 0 && now.st_ino != first.st_ino) break;
                ::usleep(1000);
            }
        }
        ::usleep(static_cast<useconds_t>(1000 + Platform::Rand() % 15000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        saved() = CSaveData();
        Platform::DebugCapture capture;
        store().Load();
        EXPECT_EQ(capture.Count("save file"), 0) << capture.Joined();
        ASSERT_EQ(saved().Players.size(), 2u);
        const float ann = saved().Players.at(L"Ann").Money;
        EXPECT_EQ(saved().Players.at(L"Bob").Money, ann);  // both from one save
        EXPECT_EQ(saved().Players.at(L"Bob").PlayedScenes.size(), 200u);
        EXPECT_EQ(saved().CurrentPlayerName, L"Ann");
        newerStates += ann >= 0;
    }
    EXPECT_GT(newerStates, 0);
}

TEST_F(SaveFileTest, ResetDeletesTheFileAndStartsWithTheDefaultPlayer) {
    saved() = TwoPlayers();
    ASSERT_TRUE(store().Save());
    ASSERT_TRUE(store().Save());
    store().ResetSaveData();
    EXPECT_FALSE(std::filesystem::exists(SettingFile()));
    EXPECT_FALSE(std::filesystem::exists(SettingFile().string() + ".bak"));
    ASSERT_EQ(saved().Players.size(), 1u);
    EXPECT_TRUE(saved().Players.count(L""));
    EXPECT_TRUE(saved().NamedValues.empty());
    store().ResetSaveData();  // no file: no error
    EXPECT_EQ(saved().Players.size(), 1u);
}

TEST_F(SaveFileTest, LoadFailsOnlyForAMissingSceneProjectAndStillGivesADefaultPlayer) {
    TestSupport::TempDir emptyContent;
    TestSupport::ContentRootScope scope(emptyContent.Path());
    Platform::DebugCapture capture;
    EXPECT_FALSE(store().Load());
    EXPECT_NE(store().GetContentError().find("QuorvantProject.xml"), std::string::npos);
    EXPECT_EQ(capture.Count("'Texts/itemsPrices.xml' cannot be read"), 1);
    ASSERT_EQ(saved().Players.size(), 1u);
    EXPECT_TRUE(saved().Players.at(L"").OpenedRooms.empty());
}

// ---- A kill at any step of a save or a recovery ----------------------------

// The save folder's files by name, as a kill would leave them.
using Folder = std::map<std::string, Bytes>;

class SaveFolderStatesTest : public SaveFileTest {
protected:
    Folder Snapshot() const {
        Folder folder;
        if (!std::filesystem::exists(SaveFolder())) return folder;
        for (const auto& entry : std::filesystem::directory_iterator(SaveFolder()))
            if (entry.is_regular_file()) folder[entry.path().filename().string()] = ReadFile(entry.path().string());
        return folder;
    }
    void Restore(const Folder& folder) {
        std::filesystem::remove_all(SaveFolder());
        std::filesystem::create_directories(SaveFolder());
        for (const auto& [name, bytes] : folder) WriteFile((SaveFolder() / name).string(), bytes);
    }
    static std::string Names(const Folder& folder) {
        std::string names;
        for (const auto& entry : folder) names += entry.first + " ";
        return names;
    }
    // Every state the operation leaves the folder in, one after each step
    // that changes it, after the state it starts from.
    std::vector<std::pair<std::string, Folder>> StatesDuring(const std::function<void()>& operation) {
        std::vector<std::pair<std::string, Folder>> states = {{"before", Snapshot()}};
        SetSaveStepProbe([&](const std::string& step) { states.emplace_back(step, Snapshot()); });
        operation();
        SetSaveStepProbe(nullptr);
        return states;
    }
    // What a new run finds: the players with their money, and the current one.
    std::string LoadAfresh() {
        CProfileManager::ResetForTests();
        saved() = CSaveData();
        store().Load();
        std::vector<std::wstring> names;
        for (const auto& entry : saved().Players) names.push_back(entry.first);
        std::sort(names.begin(), names.end());
        std::string found = "current=" + Core::WideToNarrow(saved().CurrentPlayerName) + ":";
        for (const std::wstring& name : names)
            found += " " + Core::WideToNarrow(name) + "=" + std::to_string(int(saved().Players.at(name).Money));
        return found;
    }
    static CSaveData Players(float money, const std::wstring& current = L"Bob") {
        CSaveData data;
        for (const wchar_t* name : {L"Ann", L"Bob", L"Cid"}) {
            data.Players[name] = Samples::Player(name);
            data.Players[name].Money = money;
        }
        data.CurrentPlayerName = current;
        return data;
    }
    // The save of Players(money), its records in the order Ann, Bob, Cid,
    // and where each record ends in it.
    static Bytes ThreePlayers(float money, std::vector<size_t>& recordEnds) {
        auto out = CByteOutputStream::Create();
        out->WriteInt32(CProfileManager::SaveFileVersion);
        out->WriteInt32(0);
        out->WriteInt32(0);
        out->WriteInt32(0);
        out->WriteInt32(3);
        const CSaveData data = Players(money);
        recordEnds.clear();
        for (const wchar_t* name : {L"Ann", L"Bob", L"Cid"}) {
            data.Players.at(name).Write(OutStream(out));
            recordEnds.push_back(out->Bytes().size());
        }
        out->WriteWString(data.CurrentPlayerName);
        out->WriteInt32(data.ReservedInt);
        return out->Bytes();
    }
    // Three players whose file is cut in the third record: Ann and Bob are
    // read whole, the current name is lost.
    static Bytes CutInTheThirdRecord(float money) {
        std::vector<size_t> ends;
        const Bytes whole = ThreePlayers(money, ends);
        return Bytes(whole.begin(), whole.begin() + ends[1] + 40);
    }
};

TEST_F(SaveFolderStatesTest, EveryStateAKillCanLeaveLoadsWhatTheLastSaveOrTheRecoveryPromised) {
    store().LoadSceneProject();
    const Bytes older = SettingBytes(45, 0, Players(1)), good = SettingBytes(45, 0, Players(7));
    const Bytes cut = CutInTheThirdRecord(3), garbage = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::string newGame = [&] {
        Restore({});
        return LoadAfresh();
    }();
    const std::string saveOf7 = "current=Bob: Ann=7 Bob=7 Cid=7", saveOf9 = "current=Bob: Ann=9 Bob=9 Cid=9";
    // The current name was past the cut; the third record, cut, is left out.
    const std::string readOf3 = "current=Ann: Ann=3 Bob=3";

    struct Case {
        const char* what;
        Folder folder;
        bool save;             // the operation: a save of everyone's money at 9, else a load
        std::string promised;  // what every state after the operation's last rename loads as
        // And every state before it (a save only): the last save, or the
        // new one once it is written whole.
        std::string promisedBefore;
    };
    const std::vector<Case> cases = {
        {"a save over a save and its copy", {{"Setting", good}, {"Setting.bak", older}}, true, saveOf9, saveOf7},
        {"a save over a save linked as its copy", {{"Setting", good}}, true, saveOf9, saveOf7},
        {"the first save", {}, true, saveOf9, newGame},
        {"a cut save, no copy", {{"Setting", cut}}, false, readOf3, ""},
        {"a cut save beside a good copy", {{"Setting", cut}, {"Setting.bak", good}}, false, saveOf7, ""},
        {"a cut save beside a damaged copy", {{"Setting", cut}, {"Setting.bak", garbage}}, false, readOf3, ""},
        {"a lone good copy", {{"Setting.bak", good}}, false, saveOf7, ""},
        {"a lone damaged copy", {{"Setting.bak", cut}}, false, readOf3, ""},
        // What an earlier version's write-back, which took the damaged file
        // away before writing, left when it was killed.
        {"the damaged file aside and its write-back whole",
         {{"Setting.damaged", cut}, {"Setting.tmp", SettingBytes(45, 0, Players(3, L"Ann"))}}, false,
         "current=Ann: Ann=3 Bob=3 Cid=3", ""},
        {"the damaged file aside and its write-back cut", {{"Setting.damaged", cut}, {"Setting.tmp", {}}}, false, readOf3,
         ""},
        {"the damaged file aside beside a good copy", {{"Setting.damaged", cut}, {"Setting.bak", good}}, false, saveOf7,
         ""},
        {"the damaged file aside beside a good copy, its write-back cut",
         {{"Setting.damaged", cut}, {"Setting.bak", good}, {"Setting.tmp", Bytes(good.begin(), good.begin() + 30)}},
         false, saveOf7, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restore(c.folder);
        if (c.what == std::string("a save over a save linked as its copy"))
            std::filesystem::create_hard_link(SettingFile(), SaveFolder() / "Setting.bak");
        const std::vector<std::pair<std::string, Folder>> states = StatesDuring([&] {
            if (!c.save) {
                LoadAfresh();
                return;
            }
            LoadAfresh();
            saved() = Players(9);
            ASSERT_TRUE(store().Save());
        });
        ASSERT_GE(states.size(), 2u);
        bool renamed = !c.save;
        for (const auto& [step, folder] : states) {
            SCOPED_TRACE("after: " + step + "; the folder: " + Names(folder));
            if (c.save && step == "rename " + SettingFile().string() + ".tmp to " + SettingFile().string())
                renamed = true;
            Restore(folder);
            const std::string found = LoadAfresh();
            if (renamed) EXPECT_EQ(found, c.promised);
            else EXPECT_TRUE(found == c.promisedBefore || found == c.promised) << found;
            // The load left the folder whole: the next one finds the same and has nothing to tell.
            EXPECT_EQ(LoadAfresh(), found);
            EXPECT_EQ(store().TakeSaveNotice(), "");
        }
        EXPECT_TRUE(renamed);
    }
}

// A save read without its current player's name, or naming a player it does
// not hold, goes on with the first named player it holds: nothing asks a new
// name and no player is added.
TEST_F(SaveFolderStatesTest, ASaveWithoutItsCurrentPlayerGoesOnWithTheFirstNamedOne) {
    store().LoadSceneProject();
    CSaveData nameNotHeld = Players(5, L"Zed");
    nameNotHeld.Players.erase(L"Ann");
    CSaveData onlyTheUnnamed;
    onlyTheUnnamed.Players[L""] = Samples::Player(L"");
    struct Case {
        const char* what;
        Bytes setting;
        std::string found;
    };
    const std::vector<Case> cases = {
        {"cut before the name", CutInTheThirdRecord(3), "current=Ann: Ann=3 Bob=3"},
        {"a name without its record", SettingBytes(45, 0, nameNotHeld), "current=Bob: Bob=5 Cid=5"},
        {"no named player", SettingBytes(45, 0, onlyTheUnnamed), "current=: =99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restore({{"Setting", c.setting}});
        EXPECT_EQ(LoadAfresh(), c.found);
    }
}

// A save cut anywhere gives the whole player records before the cut and
// none made of what the cut left: a record cut inside, or one that the
// count promised but the cut left no byte of, is left out whole. The file
// written back at once names the player the game goes on with, so a run
// that ends before its first save still finds that player current.
TEST_F(SaveFolderStatesTest, ACutSaveKeepsTheWholeRecordsBeforeTheCutAndItsWriteBackNamesTheCurrentPlayer) {
    store().LoadSceneProject();
    std::vector<size_t> ends;
    const Bytes whole = ThreePlayers(3, ends);
    const size_t nameAt = ends[2], lastNumberAt = whole.size() - 4;
    struct Case {
        const char* what;
        size_t cut;  // the bytes kept
        std::string found;
    };
    const std::vector<Case> cases = {
        // No whole record: a new game's player, whose name the game asks for.
        {"inside the first record", ends[0] / 2, "current=: =0"},
        {"at the end of the first record", ends[0], "current=Ann: Ann=3"},
        {"inside the second record", ends[0] + 40, "current=Ann: Ann=3"},
        {"one byte before the end of the second record", ends[1] - 1, "current=Ann: Ann=3"},
        {"at the end of the second record", ends[1], "current=Ann: Ann=3 Bob=3"},
        {"inside the third record", (ends[1] + ends[2]) / 2, "current=Ann: Ann=3 Bob=3"},
        {"at the end of the third record", ends[2], "current=Ann: Ann=3 Bob=3 Cid=3"},
        {"inside the current name", nameAt + 2, "current=Ann: Ann=3 Bob=3 Cid=3"},
        {"before the last number", lastNumberAt, "current=Bob: Ann=3 Bob=3 Cid=3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(c.cut) + " of " + std::to_string(whole.size()) +
                     " bytes");
        Restore({{"Setting", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.cut))}});
        EXPECT_EQ(LoadAfresh(), c.found);
        EXPECT_NE(store().TakeSaveNotice(), "");
        if (saved().Players.count(L"")) {
            // Only a new game's own, never a record read from the file.
            EXPECT_EQ(saved().Players.size(), 1u);
            EXPECT_EQ(saved().Players.at(L"").MusicVolume, 50);
        }

        // The file written back holds the same players and names the current one.
        auto in = CSaveFileInputStream::Create();
        ASSERT_TRUE(in->OpenPath(SettingFile().string()));
        in->ReadInt32();
        in->ReadInt32();
        CSaveData onDisk;
        onDisk.Read(InStream(in));
        EXPECT_FALSE(in->IsDamaged() || in->EndMet());
        EXPECT_FALSE(onDisk.Players.count(L""));
        for (const auto& [name, player] : onDisk.Players) {
            ASSERT_TRUE(saved().Players.count(name)) << Core::WideToNarrow(name);
            EXPECT_EQ(player.Money, 3.0f);
        }
        EXPECT_EQ(onDisk.Players.size(), saved().Players.size() - saved().Players.count(L""));
        EXPECT_EQ(onDisk.CurrentPlayerName, saved().CurrentPlayerName);

        // A restart before any save finds the same, and nothing to tell.
        EXPECT_EQ(LoadAfresh(), c.found);
        EXPECT_EQ(store().TakeSaveNotice(), "");
    }
}

}  // namespace
