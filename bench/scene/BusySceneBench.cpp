// The frame cost of a busy scene on the headless engine: actions and
// particle effects stepped, then every draw submitted, per frame.
//
//   busy_scene_bench [Google Benchmark options]
//   busy_scene_bench --frames F
// The second form runs F frames inside a counted section, for callgrind.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "scene/BusyScene.h"
#include "support/CountedFrames.h"
#include "support/RatioReporter.h"

namespace {

// Two seconds of frames: the effects reach their steady number of particles.
constexpr int WarmUpFrames = 120;

void BusySceneFrames(benchmark::State& state) {
    Bench::BusyScene scene(VT_BENCH_CONTENT_ROOT);
    if (!scene.Problem().empty()) {
        state.SkipWithError(scene.Problem().c_str());
        return;
    }
    for (int i = 0; i < WarmUpFrames; ++i) scene.Frame();
    for (auto _ : state) scene.Frame();
    state.counters["engine_calls"] = static_cast<double>(scene.LastFrameCalls());
}

BENCHMARK(BusySceneFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (auto frames = Bench::OptionValue(argc, argv, "--frames")) {
        Bench::BusyScene scene(VT_BENCH_CONTENT_ROOT);
        if (!scene.Problem().empty()) {
            std::fprintf(stderr, "busy_scene_bench: %s\n", scene.Problem().c_str());
            return 1;
        }
        for (int i = 0; i < WarmUpFrames; ++i) scene.Frame();
        const int count = std::atoi(*frames);
        {
            Bench::CountedFrames counted;
            for (int i = 0; i < count; ++i) scene.Frame();
        }
        std::printf("busy scene: %d frames counted, %zu engine calls a frame\n", count, scene.LastFrameCalls());
        return 0;
    }
    return Bench::RunWithRatios(argc, argv, {});
}
