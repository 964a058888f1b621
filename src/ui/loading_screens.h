// Each draws one whole frame with the bar filled to 0..100 percent, and presents it.
#pragma once

// Over the wallpaper, with the step text. Without a wallpaper the previous frame stays.
void DrawLoadingScreen(float percent);

// Over the last captured frame.
void DrawLoadingProgress(float percent);
