// The game's own roundings of the angle constants; sectors and wraps depend on these very values.
#pragma once

constexpr float PI = 3.14159f;
constexpr float TWO_PI = 6.28319f;
constexpr float RADIANS_PER_DEGREE = 0.01745f;

// Brings an angle that is at most one turn outside 0..TWO_PI back into it.
constexpr float WrapAngle(float radians)
{
    if (radians > TWO_PI)
        return radians - TWO_PI;
    return radians < 0 ? radians + TWO_PI : radians;
}
