#pragma once
// The console report of Google Benchmark, followed by a table that sets one
// benchmark against another with the same arguments (the device against the
// bare batch at each sprite count): both times per iteration and their
// ratios. With repetitions the medians are compared, else the single runs.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace Bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Each pair compares `measured` with `baseline` (function names).
    struct Pair {
        std::string measured;
        std::string baseline;
    };

    explicit RatioReporter(std::vector<Pair> pairs);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Times {
        double wall = 0, cpu = 0;  // per iteration, in milliseconds
    };
    std::vector<Pair> m_pairs;
    // function name -> arguments -> times
    std::map<std::string, std::map<std::string, Times>> m_times;
};

// Runs the benchmarks named on the command line (Google Benchmark's own
// options) with the report above; returns the process's exit code.
int RunWithRatios(int argc, char** argv, std::vector<RatioReporter::Pair> pairs);

}  // namespace Bench
