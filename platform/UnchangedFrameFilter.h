#pragma once
// Whether a frame needs drawing at all. Paused without the focus, the game's
// picture rarely changes, yet a software renderer spends tens of
// milliseconds on each frame: a frame whose digest (its drawing calls, and
// everything outside them that shapes the picture) equals that of the frame
// on screen is not drawn again.

#include <cstdint>

namespace Platform {

class UnchangedFrameFilter {
public:
    // True when the frame must be drawn and presented; it is then the one on screen.
    bool MustPresent(std::uint64_t digest) {
        if (m_known && digest == m_shown) return false;
        m_known = true;
        m_shown = digest;
        return true;
    }
    // The picture on screen can no longer be relied on (the window was
    // exposed, resized or shown again, or frames were drawn unfiltered):
    // the next frame is presented whatever it draws.
    void Forget() { m_known = false; }

    // A frame's digest folded with one more value that shapes its picture.
    static std::uint64_t Combine(std::uint64_t digest, std::uint64_t value) {
        return (digest ^ value) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull;
    }

private:
    bool m_known = false;
    std::uint64_t m_shown = 0;
};

}  // namespace Platform
