#pragma once
// Each speed figure is a ratio: a measure over its floor, both timed in the same run, so that a shared,
// noisy machine still gives comparable numbers. The console shows the runs as usual, then the ratios of
// their medians (of the plain result when a benchmark has no repetitions).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Ratio {
    std::string measure;  // full run names, e.g. "BM_WrapAndPaint/0"
    std::string floor;
    std::string meaning;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // The name without the repetitions suffix, so that a median is found under its benchmark.
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                median_[name] = seconds;
            else if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                single_[name] = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double Seconds(const std::string& name) const
    {
        if (auto m = median_.find(name); m != median_.end()) return m->second;
        if (auto s = single_.find(name); s != single_.end()) return s->second;
        return 0;
    }

private:
    std::map<std::string, double> median_;
    std::map<std::string, double> single_;
};

inline void PrintRatios(const RatioReporter& reporter, const std::vector<Ratio>& ratios)
{
    std::printf("\n%-44s %12s %12s %9s\n", "ratio (median real time)", "measure", "floor", "ratio");
    for (const Ratio& r : ratios) {
        const double m = reporter.Seconds(r.measure);
        const double f = reporter.Seconds(r.floor);
        if (m <= 0 || f <= 0) continue;  // filtered out, or failed
        std::printf("%-44s %10.3f ms %10.3f ms %8.2fx\n", r.meaning.c_str(), m * 1e3, f * 1e3, m / f);
    }
    std::fflush(stdout);
}

// Runs the benchmarks selected on the command line and prints the ratios among them.
inline void RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter, ratios);
    benchmark::Shutdown();
}

}  // namespace bench
