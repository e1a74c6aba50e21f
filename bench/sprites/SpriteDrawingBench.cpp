// Sprite drawing: the framework's path (sprites, device, OpenGL engine)
// against the bare OpenGL batch of the same quads, at 500 and 2,000
// sprites. Run under the offscreen video driver. Each iteration is one
// frame: re-pose, clear, draw, wait for OpenGL.
//
//   sprite_drawing_bench [Google Benchmark options]
//   sprite_drawing_bench --frames F --side device|bare --sprites N
// The second form draws F frames inside a counted section, for callgrind.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "sprites/BareGlBatch.h"
#include "sprites/DeviceSprites.h"
#include "support/CountedFrames.h"
#include "support/RatioReporter.h"

namespace {

// Frames drawn before measuring: textures uploaded, the driver's code made.
constexpr int WarmUpFrames = 10;

void DeviceSpriteFrames(benchmark::State& state) {
    std::string error;
    if (!Bench::DeviceSprites::SharedEngine(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const Bench::SpriteField field(static_cast<int>(state.range(0)));
    Bench::DeviceSprites sprites(field);
    int frame = 0;
    for (; frame < WarmUpFrames; ++frame) sprites.DrawFrame(frame);
    for (auto _ : state) sprites.DrawFrame(frame++);
}

void BareGlBatchFrames(benchmark::State& state) {
    Bench::BareGlBatch bare;
    std::string error;
    if (!bare.Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const Bench::SpriteField field(static_cast<int>(state.range(0)));
    int frame = 0;
    for (; frame < WarmUpFrames; ++frame) bare.DrawFrame(field, frame);
    for (auto _ : state) bare.DrawFrame(field, frame++);
}

BENCHMARK(DeviceSpriteFrames)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BareGlBatchFrames)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

template <class DrawFrame>
void CountFrames(int frames, DrawFrame draw) {
    int frame = 0;
    for (; frame < WarmUpFrames; ++frame) draw(frame);
    Bench::CountedFrames counted;
    for (int i = 0; i < frames; ++i) draw(frame++);
}

int CountedRun(int frames, const std::string& side, int count) {
    const Bench::SpriteField field(count);
    std::string error;
    if (side == "device") {
        if (!Bench::DeviceSprites::SharedEngine(error)) {
            std::fprintf(stderr, "sprite_drawing_bench: %s\n", error.c_str());
            return 1;
        }
        Bench::DeviceSprites sprites(field);
        CountFrames(frames, [&](int frame) { sprites.DrawFrame(frame); });
        return 0;
    }
    if (side == "bare") {
        Bench::BareGlBatch bare;
        if (!bare.Open(error)) {
            std::fprintf(stderr, "sprite_drawing_bench: %s\n", error.c_str());
            return 1;
        }
        CountFrames(frames, [&](int frame) { bare.DrawFrame(field, frame); });
        return 0;
    }
    std::fprintf(stderr, "sprite_drawing_bench: --side is device or bare, not '%s'\n", side.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The engine starts first: it sets the process's heap policy (see
    // GlEngine.cpp), which the bare batch must share to be comparable.
    std::string error;
    Bench::DeviceSprites::SharedEngine(error);
    if (auto frames = Bench::OptionValue(argc, argv, "--frames")) {
        const char* side = Bench::OptionValue(argc, argv, "--side").value_or("device");
        const char* count = Bench::OptionValue(argc, argv, "--sprites").value_or("2000");
        return CountedRun(std::atoi(*frames), side, std::atoi(count));
    }
    return Bench::RunWithRatios(argc, argv, {{"DeviceSpriteFrames", "BareGlBatchFrames"}});
}
