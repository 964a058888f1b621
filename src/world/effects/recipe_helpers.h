// The small random draws, places and turns that the effect recipes share.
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
