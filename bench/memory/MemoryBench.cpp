// Resident memory of the real game over a long run under the offscreen
// driver: in a level (the sample Entryway level, opened from the command
// line), on the mansion (a new game: splash, loading, the intro, then the
// mansion with its welcome), and over rounds of the mansion and the rooms
// map (MapRounds.h).
//
// The first two each run in a process of their own, this program started
// again with --measure: the game runs in it through RunGame on the OpenGL
// engine, whose frame callback the bench sees first (ProbedEngine.h). At
// each frame it notes the frame's number and the screen open then (the
// topmost whole screen the game holds: a dialog counts as the screen it
// stands on). A thread reads the process's resident set every 50 ms and
// stamps each sample with that frame and screen. So the figures follow the
// game, however fast or slow its frames come: the measured screen opened at
// the frame from which it has been the open screen; the run ends N frames
// later; the reference is the sample 300 frames after it opened, the growth
// from there to the last sample of the frames (the shut-down after them
// frees much), and each tenth of the run is the sample at a tenth of its
// frames, named by the screen open at it. The peak is the largest sample of
// the whole run. Not a test: nothing here passes or fails.
//
//   memory_bench [--frames N] [--rounds R] [--only level|mansion|map] [--stamps]
//     N frames on the measured screen (5,000); R mansion <-> map rounds (30);
//     --stamps: when each round's map low point was taken (MapRounds.h)
//   memory_bench --measure level|mansion --frames N
//     one run of the first two, in this process (the form the bench starts)

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MapRounds.h"
#include "ResidentSet.h"
#include "app/shell/GameEntry.h"
#include "core/UI/ScreenManager.h"
#include "hub/MainScreen.h"
#include "hub/MapScreen.h"
#include "ispy/GameScreen.h"
#include "platform/GlEngine.h"
#include "screens/IntroScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/SplashScreen.h"
#include "support/GameProcess.h"
#include "support/ProbedEngine.h"

namespace {

constexpr int kReferenceFrames = 300;
// A start that never reaches the measured screen ends the run: the way to
// the mansion (splash, loading, the whole intro) is some 5,000 frames.
constexpr int kMaxFramesBeforeScreen = 30000;
constexpr auto kSampleEvery = std::chrono::milliseconds(50);

// The whole screens the game shows, by what the run names them.
enum class Screen : int { None, Splash, Loading, Intro, MainMenu, Mansion, Map, Level, Other };

const char* NameOf(Screen screen) {
    switch (screen) {
        case Screen::None: return "nothing";
        case Screen::Splash: return "splash";
        case Screen::Loading: return "loading";
        case Screen::Intro: return "intro";
        case Screen::MainMenu: return "menu";
        case Screen::Mansion: return "mansion";
        case Screen::Map: return "map";
        case Screen::Level: return "level";
        case Screen::Other: return "other";
    }
    return "?";
}

template <class Kind>
bool Is(const Core::THolder<Core::UI::CScreenBase>& screen) {
    return bool(Core::HolderDynamicCast<Kind>(screen));
}

// The topmost whole screen open; dialogs over it are passed over.
Screen OpenScreenNow() {
    const auto& screens = Core::UI::CScreenManager::Instance().GetScreens();
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        if (Is<ISpy::CGameScreen>(*it)) return Screen::Level;
        if (Is<CMapScreen>(*it)) return Screen::Map;
        if (Is<CMainScreen>(*it)) return Screen::Mansion;
        if (Is<CMainMenuScreen>(*it)) return Screen::MainMenu;
        if (Is<CIntroScreen>(*it)) return Screen::Intro;
        if (Is<CLoadingScreen>(*it)) return Screen::Loading;
        if (Is<CSplashScreen>(*it)) return Screen::Splash;
    }
    return screens.empty() ? Screen::None : Screen::Other;
}

// What the frame callback learns and the sampling thread reads.
struct Run {
    Screen measured = Screen::Level;
    int wanted = 5000;
    std::atomic<int> frame{0};
    std::atomic<int> screen{static_cast<int>(Screen::None)};
    std::atomic<bool> framesOver{false};
    int openedAt = -1;  // the frame from which the measured screen has been open
    bool gaveUp = false;
};
Run g_run;

bool MeasuredFrame() {
    Run& run = g_run;
    const int frame = run.frame.load() + 1;
    const Screen screen = OpenScreenNow();
    run.screen.store(static_cast<int>(screen));
    run.frame.store(frame);
    if (screen != run.measured) {
        run.openedAt = -1;
    } else if (run.openedAt < 0) {
        run.openedAt = frame;
    }
    bool end = false;
    if (run.openedAt >= 0 && frame - run.openedAt >= run.wanted) {
        end = true;
    } else if (run.openedAt < 0 && frame > kMaxFramesBeforeScreen) {
        run.gaveUp = end = true;
    } else {
        const Platform::Callback gameFrame = Bench::Probes().gameFrame;
        end = gameFrame && gameFrame();
    }
    if (end) run.framesOver.store(true);
    return end;
}

struct Sample {
    double seconds = 0, mib = 0;
    int frame = 0;
    Screen screen = Screen::None;
    bool afterFrames = false;  // taken in the shut-down
};

// One run of the level or the mansion in this process: prints its row.
int MeasureHere(const std::string& where, int frames) {
    // The game's saves and runtime files in a folder of the run's own.
    Bench::Scratch scratch;
    setenv("XDG_DATA_HOME", scratch.Path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", scratch.Path().c_str(), 1);
    if (scratch.Path().empty() || chdir(VT_CONTENT_DIR) != 0) {
        std::printf("%-8s skipped: no temporary folder, or no content tree in %s\n", where.c_str(), VT_CONTENT_DIR);
        return 1;
    }
    g_run.measured = where == "mansion" ? Screen::Mansion : Screen::Level;
    g_run.wanted = frames;
    std::vector<Sample> samples;
    std::atomic<bool> stop{false};
    const auto start = std::chrono::steady_clock::now();
    std::thread sampler([&] {
        const pid_t self = getpid();
        while (!stop.load()) {
            Sample s;
            s.afterFrames = g_run.framesOver.load();
            s.frame = g_run.frame.load();
            s.screen = static_cast<Screen>(g_run.screen.load());
            s.mib = Bench::ResidentMiB(self);
            s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            samples.push_back(s);
            std::this_thread::sleep_for(kSampleEvery);
        }
    });

    Bench::Probes().probeFrame = &MeasuredFrame;
    CGameRunOptions options;
    std::string firstError;
    options.ShowError = [&firstError](const std::string& message) {
        if (firstError.empty()) firstError = message;
    };
    options.MakeEngine = [] { return std::unique_ptr<Platform::IEngine>(new Bench::Probed<Platform::GlEngine>()); };
    std::vector<std::string> args;
    if (where == "level") args.push_back("Entryway_1_1");
    const int exitCode = RunGame(args, options);
    stop.store(true);
    sampler.join();

    // The samples of the measured frames' run, before the shut-down.
    const auto endOfFrames = std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.afterFrames; });
    const int lastFrame = g_run.frame.load();
    if (exitCode != 0 || g_run.gaveUp || g_run.openedAt < 0 || endOfFrames - samples.begin() < 20) {
        std::printf("%-8s skipped: the %s was %s after %d frames (exit code %d)%s%s\n", where.c_str(), where.c_str(),
                    g_run.openedAt < 0 ? "never open" : "open", lastFrame, exitCode, firstError.empty() ? "" : ": ",
                    firstError.c_str());
        return 1;
    }
    // The first sample at or after a frame, among those of the frames.
    auto atFrame = [&](int frame) -> const Sample& {
        const auto it = std::find_if(samples.begin(), endOfFrames, [&](const Sample& s) { return s.frame >= frame; });
        return it == endOfFrames ? *(endOfFrames - 1) : *it;
    };
    double peak = 0;
    for (const Sample& s : samples) peak = std::max(peak, s.mib);
    const Sample& reference = atFrame(g_run.openedAt + kReferenceFrames);
    const Sample& end = *(endOfFrames - 1);
    std::vector<const Sample*> tenths;
    for (int tenth = 1; tenth <= 10; ++tenth) tenths.push_back(&atFrame(tenth * lastFrame / 10));
    std::printf("%-8s %6.1f s %8.1f %8.1f %8.1f %+8.1f   ", where.c_str(), samples.back().seconds, reference.mib,
                end.mib, peak, end.mib - reference.mib);
    for (const Sample* s : tenths) std::printf(" %6.1f", s->mib);
    std::printf("\n%-8s %d frames; the %s open from frame %d (%.1f s); reference at frame %d (%.1f s, on the %s); "
                "each tenth on:",
                "", lastFrame, where.c_str(), g_run.openedAt, atFrame(g_run.openedAt).seconds, reference.frame,
                reference.seconds, NameOf(reference.screen));
    for (const Sample* s : tenths) std::printf(" %s", NameOf(s->screen));
    std::printf("\n");
    return 0;
}

// The same run in a process of its own, this program started again.
int Measure(const std::string& where, int frames) {
    Bench::Scratch scratch;
    const Bench::Child child = Bench::StartProgram("/proc/self/exe",
                                                   {"--measure", where, "--frames", std::to_string(frames)},
                                                   VT_CONTENT_DIR, scratch, Bench::Output::Shown);
    const Bench::Outcome outcome = Bench::WaitForEnd(child, scratch);
    if (outcome.status != 0 && outcome.status != 1) {
        std::printf("%-8s skipped: the run ended with status %d%s%s\n", where.c_str(), outcome.status,
                    outcome.firstError.empty() ? "" : ": ", outcome.firstError.c_str());
        return 1;
    }
    return outcome.status;
}

}  // namespace

int main(int argc, char** argv) {
    // Each run's row as soon as it is measured, also through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int frames = 5000, rounds = 30;
    std::string only, measure;
    bool stamps = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--stamps") == 0) stamps = true;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(kReferenceFrames + 100, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
        if (std::strcmp(argv[i], "--measure") == 0) measure = argv[i + 1];
    }
    if (!measure.empty()) {
        if (measure != "level" && measure != "mansion") {
            std::fprintf(stderr, "memory_bench: --measure is level or mansion, not '%s'\n", measure.c_str());
            return 2;
        }
        return MeasureHere(measure, frames);
    }
    int failed = 0;
    if (only.empty() || only == "level" || only == "mansion") {
        std::printf("Resident memory in MiB, %d frames on the measured screen (offscreen driver, sample content)\n",
                    frames);
        std::printf("%-8s %8s %8s %8s %8s %8s    %s\n", "where", "run", "at +300", "end", "peak", "growth",
                    "at each tenth of the run");
        if (only != "mansion") failed += Measure("level", frames);
        if (only != "level") failed += Measure("mansion", frames);
    }
    // Last: it runs the game in this process.
    if (only.empty() || only == "map") failed += Bench::MeasureMapRounds(rounds, stamps);
    return failed == 0 ? 0 : 1;
}
