// The whole game in a child process on the sample content: ended by a stop signal, it still shuts down and saves; played
// (a level, a wallpaper set, a crash report written), it leaves its content
// tree exactly as it found it and writes only below the save and pictures
// folders; without a display it stops at once and says why.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/app/ShellTestSupport.h"
#include "app/shell/CrashDumpHandler.h"
#include "app/shell/GameEntry.h"
#include "app/shell/StopSignals.h"
#include "core/UI/CreateScreen.h"
#include "game/save/SaveFileStreams.h"
#include "platform/GlEngine.h"
#include "screens/WallpapersScreen.h"

namespace fs = std::filesystem;

namespace {

// Frames the headless loop ran after the hook (in the child).
int g_framesAfterHook = 0;

// An engine with a hook between two stretches of its loop.
template <class Engine>
class SteppedEngine : public Engine {
public:
    SteppedEngine(int framesBefore, std::function<void()> between)
        : m_framesBefore(framesBefore), m_between(std::move(between)) {}
    bool Start() override {
        // The loop may end in the first stretch: then the hook never runs.
        for (int i = 0; i < m_framesBefore; ++i)
            if (!Step()) return true;
        m_between();
        if constexpr (std::is_same_v<Engine, Platform::GlEngine>) {
            return Engine::Start();
        } else {
            g_framesAfterHook = this->RunFrames(100000);
            return true;
        }
    }

private:
    bool Step() {
        if constexpr (std::is_same_v<Engine, Platform::GlEngine>) return this->RunFrame();
        else return this->RunFrames(1) == 1;
    }

    int m_framesBefore;
    std::function<void()> m_between;
};

// Runs `child` in a forked process and returns its wait status; `parent`
// runs meanwhile with the child's id.
int RunInChild(const std::function<int()>& child, const std::function<void(pid_t)>& parent = {}) {
    const pid_t pid = fork();
    if (pid == 0) std::_Exit(child());
    if (parent) parent(pid);
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Every file and folder below the root with its size and change time.
std::map<std::string, std::string> Listing(const fs::path& root) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string facts = entry.is_directory() ? "folder" : std::to_string(entry.file_size());
        facts += " " + std::to_string(entry.last_write_time().time_since_epoch().count());
        entries[fs::relative(entry.path(), root).string()] = facts;
    }
    return entries;
}

class GameProcessTest : public ShellTest {
protected:
    TestSupport::TempDir home;
    TestSupport::EnvScope homeVariable{"HOME", home.Path().string()};
    TestSupport::EnvScope configVariable{"XDG_CONFIG_HOME", std::nullopt};

    fs::path SaveFolder() const { return SettingFile().parent_path(); }
    template <class Engine = Platform::HeadlessEngine>
    CGameRunOptions Options(int framesBefore, std::function<void()> between) {
        CGameRunOptions options;
        options.MakeEngine = [=] { return std::make_unique<SteppedEngine<Engine>>(framesBefore, between); };
        options.ShowError = [](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); };
        return options;
    }
};

TEST_F(GameProcessTest, AStopSignalEndsTheLoopAndTheNormalShutDownSaves) {
    root.emplace(TestSupport::ContentDir());
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        fs::remove_all(SaveFolder());
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const int status = RunInChild(
            [&] {
                close(ready[0]);
                CStopSignals stopSignals;
                // Held back until the child waits for it, so it cannot come early.
                sigset_t stop, previous;
                sigemptyset(&stop);
                sigaddset(&stop, signal);
                sigprocmask(SIG_BLOCK, &stop, &previous);
                const int code = RunGame({}, Options(30, [&] {
                    const char byte = 1;
                    if (write(ready[1], &byte, 1) != 1) std::_Exit(8);
                    while (!CStopSignals::StopRequested()) sigsuspend(&previous);
                }));
                // The loop ends at the first frame after the signal.
                return g_framesAfterHook == 1 ? code : 4;
            },
            [&](pid_t child) {
                close(ready[1]);
                char byte = 0;
                ASSERT_EQ(read(ready[0], &byte, 1), 1);
                kill(child, signal);
            });
        close(ready[0]);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);

        auto in = CSaveFileInputStream::Create();
        ASSERT_TRUE(in->OpenPath(SettingFile().string()));
        EXPECT_EQ(in->ReadInt32(), CProfileManager::SaveFileVersion);
        in->ReadInt32();
        CSaveData stored;
        stored.Read(InStream(in));
        EXPECT_FALSE(in->IsDamaged());
        EXPECT_EQ(stored.Players.count(stored.CurrentPlayerName), 1u);
    }
}

TEST_F(GameProcessTest, WithoutADisplayTheGameStopsWithOneLineSayingHowToRunWithoutOneUnlessTheOffscreenDriverIsAskedFor) {
    root.emplace(TestSupport::ContentDir());
    const fs::path errors = temp.Path() / "stderr.txt";
    // The real game's start, its error on standard error as a player sees it.
    const auto start = [&](const char* driver) {
        return RunInChild([&] {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            if (driver) setenv("SDL_VIDEODRIVER", driver, 1);
            else unsetenv("SDL_VIDEODRIVER");
            if (!std::freopen(errors.c_str(), "w", stderr)) return 9;
            return RunGame({"--frames", "5"});
        });
    };
    const auto lines = [&] {
        std::ifstream in(errors);
        std::vector<std::string> read;
        for (std::string line; std::getline(in, line);) read.push_back(line);
        return read;
    };

    int status = start(nullptr);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(lines(), std::vector<std::string>{std::string(Application::Title) + ": " +
                                                Platform::GlEngine::NoDisplayMessage});

    // A driver that needs a display it cannot find says how to run without one too.
    status = start("x11");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::vector<std::string> x11 = lines();
    ASSERT_EQ(x11.size(), 1u);
    const std::string prefix = std::string(Application::Title) + ": No usable display (";
    EXPECT_EQ(x11[0].rfind(prefix, 0), 0u) << x11[0];
    const std::string advice = Platform::GlEngine::DisplayAdvice;
    EXPECT_TRUE(x11[0].size() > advice.size() && x11[0].compare(x11[0].size() - advice.size(), advice.size(), advice) == 0)
        << x11[0];

    status = start("offscreen");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(lines().empty());
}

// A second signal (a desktop logging out after a terminal closed, a
// repeated kill) must not cut short the shut-down that saves.
TEST_F(GameProcessTest, ASecondStopSignalWaitsForTheShutDown) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const int status = RunInChild([signal] {
            CStopSignals stopSignals;
            std::raise(signal);
            if (!CStopSignals::StopRequested()) return 7;
            std::raise(signal);
            return CStopSignals::StopRequested() ? 0 : 8;
        });
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

TEST_F(GameProcessTest, APlayedRunLeavesTheContentTreeAsItWasAndWritesBelowTheUsersFolders) {
    fs::remove_all(content);
    fs::copy(TestSupport::ContentDir(), content, fs::copy_options::recursive);
    root.emplace(content);
    const auto before = Listing(content);
    // Change times are whole ticks of the file system's clock: a write in
    // the same tick as the copy must still show.
    const auto copied = fs::file_time_type::clock::now();
    while (fs::file_time_type::clock::now() == copied) {
    }

    const int status = RunInChild([&] {
        if (chdir(content.c_str()) != 0) return 9;
        CCrashDumpHandler crashDumps(L"", Store().GetSaveFolder());
        // The OpenGL engine, under the offscreen driver: it writes a real log.
        const int code = RunGame({"Entryway_1_1", "--frames", "80"}, Options<Platform::GlEngine>(40, [] {
                                     Player().OpenedRooms = {"Entryway_1_1"};
                                     Core::UI::CreateScreen<CWallpapersScreen>()->OnSet(nullptr, {}, 1);
                                 }));
        return code == 0 && CCrashDumpHandler::WriteDump("a report asked for by the test") ? 0 : 3;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    EXPECT_EQ(Listing(content), before);
    EXPECT_TRUE(fs::exists(SaveFolder() / "Game.log"));
    EXPECT_TRUE(fs::exists(SettingFile()));
    ASSERT_TRUE(fs::is_directory(SaveFolder() / "dump"));
    EXPECT_EQ(std::distance(fs::directory_iterator(SaveFolder() / "dump"), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::exists(home.Path() / "Pictures" / "VantorelleWallpaperEntryway.jpg"));
}

}  // namespace
