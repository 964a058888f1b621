// orvane-bench [--quick] [Google Benchmark's options]
// --quick runs each case just long enough to show that it works.
#include "bench/errands.h"
#include "bench/meters.h"
#include "bench/stage.h"
#include "bench/table.h"

#include <cstdlib>
#include <iostream>

namespace
{

using benchmark::State;

// Each case is one iteration to Google Benchmark, whose time is the median of so many samples.
int g_frames = 600;
int g_loads = 9;

// Created in main only after RunErrand has returned, so a started copy never builds one. Main also
// resets it, on success and after an exception, instead of leaving it to static destruction.
std::unique_ptr<Stage> g_stage;

void ReportTimes(State& state, const std::vector<double>& timesMs)
{
    // The library takes manual times in seconds: a median of 12.5 ms is handed over as 0.0125. The
    // counters keep milliseconds.
    const double median = Percentile(timesMs, 0.5);
    state.SetIterationTime(median / 1000);
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = Percentile(timesMs, 0.99);
}

void TimeLoads(State& state, const std::function<double()>& load)
{
    std::vector<double> timesMs(g_loads);
    std::ranges::generate(timesMs, load);
    ReportTimes(state, timesMs);
}

void TimeFrames(State& state)
{
    std::vector<FrameCost> costs(g_frames);
    std::ranges::generate(costs, [] { return g_stage->PlayFrame(); });
    // Takes one field out of every sample. Each percentile is then found by itself, so the median
    // time and the median draws may belong to different frames.
    const auto all = [&](double FrameCost::*field)
    {
        std::vector<double> values(costs.size());
        std::ranges::transform(costs, values.begin(), field);
        return values;
    };

    ReportTimes(state, all(&FrameCost::wallMs));
    state.counters["main_thread_ms"] = Percentile(all(&FrameCost::mainThreadMs), 0.5);
    state.counters["all_threads_ms"] = Percentile(all(&FrameCost::allThreadsMs), 0.5);
    state.counters["draws"] = Percentile(all(&FrameCost::draws), 0.5);
    state.counters["quads"] = Percentile(all(&FrameCost::quads), 0.5);
    state.counters["effects"] = Percentile(all(&FrameCost::effects), 0.5);
    // A sum, not a median, so that a single allocating frame among hundreds still shows. The
    // counter starts at 0 when it is first named.
    for (const FrameCost& cost : costs)
        state.counters["allocations"].value += cost.allocations;
}

void TimeScene(State& state, const Scene& scene, std::string_view picture)
{
    g_stage->Set(scene);
    TimeFrames(state);
    // Saved after the last sample, so that writing the picture costs no frame anything.
    SavePicture(picture);
}

void TimeCrowdOnFullSizeZone(State& state)
{
    g_stage->UseFullSizeZone();
    TimeScene(state, CROWD, "bench_crowd_8mb");
    state.counters["extra_mb"] = ResidentMegabytes() - MeasureEmptyWindowMegabytes();
}

void TimeOwnShare(State& state, int actors)
{
    Scene scene = CROWD;
    scene.actors = actors;
    g_stage->UseFullSizeZone();
    // Made before Set, so the settling frames are not drawn either. Its destructor brings the
    // drawing functions back, even when Set throws.
    const IdleRasteriser idle;
    g_stage->Set(scene);
    TimeFrames(state);
}

void TimeMapChange(State& state)
{
    g_stage->UseFullSizeZone();
    TimeLoads(state, [] { return g_stage->ChangeMapMs(); });
}

void Add(const std::string& name, const std::function<void(State&)>& run)
{
    // The closure holds its own copy of run, because the benchmarks start long after Add has
    // returned.
    const auto loop = [run](State& state)
    {
        while (state.KeepRunning())
            run(state);
    };
    // With manual time, the settling of a scene and the saving of its picture stay out of the
    // reported figure.
    benchmark::RegisterBenchmark(name.c_str(), loop)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Those that need the village at its usual size come first.
void AddCases()
{
    Add("calm_frame", [](State& state) { TimeScene(state, CALM, "bench_calm"); });
    Add("crowd_frame", [](State& state) { TimeScene(state, CROWD, "bench_crowd"); });
    Add("crowd_frame_8mb", TimeCrowdOnFullSizeZone);
    // Makes own_share/100, own_share/200 and own_share/399, the names under which the table looks
    // them up.
    for (const int actors : {100, 200, CROWD.actors})
        Add("own_share/" + std::to_string(actors), [=](State& state) { TimeOwnShare(state, actors); });
    Add("map_change", TimeMapChange);
    Add("start_to_logo", [](State& state) { TimeLoads(state, TimeStartToLogoMs); });
}

// Must run before a window system starts. Processes opened with popen inherit these variables too.
void UseNoDisplayNorSoundCard()
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}

} // namespace

int main(int argc, char** argv)
try
{
    UseNoDisplayNorSoundCard();
    // Takes the library's own options out of argv, so what remains first is an errand, --quick or
    // a mistake.
    benchmark::Initialize(&argc, argv);
    const std::string_view argument = argc > 1 ? argv[1] : "";
    RunErrand(argument);
    if (argument == "--quick")
        g_frames = g_loads = 1;
    else if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    g_stage = std::make_unique<Stage>();
    AddCases();
    TableReporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
    g_stage.reset();
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    std::cerr << "orvane-bench: " << error.what() << '\n';
    g_stage.reset();
    return EXIT_FAILURE;
}
