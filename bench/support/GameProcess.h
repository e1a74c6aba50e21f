#pragma once
// Starting the real game (or another program) as a child process for a
// benchmark: in a temporary home for its saves, lock and runtime files, so
// the player's own are never touched, with its errors kept in a file there.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Bench {

// A temporary folder, removed at exit; empty when none could be made.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

struct Child {
    pid_t pid = -1;       // -1: it did not start (`error` says why)
    std::string error;
};

// Where the child's standard output goes: nowhere, or where the caller's goes.
enum class Output { Hidden, Shown };

// Starts `program` with `args` in `workDir`; its saves go below the scratch
// folder, its standard output nowhere (or the caller's), its standard error
// to "stderr.txt" there.
Child StartProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::filesystem::path& workDir, const Scratch& scratch, Output output = Output::Hidden);

struct Outcome {
    int status = -1;         // the exit code, or -1 when it did not run or end normally
    std::string firstError;  // the first line it wrote to standard error
    double cpuSeconds = 0;   // user and system time of the child, all its threads
};

// Waits for the child to end.
Outcome WaitForEnd(const Child& child, const Scratch& scratch);

}  // namespace Bench
