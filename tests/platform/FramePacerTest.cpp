// Frame pacing on a clock that only moves when the pacer sleeps or a frame
// takes its time.
#include <gtest/gtest.h>

#include <vector>

#include "platform/FramePacer.h"

namespace {

struct FakeClock {
    std::uint64_t ticks = 1;  // 0 is "no frame yet" to the pacer
    std::vector<std::uint32_t> sleeps;

    Platform::FramePacer::Clock Clock() {
        return {[this] { return ticks; }, 1000000,
                [this](std::uint32_t ms) {
                    sleeps.push_back(ms);
                    ticks += ms == 0 ? 100 : ms * 1000u;  // a zero sleep still lets time pass
                }};
    }
};

TEST(FramePacer, FramesStartAtMostTheRateApart) {
    struct Case {
        std::uint64_t rate;
        std::uint64_t frameCost;  // microseconds each frame takes before pacing
        std::uint64_t gap;        // the least microseconds between two frames' ends
    };
    for (const Case& c : {Case{60, 0, 16666}, Case{60, 10000, 16666}, Case{10, 0, 100000}, Case{10, 30000, 100000}}) {
        SCOPED_TRACE(c.rate);
        FakeClock clock;
        Platform::FramePacer pacer(clock.Clock());
        pacer.Pace(c.rate);  // the first frame does not wait
        EXPECT_TRUE(clock.sleeps.empty());
        std::uint64_t last = clock.ticks;
        for (int i = 0; i < 30; ++i) {
            clock.ticks += c.frameCost;
            pacer.Pace(c.rate);
            EXPECT_GE(clock.ticks - last, c.gap);
            EXPECT_LT(clock.ticks - last, c.gap + 1100);  // no more than about a millisecond over
            last = clock.ticks;
        }
    }
}

TEST(FramePacer, ALateFrameDoesNotMakeTheNextOnesHurry) {
    FakeClock clock;
    Platform::FramePacer pacer(clock.Clock());
    pacer.Pace(60);
    clock.ticks += 50000;  // three frames' time
    pacer.Pace(60);
    EXPECT_TRUE(clock.sleeps.empty());
    const std::uint64_t late = clock.ticks;
    pacer.Pace(60);
    EXPECT_GE(clock.ticks - late, 16666u);
}

TEST(FramePacer, AfterARestTheNextFrameStartsAtOnce) {
    FakeClock clock;
    Platform::FramePacer pacer(clock.Clock());
    pacer.Pace(10);
    pacer.Restart();
    pacer.Pace(10);
    EXPECT_TRUE(clock.sleeps.empty());
}

}  // namespace
