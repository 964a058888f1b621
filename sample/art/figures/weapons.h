#pragma once

#include "sample/art/canvas.h"

namespace sample::figures
{

// Every weapon lies within this box about its grip.
constexpr Box WEAPON_BOUNDS{-24, -56, 52, 84};

// Weapon kind 1..9, gripped at the origin: a blade points up, a bow shoots to the right.
void DrawWeapon(Canvas& canvas, int kind);

// Centred on the origin, flying to the right.
void DrawArrow(Canvas& canvas);

} // namespace sample::figures
