/*
 * Draws random numbers, finds ground heights and turns vectors for the effect recipes. RandomNudge
 * and RandomTilt draw through RandomSteps, and EmitRing turns through TurnedAboutZ, so a change to
 * either helper reaches those too.
 */
#include "world/effects/recipe_helpers.h"

#include "common/angles.h"
#include "common/random.h"
#include "render/particle_system.h"
#include "world/zone/terrain.h"

float RandomSteps(int first, int steps, float unit)
{
    return static_cast<float>(first + RandomBelow(steps)) * unit;
}

Vec3 RandomNudge()
{
    const auto nudge = [] { return RandomSteps(-25, 50, 0.01f); };
    return {nudge(), nudge(), nudge()};
}

Mat4 RandomTilt()
{
    // Tenths of a degree from -60.0 to 59.9; the upper end itself is not drawn.
    const auto lean = [] { return RandomSteps(-600, 1200, 0.1f) * RADIANS_PER_DEGREE; };
    return RotationXYZ({lean(), lean(), lean()});
}

Vec3 AboveGround(Vec2 point, float height)
{
    return {point.x, point.y, g_pTerrain->GetGroundHeight(point.x, point.y) + height};
}

Vec3 TurnedAboutZ(const Vec3& vector, float radians)
{
    return TransformCoord(vector, RotationZ(radians));
}

QuadCorners Transformed(QuadCorners corners, const Mat4& matrix)
{
    for (Vec3& corner : corners)
        corner = TransformCoord(corner, matrix);
    return corners;
}

void EmitRing(const ParticleDesc& first)
{
    ParticleDesc desc = first;
    for (int degrees = 0; degrees < 360; degrees += 20)
    {
        const float angle = static_cast<float>(degrees) * RADIANS_PER_DEGREE;
        // Each turn starts from the first particle's vectors, not from the previous ones, so no
        // rounding error builds up.
        desc.m_vVelocity = TurnedAboutZ(first.m_vVelocity, angle);
        desc.m_vAccel = TurnedAboutZ(first.m_vAccel, angle);
        Emit(desc);
    }
}
