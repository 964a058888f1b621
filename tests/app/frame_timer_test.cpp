/*
 * Checks on the real clock that waiting frames do not pile up and that frames keep their pace,
 * then measures the frame rate on a manual clock.
 */
#include "app/frame_timer.h"

#include "platform/clock.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

TEST(FrameTimer, QueuesOneFrameHoweverLongItIsLeftWaiting)
{
    StartFrameTimer();
    WaitForWindowMessage();
    SleepMs(100);
    EXPECT_TRUE(PollWindowMessage());
    EXPECT_FALSE(PollWindowMessage());

    // The missed ticks are not made up for. Only the lower bound is safe on a busy machine.
    constexpr u32 FRAMES = 20;
    const u32 start = NowMs();
    for (u32 frame = 0; frame < FRAMES; ++frame)
    {
        OpenFrameGate();
        WaitForWindowMessage();
        EXPECT_TRUE(PollWindowMessage());
    }
    // Asks for (20 - 2) * 16 = 288 ms at least.
    EXPECT_GE(NowMs() - start, (FRAMES - 2) * 16);

    StopFrameTimer();
    OpenFrameGate();
    SleepMs(40);
    EXPECT_FALSE(PollWindowMessage());
}

TEST(FrameTimer, MeasuresTheRateAcrossAWrapOfTheClock)
{
    // The 90 steps of 25 ms make 2250 ms, so the wrap falls in mid-run; 1000 / 25 gives 40.
    UseManualClock(0xFFFFFFFF - 1500);
    for (int frame = 0; frame < 90; ++frame)
    {
        UpdateFrameRate();
        SleepMs(25);
    }
    EXPECT_FLOAT_EQ(g_fFramesPerSecond, 40);
}
