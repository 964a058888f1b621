/*
 * Tells the time from the steady clock or, once UseManualClock has run, from a counter that
 * SleepMs advances, and runs one periodic timer on its own thread.
 */
#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <thread>

namespace
{

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

const Clock::time_point g_start = Clock::now();
std::atomic<bool> g_manual = false;
std::atomic<u32> g_manualMs = 0;
std::jthread g_timer;

void RunTimer(const std::stop_token& stop, milliseconds period, void (*onTick)())
{
    std::mutex mutex;
    std::condition_variable_any sleeper;
    std::unique_lock lock(mutex);
    Clock::time_point next = Clock::now() + period;
    // The wait gives false when the tick is due and true when a stop is requested, which also ends
    // it early.
    while (!sleeper.wait_until(lock, stop, next, [&] { return stop.stop_requested(); }))
    {
        onTick();
        // Stays on the grid of the period: with 16 ms, a tick due at 100 that ends at 140 gives 40
        // / 16 = 2, so the next is due at 148, and 116 and 132 are skipped.
        next += period * (1 + (Clock::now() - next) / period);
    }
}

} // namespace

u32 NowMs()
{
    if (g_manual)
        return g_manualMs;
    return static_cast<u32>(std::chrono::duration_cast<milliseconds>(Clock::now() - g_start).count());
}

void SleepMs(u32 duration)
{
    if (g_manual)
        g_manualMs += duration;
    else
        std::this_thread::sleep_for(milliseconds(duration));
}

void UseManualClock(u32 startMs)
{
    StopPeriodicTimer();
    g_manualMs = startMs;
    // Set last, so that a thread that sees the manual mode also sees the start time.
    g_manual = true;
}

void StartPeriodicTimer(u32 periodMs, void (*onTick)())
{
    if (!g_manual)
        g_timer = std::jthread(RunTimer, milliseconds(periodMs), onTick);
}

void StopPeriodicTimer()
{
    // Assigning an empty jthread requests a stop of the old thread and joins it, so onTick must
    // not call this.
    g_timer = {};
}

LocalTime CurrentLocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec};
}

u32 CalendarSeconds()
{
    return static_cast<u32>(std::time(nullptr));
}
