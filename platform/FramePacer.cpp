/*
 * Pace waits until the frame that began last is frameTicks old, sleeping in whole milliseconds and
 * reading the clock again after each sleep. The next frame is measured from when the wait ended,
 * so lateness never builds into catch-up. SdlClock connects the pacer to SDL's counter and delay.
 */
#include "platform/FramePacer.h"

#include <SDL.h>

#include <utility>

namespace Platform {

FramePacer::FramePacer(Clock clock) : m_clock(std::move(clock)) {}

void FramePacer::Pace(std::uint64_t framesPerSecond) {
    const std::uint64_t frequency = m_clock.frequency;
    const std::uint64_t frameTicks = frequency / framesPerSecond;
    std::uint64_t now = m_clock.now();
    if (m_lastTicks != 0) {
        const std::uint64_t due = m_lastTicks + frameTicks;
        while (now < due) {
            // Sleep most of the wait; the last millisecond is waited out more finely.
            const std::uint64_t ms = (due - now) * 1000 / frequency;
            // For example, at 1,000,000 ticks a second with 5,500 ticks left, ms is 5 and the
            // sleep is 4 ms. Once at most 1 ms remains, sleep(0) is used and the clock is polled.
            m_clock.sleep(ms > 1 ? static_cast<std::uint32_t>(ms - 1) : 0);
            now = m_clock.now();
        }
    }
    m_lastTicks = now;
}

FramePacer::Clock SdlClock() {
    return {[] { return static_cast<std::uint64_t>(SDL_GetPerformanceCounter()); },
            static_cast<std::uint64_t>(SDL_GetPerformanceFrequency()),
            [](std::uint32_t ms) { SDL_Delay(ms); }};
}

}  // namespace Platform
