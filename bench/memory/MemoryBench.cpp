// Resident memory of the real game over a long run under the offscreen
// driver: in a level (the sample Entryway level, opened from the command
// line) and on the mansion (a fresh player: splash, loading, intro, then the
// mansion), 5,000 drawn frames each (`--frames`). The game's resident set is
// read from /proc every 50 ms until it ends.
//
// The loop is paced at 60 frames a second, so after start-up a run's time
// stands for its frames: the sample at 6 % of the run (frame 300 of 5,000)
// is the reference for the growth to the end of the frames, taken at 97 %
// of the run: the last samples fall in the shut-down, which frees much. The
// peak is the largest sample. Not a test: nothing here passes or fails.
//
//   memory_bench [--frames N]

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/GameProcess.h"

namespace {

// Resident set in MiB, or a negative number once the process is gone.
double ResidentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
}

struct Sample {
    double seconds = 0, mib = 0;
};

int Measure(const char* title, std::vector<std::string> args, int frames) {
    Bench::Scratch scratch;
    args.push_back("--frames");
    args.push_back(std::to_string(frames));
    const auto start = std::chrono::steady_clock::now();
    const Bench::Child child = Bench::StartProgram(VT_GAME_PATH, args, VT_CONTENT_DIR, scratch);
    std::vector<Sample> samples;
    if (child.pid > 0) {
        for (;;) {
            const double mib = ResidentMiB(child.pid);
            std::ifstream state("/proc/" + std::to_string(child.pid) + "/stat");
            std::string stat;
            std::getline(state, stat);
            // A zombie has no memory left to read: the run is over.
            if (mib < 0 || stat.find(") Z") != std::string::npos) break;
            const std::chrono::duration<double> t = std::chrono::steady_clock::now() - start;
            samples.push_back({t.count(), mib});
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
    auto at = [&](double fraction) {
        const auto it = std::find_if(samples.begin(), samples.end(),
                                     [&](const Sample& s) { return s.seconds >= fraction * total; });
        return it == samples.end() ? samples.back().mib : it->mib;
    };
    double peak = 0;
    for (const Sample& s : samples) peak = std::max(peak, s.mib);
    const double reference = at(300.0 / frames), end = at(0.97);
    std::printf("%-8s %6.1f s %8.1f %8.1f %8.1f %+8.1f   ", title, total, reference, end, peak, end - reference);
    for (int tenth = 1; tenth <= 10; ++tenth) std::printf(" %6.1f", at(tenth / 10.0));
    std::printf("\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 5000;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(400, std::atoi(argv[i + 1]));
    std::printf("Resident memory in MiB over %d drawn frames (offscreen driver, sample content)\n", frames);
    std::printf("%-8s %8s %8s %8s %8s %8s    %s\n", "where", "run", "at 300", "end", "peak", "growth",
                "at each tenth of the run");
    int failed = Measure("level", {"Entryway_1_1"}, frames);
    failed += Measure("mansion", {}, frames);
    return failed == 0 ? 0 : 1;
}
