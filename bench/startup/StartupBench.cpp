// Start-up: from process start to the first drawn frame on the sample
// content, beside a bare SDL2 + OpenGL program (bare_first_frame) that opens
// the same window and draws one textured quad; their repetitions alternate,
// so both meet the same load. Each iteration starts the game in the build's
// sample content tree under the offscreen driver with `--frames 1` (one frame
// drawn) and waits for it to end, so, like the bare program's, the figure
// includes the shut-down (the game saves its settings); "child_cpu_ms" is
// the program's own CPU time. The game's save and
// runtime folders point into a temporary folder, so the player's own saves
// are never touched.
//
// When the game cannot run there (no content tree, or the game fails), it
// says it is skipped and why.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/GameProcess.h"
#include "support/RatioReporter.h"

namespace {

namespace fs = std::filesystem;

Bench::Outcome RunOnce(const char* program, const Bench::Scratch& scratch) {
    const std::vector<std::string> args =
        program == std::string(VT_GAME_PATH) ? std::vector<std::string>{"--frames", "1"} : std::vector<std::string>{};
    return Bench::WaitForEnd(Bench::StartProgram(program, args, VT_CONTENT_DIR, scratch), scratch);
}

// Empty when both programs start and end cleanly on the sample content, else why not.
std::string WhySkipped(const Bench::Scratch& scratch) {
    if (scratch.Path().empty()) return "no temporary folder could be made";
    if (!fs::is_directory(VT_CONTENT_DIR)) return std::string("there is no sample content tree in ") + VT_CONTENT_DIR;
    for (const char* program : {VT_GAME_PATH, VT_BARE_PATH}) {
        const Bench::Outcome first = RunOnce(program, scratch);
        if (first.status == 0) continue;
        std::string why = std::string(program) + " does not draw one frame (exit status " +
                          std::to_string(first.status) + ")";
        if (!first.firstError.empty()) why += ": " + first.firstError;
        return why;
    }
    return {};
}

Bench::Scratch* g_scratch = nullptr;

// Besides the wall time, the child's own CPU time (every thread of it): on a
// loaded machine the wall time is mostly waiting for a core.
void Run(benchmark::State& state, const char* program) {
    double cpu = 0;
    for (auto _ : state) {
        const Bench::Outcome outcome = RunOnce(program, *g_scratch);
        if (outcome.status != 0) {
            state.SkipWithError("the program failed");
            return;
        }
        cpu += outcome.cpuSeconds;
    }
    state.counters["child_cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
}

void StartupToFirstFrame(benchmark::State& state) { Run(state, VT_GAME_PATH); }
void BareFirstFrame(benchmark::State& state) { Run(state, VT_BARE_PATH); }
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BareFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    Bench::Scratch scratch;
    g_scratch = &scratch;
    const std::string why = WhySkipped(scratch);
    if (!why.empty()) {
        std::printf("StartupToFirstFrame: skipped: %s.\n", why.c_str());
        return 0;
    }
    return Bench::RunWithRatios(argc, argv, {{"StartupToFirstFrame", "BareFirstFrame"}});
}
