#pragma once
// The benchmarks' way past a new game's intro, as a player takes it: one
// skip once the intro is up. A skip starts the page's half-second darkening
// and a second skip before it ends starts it again, so skipping on a beat
// shorter than that never leaves the intro: a skip every 30 frames did just
// that on a quiet machine at 60 frames a second. An intro still up long
// after its skip is skipped once more.

#include "screens/IntroScreen.h"
#include "support/OpenScreen.h"

namespace Bench {

class IntroSkip {
public:
    // Called once a frame; true while an intro is open.
    bool Step() {
        const Core::THolder<CIntroScreen> intro = OpenScreen<CIntroScreen>();
        if (!intro) {
            m_seen = nullptr;
            return false;
        }
        if (intro.Get() != m_seen) {
            m_seen = intro.Get();
            m_frames = 0;
        }
        ++m_frames;
        if (m_frames == FirstSkipFrames || m_frames % RetryFrames == 0)
            intro->OnSkip(nullptr, Core::Vector2(0, 0), 0);
        return true;
    }

private:
    // The intro's first page is shown by then.
    static constexpr int FirstSkipFrames = 30;
    // Ten seconds at 60 frames a second: far longer than a skip takes.
    static constexpr int RetryFrames = 600;
    const CIntroScreen* m_seen = nullptr;
    int m_frames = 0;
};

}  // namespace Bench
