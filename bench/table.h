#pragma once

#include <benchmark/benchmark.h>

// Prints, when all cases have run, one table of their figures beside the goals.
class TableReporter : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<Run> m_runs;
};
