// Start-up: from process start to the first frame on the sample content.
// Each iteration starts the game in the sample content tree under the
// offscreen driver for one frame (`--frames 1`) and waits for it to end, so
// the figure includes the shut-down after that frame.
//
// It needs a game that starts (the application shell) and the sample
// content tree (the content maker publishes its folder to CMake as
// VT_SAMPLE_CONTENT_DIR). Until both exist it says it is skipped and why.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/RatioReporter.h"

extern char** environ;

namespace {

// Runs the game for one frame in `folder`; its exit status, or -1 when it cannot be started.
[[maybe_unused]] int RunGameOnce(const std::string& folder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* args[] = {const_cast<char*>(VT_GAME_PATH), const_cast<char*>("--frames"), const_cast<char*>("1"), nullptr};
    pid_t pid = 0;
    int started = posix_spawn(&pid, VT_GAME_PATH, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Empty when the benchmark can run, else why not.
std::string WhySkipped() {
#ifndef VT_SAMPLE_CONTENT_DIR
    return "there is no sample content tree yet (no content maker is built)";
#else
    if (!std::filesystem::is_directory(VT_SAMPLE_CONTENT_DIR))
        return std::string("the sample content tree ") + VT_SAMPLE_CONTENT_DIR + " has not been made";
    int status = RunGameOnce(VT_SAMPLE_CONTENT_DIR);
    if (status != 0)
        return "the game does not start on the sample content yet (exit status " + std::to_string(status) + ")";
    return {};
#endif
}

#ifdef VT_SAMPLE_CONTENT_DIR
void StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        if (RunGameOnce(VT_SAMPLE_CONTENT_DIR) != 0) {
            state.SkipWithError("the game failed");
            return;
        }
    }
}
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
#endif

}  // namespace

int main(int argc, char** argv) {
    const std::string why = WhySkipped();
    if (!why.empty()) {
        std::printf("StartupToFirstFrame: skipped: %s.\n", why.c_str());
        return 0;
    }
    return Bench::RunWithRatios(argc, argv, {});
}
