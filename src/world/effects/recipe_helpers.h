// The small random draws, places and turns that the effect recipes share.
//
// A recipe draws its random numbers in the order that its description gives, and that order is part of its contract.
// A braced list, such as {nudge(), nudge(), nudge()} or a recipe's designated fields, is evaluated from left to right,
// but the arguments of a call are not: a tidy-up must keep draws in braces or in statements of their own.
#pragma once

#include "render/particle_desc.h"

// One of `steps` values: first, first + 1, ..., each times the unit.
float RandomSteps(int first, int steps, float unit = 1);

// Up to a quarter of a unit along each axis.
Vec3 RandomNudge();

// Leans something upright by up to 60 degrees about each axis.
Mat4 RandomTilt();

Vec3 AboveGround(Vec2 point, float height);
Vec3 TurnedAboutZ(const Vec3& vector, float radians);
QuadCorners Transformed(QuadCorners corners, const Mat4& matrix);

// Eighteen particles that fly apart over the ground, 20 degrees from one another. The recipe's velocity and
// acceleration are those of the first and are turned for the others.
void EmitRing(const ParticleDesc& first);
