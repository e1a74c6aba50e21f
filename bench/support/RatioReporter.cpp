/*
 * Extends Google Benchmark's tabular console reporter. ReportRuns prints as usual and keeps, per
 * function name and argument string, the per-iteration wall and CPU time in milliseconds of each
 * run that stands for a benchmark; Finalize then prints one table per configured pair, setting
 * measured against baseline for every argument both have. RunWithRatios wraps the library's usual
 * start-up and shut-down around it.
 */
#include "support/RatioReporter.h"

#include <cstdio>
#include <ostream>

namespace Bench {

namespace {

// Times arrive in each run's display unit; converting lets pairs in different units compare, e.g.
// 2,500 microseconds becomes 2.5.
double ToMilliseconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kNanosecond: return value / 1e6;
        case benchmark::kMicrosecond: return value / 1e3;
        case benchmark::kMillisecond: return value;
        case benchmark::kSecond: return value * 1e3;
    }
    return value;
}

}  // namespace

RatioReporter::RatioReporter(std::vector<Pair> pairs)
    : ConsoleReporter(OO_Tabular), m_pairs(std::move(pairs)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // A run with an error leaves no entry, so Finalize drops its row.
        if (run.error_occurred) continue;
        // Repetitions: only the median stands for the benchmark.
        bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (!single && !median) continue;
        // operator[] creates the entry on first sight; a later qualifying run with the same name
        // and arguments overwrites it.
        Times& t = m_times[run.run_name.function_name][run.run_name.args];
        t.wall = ToMilliseconds(run.GetAdjustedRealTime(), run.time_unit);
        t.cpu = ToMilliseconds(run.GetAdjustedCPUTime(), run.time_unit);
    }
}

void RatioReporter::Finalize() {
    std::ostream& out = GetOutputStream();
    for (const Pair& pair : m_pairs) {
        auto measured = m_times.find(pair.measured);
        auto baseline = m_times.find(pair.baseline);
        // A pair with either side absent, for instance filtered out on the command line, prints
        // nothing.
        if (measured == m_times.end() || baseline == m_times.end()) continue;
        out << "\n" << pair.measured << " / " << pair.baseline << " (per frame, main-thread CPU)\n";
        char line[200];
        std::snprintf(line, sizeof line, "%8s %12s %12s %8s %12s %12s %8s\n", "args", "wall ms", "base wall",
                      "ratio", "CPU ms", "base CPU", "ratio");
        out << line;
        // Rows follow the map's string order, so "2000" comes before "500".
        for (const auto& [args, m] : measured->second) {
            auto b = baseline->second.find(args);
            if (b == baseline->second.end()) continue;
            // A zero baseline prints ratio 0 instead of dividing by zero.
            std::snprintf(line, sizeof line, "%8s %12.3f %12.3f %8.3f %12.3f %12.3f %8.3f\n", args.c_str(), m.wall,
                          b->second.wall, b->second.wall > 0 ? m.wall / b->second.wall : 0.0, m.cpu, b->second.cpu,
                          b->second.cpu > 0 ? m.cpu / b->second.cpu : 0.0);
            out << line;
        }
    }
    out.flush();
}

int RunWithRatios(int argc, char** argv, std::vector<RatioReporter::Pair> pairs) {
    benchmark::Initialize(&argc, argv);
    // Initialize strips the options it knows, so anything left over ends the process with code 1
    // before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace Bench
