// A mountain lake with a castle, painted at any hour and season.
#pragma once

#include "sample/art/canvas.h"

namespace sample
{

struct Mood
{
    std::uint32_t seed = 0; // shapes the clouds, peaks and woods
    Rgba zenith;
    Rgba sky;
    Rgba horizon;
    Rgba light; // of the sun or the moon
    Rgba shadow;
    Rgba foliage;
    Xy sun;
    bool night = false;
    bool mirrored = false;
};

// Fills 800 x 600 from the canvas's origin.
void PaintLandscape(Canvas& canvas, const Mood& mood);

} // namespace sample
