// Start-up: from process start to the first frame on the sample content.
// Each iteration starts the game in the build's sample content tree under
// the offscreen driver for one frame (`--frames 1`) and waits for it to
// end, so the figure includes the shut-down after that frame (saving the
// settings). The game's save and runtime folders point into a temporary
// folder, so the player's own saves are never touched.
//
// When the game cannot run there (no content tree, or the game fails), it
// says it is skipped and why.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/RatioReporter.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A temporary home for the game's saves and lock, removed at exit.
class Scratch {
public:
    Scratch() {
        char pattern[] = "/tmp/vantorelle-startup-XXXXXX";
        if (mkdtemp(pattern)) m_path = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        if (!m_path.empty()) fs::remove_all(m_path, ignored);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

struct Outcome {
    int status = -1;          // the exit code, or -1 when it did not run or end normally
    std::string firstError;   // the first line it wrote to standard error
};

Outcome RunGameOnce(const Scratch& scratch) {
    Outcome outcome;
    const std::string errors = (scratch.Path() / "stderr.txt").string();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "XDG_DATA_HOME=", 14) != 0 && std::strncmp(*e, "XDG_RUNTIME_DIR=", 16) != 0)
            env.emplace_back(*e);
    env.push_back("XDG_DATA_HOME=" + scratch.Path().string());
    env.push_back("XDG_RUNTIME_DIR=" + scratch.Path().string());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, VT_CONTENT_DIR);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    char* args[] = {const_cast<char*>(VT_GAME_PATH), const_cast<char*>("--frames"), const_cast<char*>("1"), nullptr};
    pid_t pid = 0;
    const int started = posix_spawn(&pid, VT_GAME_PATH, &actions, nullptr, args, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        outcome.firstError = std::strerror(started);
        return outcome;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    std::ifstream in(errors);
    std::getline(in, outcome.firstError);
    return outcome;
}

// Empty when the game starts and ends cleanly on the sample content, else why not.
std::string WhySkipped(const Scratch& scratch) {
    if (scratch.Path().empty()) return "no temporary folder could be made";
    if (!fs::is_directory(VT_CONTENT_DIR)) return std::string("there is no sample content tree in ") + VT_CONTENT_DIR;
    const Outcome first = RunGameOnce(scratch);
    if (first.status == 0) return {};
    std::string why = "the game does not run one frame on the sample content (exit status " +
                      std::to_string(first.status) + ")";
    if (!first.firstError.empty()) why += ": " + first.firstError;
    return why;
}

Scratch* g_scratch = nullptr;

void StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        if (RunGameOnce(*g_scratch).status != 0) {
            state.SkipWithError("the game failed");
            return;
        }
    }
}
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    Scratch scratch;
    g_scratch = &scratch;
    const std::string why = WhySkipped(scratch);
    if (!why.empty()) {
        std::printf("StartupToFirstFrame: skipped: %s.\n", why.c_str());
        return 0;
    }
    return Bench::RunWithRatios(argc, argv, {});
}
