// The game's own cost per frame in a level: the real application started
// on the sample Entryway level ("Entryway_1_1" on the command line, as a
// tester starts one) in the build's sample content tree, through splash
// and loading, then measured frame by frame once the game screen has been
// up for 60 frames.
//
//   level_bench [--engine headless|gl] [--frames N] [--counted] [--items-times K]
//
// headless (the default): the engine of the tests without its record of
// the drawing calls (UnrecordedHeadlessEngine.h), so that its figures are
// the game's own code; one frame every 1/60 s of game time whatever the
// machine does. gl: the SDL2 + OpenGL engine (run it under the offscreen
// driver). Per measured frame it records the main thread's CPU time in the
// game's frame and render callbacks ("game code"; on the OpenGL engine the
// render callback's driver calls are in it) and from one frame's start to
// the next ("whole frame": on the OpenGL engine the presenting too), and
// how many measured frames took over 1 ms.
// --counted brackets exactly the measured frames' game code for callgrind
// (valgrind --tool=callgrind --collect-atstart=no). --items-times K plays
// the level with each of its items K times, each copy with its card
// (ManyItems.h), to see what an item costs a frame; the run names the items
// on the board (those the level's layout keeps), which are what a frame
// costs by, and those of the level's data.
//
// The game's save and runtime folders point into a temporary folder, so the
// player's own saves are never touched; its log goes to the content tree,
// as the start-up benchmark's does.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/GameEntry.h"
#include "core/UI/ScreenBase.h"
#include "core/UI/ScreenManager.h"
#include "ispy/GameScreen.h"
#include "ispy/ObjectKinds.h"
#include "platform/GlEngine.h"
#include "level/ManyItems.h"
#include "support/CountedFrames.h"
#include "support/ProbedEngine.h"
#include "support/UnrecordedHeadlessEngine.h"

namespace {

namespace fs = std::filesystem;

// Frames on the level before measuring: its fade-in and start are done.
constexpr int SettleFrames = 60;
// A start that never reaches the level ends the run.
constexpr int MaxFramesBeforeLevel = 20000;

double ThreadCpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

Core::THolder<ISpy::CGameScreen> ShownLevel() {
    for (const auto& screen : Core::UI::CScreenManager::Instance().GetScreens())
        if (auto level = Core::HolderDynamicCast<ISpy::CGameScreen>(screen)) return level;
    return {};
}

// The items of the level's scene: those its data names, and those the
// level's layout keeps on the board.
struct ItemCounts {
    std::size_t inData = 0, onBoard = 0;
};

ItemCounts CountItems(const ISpy::CGameScreen& level) {
    ItemCounts counts;
    const auto& board = level.GetBoard();
    if (!board || !board->GetScene()) return counts;
    counts.onBoard = board->GetScene()->CollectObjectsWith(ISpy::Kinds::Item).size();
    for (const Core::Xml::CElement& object : board->GetDataDocument().Root().FirstChild("Objects").Children())
        if (object.AttributeOr<std::string>("Name", "").rfind("i_", 0) == 0) ++counts.inData;
    return counts;
}

// What the probe learns; the engine's callbacks are plain functions, so it
// is reached through one global.
struct Probe {
    int wanted = 600;
    bool counted = false;
    Platform::HeadlessEngine* headless = nullptr;  // what it still records (a copied target) is emptied every frame
    int framesBeforeLevel = 0;
    int levelFrames = 0;  // frames begun with the level shown
    bool measuring = false;
    double gameStart = 0;
    long faultsAtStart = 0;
    double lastFrameStart = -1;
    std::vector<double> game;   // µs of game code per measured frame
    std::vector<double> whole;  // µs from a measured frame's start to the next one's
    std::vector<long> faults;   // the main thread's page faults in each measured frame's game code
    ItemCounts items;           // counted as measuring starts
    bool gaveUp = false;
};
Probe g_probe;

bool ProbeFrame() {
    Probe& p = g_probe;
    if (p.headless) p.headless->ClearCalls();
    const double start = ThreadCpuMicroseconds();
    if (p.measuring && p.lastFrameStart >= 0) p.whole.push_back(start - p.lastFrameStart);
    if (static_cast<int>(p.game.size()) >= p.wanted) return true;  // the loop ends before this frame
    if (const auto level = ShownLevel()) {
        if (++p.levelFrames == SettleFrames) p.items = CountItems(*level);
    } else if (p.levelFrames == 0 && ++p.framesBeforeLevel > MaxFramesBeforeLevel) {
        p.gaveUp = true;
        return true;
    }
    p.measuring = p.levelFrames > SettleFrames;
    p.lastFrameStart = p.measuring ? start : -1;
    p.faultsAtStart = MinorFaults();
    p.gameStart = ThreadCpuMicroseconds();
    if (p.measuring && p.counted) CALLGRIND_TOGGLE_COLLECT;
    const Platform::Callback frame = Bench::Probes().gameFrame;
    const bool end = frame && frame();
    if (end) {
        // The game ended by itself: this frame is not a level frame.
        if (p.measuring && p.counted) CALLGRIND_TOGGLE_COLLECT;
        p.measuring = false;
    }
    return end;
}

bool ProbeRender() {
    Probe& p = g_probe;
    const Platform::Callback render = Bench::Probes().gameRender;
    const bool result = render && render();
    if (p.measuring) {
        if (p.counted) CALLGRIND_TOGGLE_COLLECT;
        p.game.push_back(ThreadCpuMicroseconds() - p.gameStart);
        p.faults.push_back(MinorFaults() - p.faultsAtStart);
    }
    return result;
}

struct Figures {
    double mean = 0, median = 0, worst = 0;
    std::size_t worstAt = 0;
};

Figures Summarise(std::vector<double> values) {
    Figures f;
    if (values.empty()) return f;
    const auto worst = std::max_element(values.begin(), values.end());
    f.worst = *worst;
    f.worstAt = static_cast<std::size_t>(worst - values.begin());
    for (double v : values) f.mean += v;
    f.mean /= static_cast<double>(values.size());
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    f.median = values[values.size() / 2];
    return f;
}

void Print(const char* what, const std::vector<double>& values) {
    const Figures f = Summarise(values);
    const auto over = std::count_if(values.begin(), values.end(), [](double v) { return v > 1000; });
    std::printf("  %-28s mean %8.1f us   median %8.1f us   worst %8.1f us (measured frame %zu), %zd above 1 ms\n",
                what, f.mean, f.median, f.worst, f.worstAt + 1, static_cast<std::ptrdiff_t>(over));
}

}  // namespace

int main(int argc, char** argv) {
    std::string engineName = "headless";
    if (auto value = Bench::OptionValue(argc, argv, "--engine")) engineName = *value;
    if (auto value = Bench::OptionValue(argc, argv, "--frames")) g_probe.wanted = std::max(1, std::atoi(*value));
    int itemsTimes = 1;
    if (auto value = Bench::OptionValue(argc, argv, "--items-times")) itemsTimes = std::atoi(*value);
    if (itemsTimes < 1) {
        std::fprintf(stderr, "level_bench: --items-times is a whole number from 1 up\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--counted") == 0) g_probe.counted = true;
    if (engineName != "headless" && engineName != "gl") {
        std::fprintf(stderr, "level_bench: --engine is headless or gl, not '%s'\n", engineName.c_str());
        return 2;
    }
    if (!fs::is_directory(VT_CONTENT_DIR)) {
        std::printf("level: skipped: there is no sample content tree in %s.\n", VT_CONTENT_DIR);
        return 0;
    }
    char pattern[] = "/tmp/vantorelle-level-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::fprintf(stderr, "level_bench: no temporary folder could be made\n");
        return 1;
    }
    const fs::path scratch = pattern;
    setenv("XDG_DATA_HOME", scratch.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", scratch.c_str(), 1);
    fs::path content = VT_CONTENT_DIR;
    if (itemsTimes > 1) {
        content = scratch / "content";
        const std::string error = Bench::MakeManyItemsContent(VT_CONTENT_DIR, content, itemsTimes);
        if (!error.empty()) {
            std::fprintf(stderr, "level_bench: %s\n", error.c_str());
            std::error_code ignored;
            fs::remove_all(scratch, ignored);
            return 1;
        }
    }
    if (chdir(content.c_str()) != 0) {
        std::fprintf(stderr, "level_bench: cannot enter %s\n", content.c_str());
        return 1;
    }

    Bench::Probes().probeFrame = &ProbeFrame;
    Bench::Probes().probeRender = &ProbeRender;
    CGameRunOptions options;
    options.ShowError = [](const std::string& message) { std::fprintf(stderr, "level_bench: %s\n", message.c_str()); };
    if (engineName == "headless") {
        options.MakeEngine = [] {
            auto engine = std::make_unique<Bench::Probed<Bench::UnrecordedHeadlessEngine>>();
            g_probe.headless = engine.get();
            return std::unique_ptr<Platform::IEngine>(std::move(engine));
        };
    } else {
        options.MakeEngine = [] { return std::unique_ptr<Platform::IEngine>(new Bench::Probed<Platform::GlEngine>()); };
    }
    const int exitCode = RunGame({"Entryway_1_1"}, options);
    std::error_code ignored;
    fs::remove_all(scratch, ignored);

    if (g_probe.gaveUp || g_probe.game.empty()) {
        std::fprintf(stderr, "level_bench: the level was %s\n",
                     g_probe.levelFrames == 0 ? "never shown" : "left before any frame was measured");
        return 1;
    }
    std::printf("level on the %s engine, its items %d times: %zu frames measured after the first %d on the level "
                "(%d frames before it), exit code %d\n",
                engineName.c_str(), itemsTimes, g_probe.game.size(), SettleFrames, g_probe.framesBeforeLevel, exitCode);
    // What a frame draws and updates are the items on the board; the data
    // names more, which the layout leaves off.
    std::printf("  items on the board: %zu (of %zu in the level's data)\n", g_probe.items.onBoard,
                g_probe.items.inData);
    Print(engineName == "gl" ? "callbacks CPU (with driver):" : "game code CPU per frame:", g_probe.game);
    Print("whole frame CPU:", g_probe.whole);
    const Figures game = Summarise(g_probe.game);
    std::printf("  page faults in the game code of the worst frame: %ld\n", g_probe.faults[game.worstAt]);
    return exitCode;
}
