#pragma once
// Keeps frames at most a given rate apart where the display does not pace
// them (no vsync, an offscreen driver, or a window without the focus). The
// clock and the sleep are passed in, so the rule can be followed frame by
// frame without waiting for real time.

#include <cstdint>
#include <functional>

namespace Platform {

class FramePacer {
public:
    struct Clock {
        std::function<std::uint64_t()> now;              // ticks
        std::uint64_t frequency = 1;                     // ticks a second
        std::function<void(std::uint32_t ms)> sleep;
    };

    explicit FramePacer(Clock clock);

    // Called once a frame is done: waits until the frame that began last is
    // 1/framesPerSecond old. A late frame does not make the next ones hurry.
    void Pace(std::uint64_t framesPerSecond);
    // The next frame starts at once (after a rest, or a change of rate).
    void Restart() { m_lastTicks = 0; }

private:
    Clock m_clock;
    std::uint64_t m_lastTicks = 0;  // when the last paced frame began; 0: none yet
};

// SDL's performance counter and delay.
FramePacer::Clock SdlClock();

}  // namespace Platform
