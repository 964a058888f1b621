/*
 * Turns a recipe's ranges and angles into drawn values and matrices; a range whose ends are equal
 * uses up no random number.
 */
#include "render/particle_desc.h"

#include "common/angles.h"
#include "common/random.h"

int RandomInRange(int min, int max)
{
    return min == max ? max : min + RandomBelow(max - min);
}

float RandomAngle()
{
    return static_cast<float>(RandomBelow(3600)) * 0.1f * RADIANS_PER_DEGREE;
}

Mat4 RotationXYZ(const Vec3& radians)
{
    return RotationX(radians.x) * RotationY(radians.y) * RotationZ(radians.z);
}

Mat4 FlatOnGround()
{
    return RotationY(-90 * RADIANS_PER_DEGREE);
}
