#include "app/frame_timer.h"

#include "platform/clock.h"
#include "platform/messages.h"

#include <atomic>

namespace
{

constexpr u32 MS_PER_SECOND = 1000;
constexpr u32 FRAME_RATE = 60;

// The only state that the timer's thread shares.
std::atomic<bool> g_bFrameGate = false;

int g_iFpsFrameCount = 0;
u32 g_dwFpsLastTime = 0;

void OnFrameTimer()
{
    if (g_bFrameGate.exchange(false))
        PostWindowMessage({.type = MessageType::Frame});
}

} // namespace

void StartFrameTimer()
{
    StartPeriodicTimer(MS_PER_SECOND / FRAME_RATE, OnFrameTimer);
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
    const u32 elapsed = NowMs() - g_dwFpsLastTime;
    if (elapsed <= MS_PER_SECOND)
        return;

    g_fFramesPerSecond = static_cast<float>(g_iFpsFrameCount) * MS_PER_SECOND / static_cast<float>(elapsed);
    g_iFpsFrameCount = 0;
    g_dwFpsLastTime += elapsed;
}
