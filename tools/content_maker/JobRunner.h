#pragma once
// The content maker's work list: independent jobs, each writing its own
// files, run by a few threads. Jobs share nothing, so the files come out
// the same whatever the order they run in.

#include <functional>
#include <string>
#include <vector>

namespace ContentMaker {

struct Job {
    std::string name;                 // the file or family, for messages
    double cost = 1;                  // rough work; dearer jobs start first
    std::function<std::string()> run; // an error naming the file, or ""
    // Runs on the calling thread, one after another: for jobs that write
    // through the game's own streams, whose path lookups are not shared
    // between threads.
    bool serial = false;
};

// Runs every job on `threads` threads (at least one), the serial ones on
// the calling thread. Returns the errors in the jobs' order.
std::vector<std::string> RunJobs(std::vector<Job> jobs, int threads);

// The thread count: the JOBS environment variable when it is a positive
// number, else the machine's cores.
int DefaultThreadCount();

}  // namespace ContentMaker
