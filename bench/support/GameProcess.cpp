/*
 * Runs a program as a child process through posix_spawn and collects how it ended. Scratch owns a
 * temporary folder; StartProgram points the child's XDG data and runtime folders there and sends
 * its standard error to stderr.txt inside it; WaitForEnd reaps the child, sums its CPU time and
 * reads that file's first line. Each start truncates the one shared file.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

extern char** environ;

namespace Bench {

namespace fs = std::filesystem;

Scratch::Scratch() {
    char pattern[] = "/tmp/vantorelle-bench-XXXXXX";
    // mkdtemp fills in the X's in place and returns null on failure, leaving m_path empty for
    // callers to test.
    if (mkdtemp(pattern)) m_path = pattern;
}

Scratch::~Scratch() {
    std::error_code ignored;
    // The error_code overload keeps removal failures from throwing out of the destructor.
    if (!m_path.empty()) fs::remove_all(m_path, ignored);
}

Child StartProgram(const std::string& program, const std::vector<std::string>& args, const fs::path& workDir,
                   const Scratch& scratch, Output output) {
    Child child;
    const std::string errors = (scratch.Path() / "stderr.txt").string();
    std::vector<std::string> env;
    // The two XDG variables are dropped here and added back below pointing at the scratch folder,
    // so the child never sees two values for either.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "XDG_DATA_HOME=", 14) != 0 && std::strncmp(*e, "XDG_RUNTIME_DIR=", 16) != 0)
            env.emplace_back(*e);
    env.push_back("XDG_DATA_HOME=" + scratch.Path().string());
    env.push_back("XDG_RUNTIME_DIR=" + scratch.Path().string());
    std::vector<char*> envp;
    // These pointers point into env and words, which stay alive until posix_spawn has returned.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    if (output == Output::Hidden) posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Standard error is redirected and truncated whatever `output` says; only standard output
    // depends on it.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number instead of setting errno, and pid stays -1 on failure.
    if (started != 0)
        child.error = std::strerror(started);
    else
        child.pid = pid;
    return child;
}

Outcome WaitForEnd(const Child& child, const Scratch& scratch) {
    Outcome outcome;
    if (child.pid < 0) {
        outcome.firstError = child.error;
        return outcome;
    }
    int status = 0;
    struct rusage usage {};
    // status stays -1 unless wait4 reaps this very child and it exited normally; a child ended by
    // a signal keeps -1.
    if (wait4(child.pid, &status, 0, &usage) == child.pid && WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    outcome.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                         usage.ru_stime.tv_usec / 1e6;
    std::ifstream in(scratch.Path() / "stderr.txt");
    // A missing or empty file leaves firstError empty.
    std::getline(in, outcome.firstError);
    return outcome;
}

}  // namespace Bench
