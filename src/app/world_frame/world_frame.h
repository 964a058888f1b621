// The sequence of updates that makes one frame in the world.
#pragma once

// At world entry: the first frame measures its time from here.
void ResetWorldClock();

// Lowers the fade, turns the elapsed time into ticks, updates the world, picks, draws and presents.
void RunWorldFrame();

// The same under the rising camera, with the last frame's ticks and no picking. The fade is the caller's.
void RunLogoutFrame();
