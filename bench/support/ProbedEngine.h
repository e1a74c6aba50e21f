#pragma once
// An engine whose frame and render callbacks pass through a benchmark's own
// functions, for the real application run by RunGame: the game hands the
// engine its callbacks, the probe keeps them and stands in for them, and
// calls them itself. Engine callbacks are plain functions, so the probe's
// pair is reached through one global.

#include "platform/Engine.h"

namespace Bench {

struct ProbeCallbacks {
    // The benchmark's; either may be left null to let the game's through.
    Platform::Callback probeFrame = nullptr;
    Platform::Callback probeRender = nullptr;
    // The game's, filled as the game sets them.
    Platform::Callback gameFrame = nullptr;
    Platform::Callback gameRender = nullptr;
};

inline ProbeCallbacks& Probes() {
    static ProbeCallbacks callbacks;
    return callbacks;
}

template <class Engine>
class Probed : public Engine {
public:
    using Engine::SetState;
    void SetState(Platform::FuncState id, Platform::Callback fn) override {
        ProbeCallbacks& probes = Probes();
        if (id == Platform::FuncState::Frame && probes.probeFrame) {
            probes.gameFrame = fn;
            fn = probes.probeFrame;
        } else if (id == Platform::FuncState::Render && probes.probeRender) {
            probes.gameRender = fn;
            fn = probes.probeRender;
        }
        Engine::SetState(id, fn);
    }
};

}  // namespace Bench
