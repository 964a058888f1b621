// The 60-Hz tick. At most one Frame message is ever queued, so a slow frame delays the next one.
#pragma once

inline float g_fFramesPerSecond = 0;

void StartFrameTimer();
void StopFrameTimer();

// Lets the timer post again; called when a frame has been run.
void OpenFrameGate();

// Counts one frame, and renews g_fFramesPerSecond about once a second.
void UpdateFrameRate();
