/*
 * Collects the runs as the library reports them and prints nothing until Finalize, which matches
 * the rows with the runs by benchmark name. One run can fill several rows, as the crowd's does. A
 * row whose benchmark did not run is left out, so a filtered run gives a shorter table.
 */
#include "bench/table.h"

#include <iomanip>
#include <optional>

namespace
{

struct Row
{
    std::string_view label;
    // This and the counter are keys: they must equal the name given to Add and a counter which
    // that case sets.
    std::string_view benchmark;
    const char* counter;
    std::string_view unit;
    // Empty for a figure that is shown but not judged.
    std::optional<double> goal;
};

constexpr Row ROWS[] = {
    {"Calm frame, median", "calm_frame", "median_ms", "ms", 6},
    {"Crowd frame, median", "crowd_frame", "median_ms", "ms", 16},
    {"Crowd frame, 99th percentile", "crowd_frame", "p99_ms", "ms", 25},
    {"Crowd frame on the 8 MB zone, median", "crowd_frame_8mb", "median_ms", "ms"},
    {"Client's share on the 8 MB zone, 100 actors", "own_share/100", "median_ms", "ms"},
    {"Client's share on the 8 MB zone, 200 actors", "own_share/200", "median_ms", "ms"},
    {"Client's share on the 8 MB zone, 399 actors", "own_share/399", "median_ms", "ms", 2.5},
    {"Heap allocations in all calm frames", "calm_frame", "allocations", "", 0},
    {"Heap allocations in all crowd frames", "crowd_frame", "allocations", "", 0},
    {"Start to the first logo frame", "start_to_logo", "median_ms", "ms", 500},
    {"Map change to the 8 MB zone", "map_change", "median_ms", "ms", 500},
    {"Memory in the crowd, above an empty window", "crowd_frame_8mb", "extra_mb", "MB", 150},
};

void PrintFigure(std::ostream& out, double value, std::string_view unit)
{
    // A figure without a unit is a count and gets no decimals. Nine, one and two characters add up
    // to the heading's column width of 12.
    out << std::right << std::setw(9) << std::fixed << std::setprecision(unit.empty() ? 0 : 2) << value << ' '
        << std::left << std::setw(2) << unit;
}

void PrintRow(std::ostream& out, const Row& row, double value)
{
    out << std::left << std::setw(45) << row.label;
    PrintFigure(out, value, row.unit);
    if (row.goal)
    {
        PrintFigure(out, *row.goal, row.unit);
        // Compares the unrounded value, and reaching the goal exactly is enough: a goal of 0 is
        // met by 0.
        out << (value <= *row.goal ? "  met" : "  MISSED");
    }
    out << '\n';
}

} // namespace

void TableReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs)
    {
        // Leaves out aggregates such as the mean of repetitions, which would otherwise print as
        // further rows.
        if (run.run_type == Run::RT_Iteration)
            m_runs.push_back(run);
    }
}

void TableReporter::Finalize()
{
    std::ostream& out = GetOutputStream();
    out << std::left << std::setw(45) << "Case" << std::right << std::setw(12) << "Measured" << std::setw(12) << "Goal"
        << '\n';
    for (const Row& row : ROWS)
    {
        for (const Run& run : m_runs)
        {
            // The function name lacks the suffixes for iterations and manual time that the full
            // name carries. A counter that was not set makes at() throw.
            if (run.run_name.function_name == row.benchmark)
                PrintRow(out, row, run.counters.at(row.counter));
        }
    }
}
