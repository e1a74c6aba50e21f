// Resident memory of the real game over a long run under the offscreen
// driver: in a level (the sample Entryway level, opened from the command
// line), on the mansion (a new game: splash, loading, the intro, then the
// mansion), and over rounds of the mansion and the rooms map (MapRounds.h).
// The first two run the game as a child process and read its resident set
// from /proc every 50 ms until it ends.
//
// Which screen is on: the bench watches the game open its picture and scene
// files (inotify on folders only one screen reads), and a sample belongs to
// the screen whose files were opened last. The loading screen builds the
// level and then the mansion once, unseen, and the intro comes after it, so
// the last change of screen is the measured one opening. A run is the
// measured screen's frames plus the way to it.
//
// The loop is paced at 60 frames a second, so time stands for frames: the
// reference is 300 frames (5 s) after the measured screen opened, the growth
// is from there to the end of the frames, taken at 97 % of the run (the last
// samples fall in the shut-down, which frees much). The peak is the largest
// sample of the whole run. Not a test: nothing here passes or fails.
//
//   memory_bench [--frames N] [--rounds R] [--only level|mansion|map] [--stamps]
//     N frames on the measured screen (5,000); R mansion <-> map rounds (30);
//     --stamps: when each round's map low point was taken (MapRounds.h)

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "MapRounds.h"
#include "ResidentSet.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

constexpr double kFramesPerSecond = 60;
constexpr int kReferenceFrames = 300;
// `--frames` counts from the start: the way to the measured screen, at 60
// frames a second, is the splash and loading screens (some 10 s at most),
// and for the mansion the intro too (some 75 s).
constexpr int kWayToLevelFrames = 600;
constexpr int kWayToMansionFrames = 600 + 4500;

// The folders of the content whose files only one screen opens: a level
// also draws pictures of the main menu's and the mansion's folders, but
// not the mansion's upgrade stages.
struct ScreenFolders {
    const char* name;
    const char* folder;
};
constexpr ScreenFolders kScreens[] = {
    {"splash", "Images/Splashs"},
    {"intro", "Images/Intro"},
    {"mansion", "Images/MainScreen/UpdateAnims"},
    {"level", "Scenes/Entryway"},
};

// Tells, from the files the game opens, which screen's files came last.
class ScreenWatch {
public:
    ScreenWatch() : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const ScreenFolders& screen : kScreens) {
            const fs::path root = fs::path(VT_CONTENT_DIR) / screen.folder;
            std::error_code error;
            Watch(root, screen.name);
            for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
                if (it->is_directory()) Watch(it->path(), screen.name);
        }
    }
    ~ScreenWatch() {
        if (m_fd >= 0) close(m_fd);
    }
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // The screen whose files were opened last, "" before any.
    const std::string& Read() {
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = m_fd < 0 ? -1 : read(m_fd, buffer, sizeof buffer);
            if (n <= 0) return m_current;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                const auto screen = m_screens.find(event->wd);
                // A folder listed (the content's file list) is no screen's drawing.
                if (screen != m_screens.end() && !(event->mask & IN_ISDIR)) m_current = screen->second;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    void Watch(const fs::path& folder, const char* screen) {
        if (m_fd < 0) return;
        const int wd = inotify_add_watch(m_fd, folder.c_str(), IN_OPEN);
        if (wd >= 0) m_screens[wd] = screen;
    }

    int m_fd;
    std::map<int, std::string> m_screens;
    std::string m_current;
};

struct Sample {
    double seconds = 0, mib = 0;
    std::string screen;
};

int Measure(const char* title, std::vector<std::string> args, int frames) {
    Bench::Scratch scratch;
    ScreenWatch watch;
    args.push_back("--frames");
    args.push_back(std::to_string(frames));
    const auto start = std::chrono::steady_clock::now();
    const Bench::Child child = Bench::StartProgram(VT_GAME_PATH, args, VT_CONTENT_DIR, scratch);
    std::vector<Sample> samples;
    if (child.pid > 0) {
        for (;;) {
            const double mib = Bench::ResidentMiB(child.pid);
            std::ifstream state("/proc/" + std::to_string(child.pid) + "/stat");
            std::string stat;
            std::getline(state, stat);
            // A zombie has no memory left to read: the run is over.
            if (mib < 0 || stat.find(") Z") != std::string::npos) break;
            const std::chrono::duration<double> t = std::chrono::steady_clock::now() - start;
            samples.push_back({t.count(), mib, watch.Read()});
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    const Bench::Outcome outcome = Bench::WaitForEnd(child, scratch);
    if (outcome.status != 0 || samples.size() < 20) {
        std::printf("%-8s skipped: the game ended with status %d after %zu samples%s%s\n", title, outcome.status,
                    samples.size(), outcome.firstError.empty() ? "" : ": ", outcome.firstError.c_str());
        return 1;
    }
    const double total = samples.back().seconds;
    const double endOfFrames = 0.97 * total;
    // The measured screen opened at the last change of screen before the end of the frames.
    double opened = 0;
    for (size_t i = 1; i < samples.size() && samples[i].seconds <= endOfFrames; ++i)
        if (samples[i].screen != samples[i - 1].screen) opened = samples[i].seconds;
    auto at = [&](double seconds) -> const Sample& {
        const auto it = std::find_if(samples.begin(), samples.end(),
                                     [&](const Sample& s) { return s.seconds >= seconds; });
        return it == samples.end() ? samples.back() : *it;
    };
    double peak = 0;
    for (const Sample& s : samples) peak = std::max(peak, s.mib);
    const Sample& reference = at(opened + kReferenceFrames / kFramesPerSecond);
    const Sample& end = at(endOfFrames);
    std::printf("%-8s %6.1f s %8.1f %8.1f %8.1f %+8.1f   ", title, total, reference.mib, end.mib, peak,
                end.mib - reference.mib);
    for (int tenth = 1; tenth <= 10; ++tenth) std::printf(" %6.1f", at(tenth * total / 10).mib);
    std::printf("\n%-8s the %s from %.1f s (reference at %.1f s, on the %s); each tenth on:", "",
                samples.back().screen.empty() ? "?" : at(endOfFrames).screen.c_str(), opened, reference.seconds,
                reference.screen.c_str());
    for (int tenth = 1; tenth <= 10; ++tenth) std::printf(" %s", at(tenth * total / 10).screen.c_str());
    std::printf("\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Each run's row as soon as it is measured, also through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int frames = 5000, rounds = 30;
    std::string only;
    bool stamps = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--stamps") == 0) stamps = true;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(kReferenceFrames + 100, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
    }
    int failed = 0;
    if (only.empty() || only == "level" || only == "mansion") {
        std::printf("Resident memory in MiB, %d frames on the measured screen (offscreen driver, sample content)\n",
                    frames);
        std::printf("%-8s %8s %8s %8s %8s %8s    %s\n", "where", "run", "at +300", "end", "peak", "growth",
                    "at each tenth of the run");
        if (only != "mansion") failed += Measure("level", {"Entryway_1_1"}, frames + kWayToLevelFrames);
        if (only != "level") failed += Measure("mansion", {}, frames + kWayToMansionFrames);
    }
    // Last: it runs the game in this process.
    if (only.empty() || only == "map") failed += Bench::MeasureMapRounds(rounds, stamps);
    return failed == 0 ? 0 : 1;
}
