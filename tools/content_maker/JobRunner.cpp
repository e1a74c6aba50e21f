/*
 * Runs the jobs on a pool of threads. The parallel jobs are ordered by falling cost and claimed
 * one at a time through an atomic counter; the serial jobs run on the calling thread, which then
 * joins the claiming. Each job's error is stored at its own index, so the failures come back in
 * the jobs' order.
 */
#include "JobRunner.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <thread>

namespace ContentMaker {

std::vector<std::string> RunJobs(std::vector<Job> jobs, int threads) {
    std::vector<std::size_t> order, serial;
    for (std::size_t i = 0; i < jobs.size(); ++i) (jobs[i].serial ? serial : order).push_back(i);
    // A stable sort keeps jobs of equal cost in list order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return jobs[a].cost > jobs[b].cost; });

    std::vector<std::string> errors(jobs.size());
    auto runOne = [&](std::size_t index) {
        try {
            errors[index] = jobs[index].run();
        } catch (const std::exception& e) {
            errors[index] = jobs[index].name + ": " + e.what();
        }
    };
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // next++ hands each index to exactly one thread.
        for (std::size_t k = next++; k < order.size(); k = next++) runOne(order[k]);
    };
    std::vector<std::thread> pool;
    // Only threads − 1 workers are started, because the calling thread works as well.
    for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(work);
    // The pool is already busy while the serial jobs run here.
    for (std::size_t index : serial) runOne(index);
    work();
    for (auto& thread : pool) thread.join();

    std::vector<std::string> failed;
    for (auto& error : errors)
        if (!error.empty()) failed.push_back(std::move(error));
    return failed;
}

int DefaultThreadCount() {
    if (const char* jobs = std::getenv("JOBS")) {
        int n = std::atoi(jobs);
        // atoi gives 0 for text that is not a number, which falls through to the core count.
        if (n > 0) return n;
    }
    // hardware_concurrency may report 0, which is raised to 1.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace ContentMaker
