// The benchmarks' main: runs what the flags select and exits 1 when a run
// reported an error, so that a benchmark whose check of its own results
// failed (its work skipped or wrong) fails whoever ran it, ctest included.
// The console shows the usual table; for JSON use --benchmark_out.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include <unistd.h>

class CErrorCountingReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own main does.
    CErrorCountingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            m_nErrors += run.error_occurred ? 1 : 0;
        ConsoleReporter::ReportRuns(runs);
    }
    int Errors() const { return m_nErrors; }

private:
    int m_nErrors = 0;
};

inline int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CErrorCountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Errors() ? 1 : 0;
}

#define HX5_BENCHMARK_MAIN()                                                                       \
    int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
