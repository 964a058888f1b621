#pragma once

#include "platform/types.h"

// Monotonic milliseconds since the program started. It wraps, so compare differences, never the values.
u32 NowMs();

void SleepMs(u32 duration);

// From here on the clock stands still but for SleepMs, which advances it without waiting, and the frame timer posts
// nothing: whoever drives the client posts the frames.
void UseManualClock(u32 startMs);

// The one timer calls the function on a thread of its own. Ticks that were missed are not made up for.
void StartPeriodicTimer(u32 periodMs, void (*onTick)());

// No tick runs once this has returned.
void StopPeriodicTimer();

struct LocalTime
{
    int year = 0;
    int month = 0; // 1..12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

LocalTime CurrentLocalTime();
u32 CalendarSeconds();
