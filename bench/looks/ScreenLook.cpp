// How a screen of the real game looks: the application (RunGame, as `main`
// runs it) on the OpenGL engine under the offscreen driver, in the build's
// sample content tree, led to the named screen through the screens' own
// handlers, and its frame written out once the screen has settled.
// scripts/idle-cpu.sh compares the game's window under Xvfb with these
// pictures before it measures, so that each row is measured on the screen
// it names, whatever the sample content looks like today.
//
//   screen_look mansion|level OUT.ppm
//
// mansion  a new game's mansion: the intro skipped, the welcome's first
//          line up, then the name dialog that it opens by itself (and the
//          tutorial arrow beside it)
// level    the sample Entryway level, opened from the command line
//
// The picture is a binary PPM of the whole 1024 x 768 plane. A second line
// goes to standard output: "box X Y W H", the rectangle of the distinctive
// part (the name dialog; the clock of the level's HUD), which the script
// compares on its own too. The game's save and runtime folders point into a temporary
// folder.

#include <cxxabi.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/shell/GameEntry.h"
#include "core/UI/ScreenManager.h"
#include "hub/MainScreen.h"
#include "ispy/GameScreen.h"
#include "platform/GlEngine.h"
#include "platform/ScreenSize.h"
#include "screens/NewPlayerScreen.h"
#include "support/GameProcess.h"
#include "support/IntroSkip.h"
#include "support/OpenScreen.h"
#include "support/ProbedEngine.h"

namespace {

namespace fs = std::filesystem;
using Bench::OpenScreen;

// Frames on the named screen before its picture is taken: pop-ins, fades
// and the level's start are over by then.
constexpr int SettleFrames = 240;
// A run that never reaches the screen ends.
constexpr int MaxFrames = 20000;

// The classes of the screens open now, bottom first: what stood in the way.
std::string OpenScreenNames() {
    std::string names;
    for (const auto& screen : Core::UI::CScreenManager::Instance().GetScreens()) {
        if (!screen) continue;
        const char* mangled = typeid(*screen).name();
        int status = 0;
        const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                                 &std::free);
        names += (names.empty() ? "" : ", ") + std::string(status == 0 && plain ? plain.get() : mangled);
        if (!screen->IsEnabled()) names += " (disabled)";
    }
    return names.empty() ? "none" : names;
}

struct Look {
    bool mansion = true;
    Platform::GlEngine* engine = nullptr;
    int frames = 0;
    int framesOnScreen = 0;
    bool gaveUp = false;
    bool taken = false;
    std::vector<std::uint32_t> pixels;
    Core::Rect box;
    std::string screensAtGiveUp;
    Bench::IntroSkip introSkip;
};
Look g_look;

// Whether the named screen is up and settled enough to count frames on.
bool NamedScreenUp() {
    if (!g_look.mansion) return static_cast<bool>(OpenScreen<ISpy::CGameScreen>());
    auto name = OpenScreen<CNewPlayerScreen>();
    return name && OpenScreen<CMainScreen>() && name->IsEnabled();
}

bool LookFrame() {
    Look& l = g_look;
    if (l.taken) return true;
    if (++l.frames > MaxFrames) {
        l.gaveUp = true;
        l.screensAtGiveUp = OpenScreenNames();
        return true;
    }
    if (l.mansion) l.introSkip.Step();
    l.framesOnScreen = NamedScreenUp() ? l.framesOnScreen + 1 : 0;
    const Platform::Callback frame = Bench::Probes().gameFrame;
    return frame && frame();
}

bool LookRender() {
    Look& l = g_look;
    const Platform::Callback render = Bench::Probes().gameRender;
    const bool result = render && render();
    if (l.framesOnScreen >= SettleFrames && !l.taken) {
        l.pixels = l.engine->ReadPixels(0, 0, 0, Platform::ScreenWidth, Platform::ScreenHeight);
        if (l.mansion) {
            if (auto name = OpenScreen<CNewPlayerScreen>()) l.box = name->GetBounds();
        } else if (auto level = OpenScreen<ISpy::CGameScreen>()) {
            l.box = level->GetHud()->GetClock()->GetBounds();
        }
        l.taken = true;
    }
    return result;
}

bool WritePpm(const std::string& file, const std::vector<std::uint32_t>& pixels) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    std::fprintf(out, "P6\n%d %d\n255\n", Platform::ScreenWidth, Platform::ScreenHeight);
    std::vector<unsigned char> row;
    for (std::uint32_t argb : pixels) {
        row.push_back(static_cast<unsigned char>(argb >> 16));
        row.push_back(static_cast<unsigned char>(argb >> 8));
        row.push_back(static_cast<unsigned char>(argb));
    }
    const bool written = std::fwrite(row.data(), 1, row.size(), out) == row.size();
    return std::fclose(out) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "mansion") != 0 && std::strcmp(argv[1], "level") != 0)) {
        std::fprintf(stderr, "usage: screen_look mansion|level OUT.ppm\n");
        return 2;
    }
    g_look.mansion = std::strcmp(argv[1], "mansion") == 0;
    const std::string out = fs::absolute(argv[2]).string();
    Bench::Scratch scratch;
    if (scratch.Path().empty() || chdir(VT_CONTENT_DIR) != 0) {
        std::fprintf(stderr, "screen_look: no temporary folder, or no content tree in %s\n", VT_CONTENT_DIR);
        return 1;
    }
    setenv("XDG_DATA_HOME", scratch.Path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", scratch.Path().c_str(), 1);

    Bench::Probes().probeFrame = &LookFrame;
    Bench::Probes().probeRender = &LookRender;
    CGameRunOptions options;
    options.ShowError = [](const std::string& message) { std::fprintf(stderr, "screen_look: %s\n", message.c_str()); };
    options.MakeEngine = [] {
        auto engine = std::make_unique<Bench::Probed<Platform::GlEngine>>();
        g_look.engine = engine.get();
        return std::unique_ptr<Platform::IEngine>(std::move(engine));
    };
    std::vector<std::string> args;
    if (!g_look.mansion) args.push_back("Entryway_1_1");
    RunGame(args, options);

    if (!g_look.taken) {
        if (g_look.gaveUp)
            std::fprintf(stderr, "screen_look: the %s was not reached after %d frames; the screens open: %s\n",
                         argv[1], MaxFrames, g_look.screensAtGiveUp.c_str());
        else
            std::fprintf(stderr, "screen_look: the %s was left before its picture was taken\n", argv[1]);
        return 1;
    }
    if (!WritePpm(out, g_look.pixels)) {
        std::fprintf(stderr, "screen_look: cannot write %s\n", out.c_str());
        return 1;
    }
    // The box on the plane, clipped to it, in whole pixels.
    const Core::Rect& b = g_look.box;
    const int left = std::clamp(static_cast<int>(std::floor(b.minX)), 0, Platform::ScreenWidth - 1);
    const int top = std::clamp(static_cast<int>(std::floor(b.minY)), 0, Platform::ScreenHeight - 1);
    const int right = std::clamp(static_cast<int>(std::ceil(b.maxX)), left + 1, Platform::ScreenWidth);
    const int bottom = std::clamp(static_cast<int>(std::ceil(b.maxY)), top + 1, Platform::ScreenHeight);
    std::printf("box %d %d %d %d\n", left, top, right - left, bottom - top);
    return 0;
}
