#include "MapRounds.h"

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ResidentSet.h"
#include "app/shell/GameEntry.h"
#include "hub/MainScreen.h"
#include "hub/MapScreen.h"
#include "platform/GlEngine.h"
#include "screens/FitzScreen.h"
#include "screens/NewPlayerScreen.h"
#include "support/GameProcess.h"
#include "support/IntroSkip.h"
#include "support/OpenScreen.h"
#include "support/ProbedEngine.h"

namespace Bench {

namespace {

// Frames on each screen alone before leaving it.
constexpr int kDwellFrames = 90;
// The round the growth is measured from: the first visits load what every
// later one shares (the map's pictures, fonts, sounds).
constexpr int kReferenceRound = 5;
// A run that stops moving between screens gives up.
constexpr int kMaxFramesPerRound = 3600;
// On the way to the mansion, past the intro, one step (the name, a click) this often.
constexpr int kStepFrames = 30;

struct Rounds {
    int wanted = 0;
    bool stamps = false;
    enum Stage { ToMansion, OnMansion, OnMap } stage = ToMansion;
    int framesAlone = 0;  // frames of the present screen without the other
    int framesThisRound = 0;
    double low = 0, peak = 0;
    double mapFrom = 0;  // when the map was first alone this round
    std::vector<double> mapLow, mansionPeak;
    bool gaveUp = false;
};
Rounds g_rounds;
Bench::IntroSkip g_introSkip;

// Seconds since the epoch, as an outside sampler stamps its samples.
double WallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The next stage's figures start afresh.
void Enter(Rounds::Stage stage, double mib) {
    if (stage == Rounds::OnMap) g_rounds.mapFrom = WallSeconds();
    g_rounds.stage = stage;
    g_rounds.framesAlone = 0;
    g_rounds.low = g_rounds.peak = mib;
}

// A new game's way to the mansion, as a player takes it: the intro skipped,
// the name given when the welcome asks for it, the story's lines clicked
// through. True while something was still in the way.
bool PlayTowardsTheMansion(int frame) {
    if (g_introSkip.Step()) return true;
    if (frame % kStepFrames != 0) return true;
    if (auto name = OpenScreen<CNewPlayerScreen>()) {
        if (name->IsEnabled()) {
            name->GetTextBox()->SetText(L"Bench");
            name->OnOk(nullptr, Core::Vector2(0, 0), 0);
        }
        return true;
    }
    if (auto story = OpenScreen<CFitzScreen>()) {
        if (story->IsEnabled()) story->OnClick(Core::Vector2(0, 0), 1);
        return true;
    }
    return false;
}

bool RoundsFrame() {
    Rounds& r = g_rounds;
    const double mib = ResidentMiB(getpid());
    const auto mansion = OpenScreen<CMainScreen>();
    const auto map = OpenScreen<CMapScreen>();
    if (++r.framesThisRound > kMaxFramesPerRound) {
        r.gaveUp = true;
        return true;
    }
    switch (r.stage) {
        case Rounds::ToMansion:
            if (!PlayTowardsTheMansion(r.framesThisRound) && mansion) {
                r.framesThisRound = 0;
                Enter(Rounds::OnMansion, mib);
            }
            break;
        case Rounds::OnMansion:
            r.peak = std::max(r.peak, mib);
            if (mansion && !map && !PlayTowardsTheMansion(r.framesThisRound) && ++r.framesAlone == kDwellFrames)
                mansion->AutoPlay();
            if (map && !mansion) {
                r.mansionPeak.push_back(r.peak);
                if (static_cast<int>(r.mapLow.size()) == r.wanted) return true;
                Enter(Rounds::OnMap, mib);
            }
            break;
        case Rounds::OnMap:
            if (map && !mansion) {
                r.low = std::min(r.low, mib);
                if (++r.framesAlone == kDwellFrames) {
                    r.mapLow.push_back(r.low);
                    const struct mallinfo2 heap = mallinfo2();
                    std::printf("%6zu %10.1f %14.1f %12.1f\n", r.mapLow.size(), r.low, r.mansionPeak.back(),
                                static_cast<double>(heap.uordblks + heap.hblkhd) / 1048576.0);
                    if (r.stamps)
                        std::printf("map stamp %zu %.3f %.3f %.1f\n", r.mapLow.size(), r.mapFrom, WallSeconds(), r.low);
                    map->OnBackClicked(nullptr, Core::Vector2(0, 0), 0);
                }
            }
            if (mansion) {
                r.framesThisRound = 0;
                Enter(Rounds::OnMansion, mib);
            }
            break;
    }
    const Platform::Callback frame = Probes().gameFrame;
    return frame && frame();
}

}  // namespace

int MeasureMapRounds(int rounds, bool stamps) {
    Scratch scratch;
    g_rounds = Rounds();
    g_rounds.wanted = std::max(rounds, kReferenceRound);
    g_rounds.stamps = stamps;
    setenv("XDG_DATA_HOME", scratch.Path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", scratch.Path().c_str(), 1);
    if (scratch.Path().empty() || chdir(VT_CONTENT_DIR) != 0) {
        std::printf("map rounds skipped: no temporary folder, or no content tree in %s\n", VT_CONTENT_DIR);
        return 1;
    }
    std::printf("Mansion <-> rooms map, %d rounds (%d frames on each screen alone), resident MiB\n", g_rounds.wanted,
                kDwellFrames);
    std::printf("%6s %10s %14s %12s\n", "round", "map low", "mansion peak", "heap in use");
    Probes().probeFrame = &RoundsFrame;
    CGameRunOptions options;
    options.ShowError = [](const std::string& message) { std::printf("map rounds: %s\n", message.c_str()); };
    options.MakeEngine = [] { return std::unique_ptr<Platform::IEngine>(new Probed<Platform::GlEngine>()); };
    const int exitCode = RunGame({}, options);

    const Rounds& r = g_rounds;
    if (r.gaveUp || exitCode != 0 || static_cast<int>(r.mapLow.size()) < r.wanted) {
        std::printf("map rounds skipped: the run %s after %zu rounds (exit code %d)\n",
                    r.gaveUp ? "stopped moving between the screens" : "ended", r.mapLow.size(), exitCode);
        return 1;
    }
    const double from = r.mapLow[kReferenceRound - 1], to = r.mapLow.back();
    std::printf("map rounds: the map's low point, round %d -> %zu: %.1f -> %.1f MiB, growth %+.1f MiB\n",
                kReferenceRound, r.mapLow.size(), from, to, to - from);
    return 0;
}

}  // namespace Bench
