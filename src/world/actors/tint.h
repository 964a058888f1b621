// The colour that a figure is drawn with.
#pragma once

#include "platform/types.h"

struct Actor;

// Channels count from 0 to 255.
struct Tint
{
    float a = 0;
    float r = 0;
    float g = 0;
    float b = 0;

    // Every channel is scaled by the opacity and held to its range.
    u32 Pack(float opacity = 1) const;
};

// Once per frame: moves the fade-in, the hit flash and the brightness on, and mixes them with the status colours.
Tint AdvanceTint(Actor& actor);

// Opacity that a figure gains, or loses, in a frame.
constexpr float FADE_STEP = 0.05f;
