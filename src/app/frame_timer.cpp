/*
 * The timer callback posts a Frame message only if it finds the gate open, and shuts the gate in
 * the same step. Whoever runs the frame has to open the gate again, or no further frame comes. The
 * frame rate is measured apart from this, by counting frames against the clock.
 */
#include "app/frame_timer.h"

#include "platform/clock.h"
#include "platform/messages.h"

#include <atomic>

namespace
{

constexpr u32 MS_PER_SECOND = 1000;
constexpr float g_fFrameRate = 60;

// The only state that the timer's thread shares.
std::atomic<bool> g_bFrameGate = false;

int g_iFpsFrameCount = 0;
u32 g_fFpsLastTime = 0; // whole milliseconds, which stay exact however long the client runs

void OnFrameTimer()
{
    if (g_bFrameGate.exchange(false))
        PostWindowMessage({.type = MessageType::Frame});
}

} // namespace

void StartFrameTimer()
{
    // 1000 / 60 is cut to a period of 16 ms.
    StartPeriodicTimer(static_cast<u32>(MS_PER_SECOND / g_fFrameRate), OnFrameTimer);
    OpenFrameGate();
}

void StopFrameTimer()
{
    g_bFrameGate = false;
    StopPeriodicTimer();
}

void OpenFrameGate()
{
    g_bFrameGate = true;
}

void UpdateFrameRate()
{
    ++g_iFpsFrameCount;
    const u32 elapsed = NowMs() - g_fFpsLastTime;
    if (elapsed <= MS_PER_SECOND)
        return;

    g_fFramesPerSecond = static_cast<float>(g_iFpsFrameCount) * MS_PER_SECOND / static_cast<float>(elapsed);
    g_iFpsFrameCount = 0;
    g_fFpsLastTime += elapsed;
}
