/*
 * Holds the recipes for the ambient particles of a zone: each function fills a particle
 * description and hands it to Emit. Small helpers supply the shared parts, such as the flags of a
 * puff, glow or circling glow and the random offsets. Values drawn at random here are drawn once
 * per description, so particles emitted together share them and differ only by the jitter fields.
 * Recipes that need separate values for each particle loop and emit one at a time.
 */
#include "world/zone/ambience_presets.h"

#include "common/random.h"
#include "render/particle_system.h"
#include "world/effects/recipe_helpers.h"
#include "world/zone/atmosphere.h"

namespace
{

// Up to that many tenths of a unit to either side.
Vec3 RandomOffset(int across, int up)
{
    // RandomSteps takes the lowest value and the span above it. An argument of 25 gives -25 to 25
    // steps, so -2.5 to 2.5 units.
    return Vec3{RandomSteps(-across, 2 * across), RandomSteps(-across, 2 * across), RandomSteps(-up, 2 * up)} * 0.1f;
}

// A point in the box from which the wind, which blows along -x, carries things past the player.
Vec3 RandomUpwind()
{
    // In units: 5 to 55 along x, 75 to either side and 25 up or down. The x part is always
    // positive, so things start upwind of the player.
    return Vec3{RandomSteps(50, 500), RandomSteps(-750, 1500), RandomSteps(-250, 500)} * 0.1f;
}

Colour RandomSparkColour()
{
    // Runs from 0 to 0.8 and is used for the alpha too, so some sparks are barely visible.
    const auto channel = [] { return RandomSteps(0, 80) * 0.01f; };
    return {channel(), channel(), channel(), channel()};
}

// The kinds of particle that most recipes start from.
ParticleDesc Puff(ParticleDesc desc)
{
    // Takes a copy and sets only these flags; what the recipe filled in stays.
    desc.m_bBillboard = desc.m_bDepthTest = desc.m_bRandomAngle = true;
    return desc;
}

ParticleDesc Glow(ParticleDesc desc)
{
    desc.m_bAdditive = true;
    return Puff(desc);
}

// The description holds one radius and one random starting angle, so particles emitted by one call
// circle together. Unlike Puff, it leaves the particle's own angle alone.
ParticleDesc CirclingGlow(float radius, float radiansPerFrame, ParticleDesc desc)
{
    desc.m_bBillboard = desc.m_bAdditive = desc.m_bDepthTest = desc.m_bOrbit = true;
    desc.m_vOrbitOffset.x = radius;
    desc.m_vOrbitAngle.z = RandomAngle();
    desc.m_vOrbitSpin.z = radiansPerFrame;
    return desc;
}

// clang-format off
void SpawnFlame(const Vec3& pos, int count, int jitterMin, int jitterMax, int size)
{
    // The largest size is 10 above the given one, so large flames start at 20 to 30 and small ones
    // at 10 to 20, and both shrink. The shortest life, 15, still leaves 4 between the fade-in of 3
    // and the fade-out of 8; longer fades would overlap.
    Emit(Glow({.m_iFrame = FRAME_FLAME, .m_nCount = count, .m_vPos = pos, .m_vVelocity = {0, 0, 0.02f},
               .m_vAccel = {0, 0, 0.01f},
               .m_iVelJitterMax = 3, .m_iPosJitterMin = jitterMin, .m_iPosJitterMax = jitterMax,
               .m_iLifeMin = 15, .m_iLifeMax = 20, .m_iSizeMin = size, .m_iSizeMax = size + 10, .m_iSizeGrow = -3,
               .m_iSpinRange = 10, .m_iFadeIn = 3, .m_iFadeOut = 8, .m_afStartColour = {1, 0.6f, 0.3f, 1}}));
}

void SpawnSmokePuffs(const Vec3& pos, int count, float speed, int size)
{
    // Not additive: this dark grey would only brighten what lies behind it, where blending by
    // alpha darkens a light background.
    Emit(Puff({.m_iFrame = FRAME_SMOKE, .m_nCount = count, .m_vPos = pos, .m_vVelocity = {0, 0, speed},
               .m_vAccel = {0, 0, 0.005f},
               .m_iVelJitterMax = 2,
               .m_iLifeMin = 60, .m_iLifeMax = 60, .m_iSizeMin = size, .m_iSizeMax = size, .m_iSizeGrow = -1,
               .m_iSpinRange = 2, .m_iFadeIn = 5, .m_iFadeOut = 20, .m_afStartColour = {0.2f, 0.2f, 0.2f, 0.3f}}));
}

void SpawnFallingSpeck(int frame, const Vec3& pos, const Vec3& velocity, int jitterMin, int jitterMax, int life)
{
    // Sets no count, because SpawnSnowfall and SpawnRain call this once for each speck with its
    // own start and velocity.
    Emit(Puff({.m_iFrame = frame, .m_vPos = pos, .m_vVelocity = velocity,
               .m_iVelJitterMin = jitterMin, .m_iVelJitterMax = jitterMax, .m_iPosJitterMin = 2,
               .m_iPosJitterMax = 5,
               .m_iLifeMin = life, .m_iLifeMax = life, .m_iSizeMin = 4, .m_iSizeMax = 7,
               .m_iSpinRange = 30, .m_iFadeIn = 5, .m_iFadeOut = 5, .m_afStartColour = {1, 1, 1, 0.7f}}));
}

} // namespace

void SpawnZonePointRing(const Vec3& pos)
{
    // Used for both the corners and their step. A negative half swaps the sides, so the step of
    // -0.2 draws each corner inwards: over a life of 60 the half width goes from 15 to 3. The
    // square is built upright, and the matrix lays it flat.
    const auto square = [](float half) { return UprightRect(0, -half, half, -half, half); };
    Emit({.m_bUseMatrix = true, .m_bDepthTest = true, .m_bCustomQuad = true, .m_bMoveCorners = true,
          .m_iFrame = FRAME_SIGIL, .m_vPos = pos, .m_vVelocity = {0, 0, -0.05f},
          .m_iLifeMin = 60, .m_iLifeMax = 60,
          .m_iSpinRange = 20, .m_iFadeIn = 10, .m_iFadeOut = 10, .m_afStartColour = {1, 1, 1, 0.1f},
          .m_avCorner = square(15), .m_avCornerStep = square(-0.2f), .m_matTransform = FlatOnGround()});
}

void SpawnZonePointSpark(const Vec3& pos)
{
    // The radius is 4.5 to 9.5 units. The angle is 3 degrees per frame, so a life of 100 frames
    // makes 300 degrees, not quite a full turn, while the spark climbs 15 units.
    Emit(CirclingGlow(RandomSteps(45, 50) * 0.1f, 0.05235f,
                      {.m_iFrame = FRAME_GLOW, .m_vPos = pos, .m_vVelocity = {0, 0, 0.15f},
                       .m_iLifeMin = 100, .m_iLifeMax = 100, .m_iSizeMin = 15, .m_iSizeMax = 18, .m_iSizeGrow = -1,
                       .m_iFadeIn = 20, .m_iFadeOut = 20, .m_afStartColour = {1, 1, 1, 0.8f}}));
}

void SpawnLargeFlame(const Vec3& pos, int count)
{
    SpawnFlame(pos, count, 2, 7, 20);
}

void SpawnSmallFlame(const Vec3& pos, int count)
{
    SpawnFlame(pos, count, 0, 3, 10);
}

void SpawnSmoke(const Vec3& pos, int count)
{
    SpawnSmokePuffs(pos, count, 0.05f, 20);
}

void SpawnLargeSmoke(const Vec3& pos, int count)
{
    SpawnSmokePuffs(pos, count, 0.06f, 40);
}

void SpawnSpray(const Vec3& pos, int count)
{
    // Leaves at 0.5 upwards and 0.12 outwards in a random direction. The pull of 0.025 per frame
    // stops the rise after 20 frames; the droplet is back at its starting height around frame 40
    // and spends the rest of its 60 below it.
    Emit(Glow({.m_iFrame = FRAME_DROPLET, .m_nCount = count, .m_vPos = pos,
               .m_vVelocity = TurnedAboutZ({0.12f, 0, 0.5f}, RandomAngle()), .m_vAccel = {0, 0, -0.025f},
               .m_iVelJitterMin = 1, .m_iVelJitterMax = 5, .m_iPosJitterMax = 5,
               .m_iLifeMin = 60, .m_iLifeMax = 60, .m_iSizeMin = 5, .m_iSizeMax = 10, .m_iSizeGrow = 10,
               .m_iSpinRange = 15, .m_iFadeOut = 5, .m_afStartColour = {0.6f, 0.6f, 0.9f, 0.9f}}));
}

void SpawnMist(const Vec3& pos, int count)
{
    Emit(Glow({.m_iFrame = FRAME_DROPLET, .m_nCount = count, .m_vPos = pos, .m_vVelocity = {0.2f, -0.025f, -0.1f},
               .m_vAccel = {0, 0, -0.02f},
               .m_iVelJitterMin = 1, .m_iVelJitterMax = 2, .m_iPosJitterMin = 2, .m_iPosJitterMax = 5,
               .m_iLifeMin = 60, .m_iLifeMax = 60, .m_iSizeMin = 5, .m_iSizeMax = 15, .m_iSizeGrow = 2,
               .m_iSpinRange = 15, .m_iFadeOut = 5, .m_afStartColour = {0.3f, 0.3f, 0.5f, 0.3f}}));
}

void SpawnGreenGlow(const Vec3& pos, int count)
{
    Emit(Glow({.m_iFrame = FRAME_GLOW, .m_nCount = count, .m_vPos = pos,
               .m_iVelJitterMax = 3, .m_iPosJitterMax = 5,
               .m_iLifeMin = 25, .m_iLifeMax = 25, .m_iSizeMin = 40, .m_iSizeMax = 60, .m_iSizeGrow = -1,
               .m_iSpinRange = 5, .m_iFadeIn = 5, .m_iFadeOut = 5, .m_afStartColour = {0.2f, 0.6f, 0.2f, 0.5f}}));
}

void SpawnRisingSpin(const Vec3& pos, int count)
{
    // Starts 4 below the given point and climbs 0.1 per frame, so it ends 3 to 6 above it after 70
    // to 100 frames. At 5 degrees per frame a full turn takes 72.
    Emit(CirclingGlow(RandomSteps(25, 25) * 0.1f, 0.08725f,
                      {.m_iFrame = FRAME_TWINKLE, .m_nCount = count, .m_vPos = pos - Vec3{0, 0, 4},
                       .m_vVelocity = {0, 0, 0.1f},
                       .m_iLifeMin = 70, .m_iLifeMax = 100, .m_iSizeMin = 7, .m_iSizeMax = 12, .m_iSizeGrow = -1,
                       .m_iFadeIn = 15, .m_iFadeOut = 10, .m_afStartColour = {0.2f, 0.4f, 0.8f, 0.5f}}));
}

void SpawnFallingSparks(const Vec3& pos, int count)
{
    // One Emit per spark, so that each gets its own pair of colours to change between; a count in
    // the description would give them all the same pair.
    for (int n = 0; n < count; ++n)
        Emit(Glow({.m_iFrame = FRAME_TWINKLE, .m_vPos = pos, .m_vVelocity = {0, 0, -0.05f},
                   .m_iVelJitterMin = 4, .m_iVelJitterMax = 8, .m_iPosJitterMin = 2, .m_iPosJitterMax = 10,
                   .m_iLifeMin = 15, .m_iLifeMax = 30, .m_iSizeMin = 3, .m_iSizeMax = 7,
                   .m_iSpinRange = 30, .m_iFadeIn = 5, .m_iFadeOut = 5, .m_afStartColour = RandomSparkColour(),
                   .m_afEndColour = RandomSparkColour()}));
}

void SpawnDriftingMote(const Vec3& pos, int count)
{
    // Between 0.1 and 0.3. The floor keeps a mote from being invisible for its whole life.
    const float alpha = RandomSteps(0, 20) * 0.01f + 0.1f;
    // At -3 per frame for 60 frames a mote travels 180 units along x. It starts at most 55 upwind,
    // so it sweeps past the player and far beyond.
    Emit(Puff({.m_iFrame = FRAME_SMOKE, .m_nCount = count, .m_vPos = pos + RandomUpwind(), .m_vVelocity = {-3, 0, 0},
               .m_iVelJitterMin = 1, .m_iVelJitterMax = 2, .m_iPosJitterMin = 2, .m_iPosJitterMax = 5,
               .m_iLifeMin = 60, .m_iLifeMax = 60, .m_iSizeMin = 150, .m_iSizeMax = 300, .m_iSizeGrow = 2,
               .m_iSpinRange = 15, .m_iFadeIn = 5, .m_iFadeOut = 5, .m_afStartColour = {0.7f, 0.7f, 0.4f, alpha}}));
}

void SpawnColoredMote(const Vec3& pos, int count, const Colour& colour)
{
    const float angle = RandomAngle();
    // The distance is in whole units, 30 to 130 from the given point, in a random direction. The
    // shift added below is at most 2.5 per axis.
    Vec3 start = pos + TurnedAboutZ({RandomSteps(30, 100), 0, 0}, angle);
    start += RandomOffset(25, 25);
    // Each call draws a new offset of up to 50 units across and 25 up or down, so the end and both
    // tangents differ.
    const auto wander = [] { return RandomOffset(500, 250); };
    // Sets no velocity: the path is a Hermite curve from start to end, shaped by the two tangents.
    // All particles of one call are given the same curve.
    Emit({.m_bBillboard = true, .m_bAdditive = true, .m_bRandomAngle = true, .m_bHermite = true,
          .m_iFrame = FRAME_GLOW, .m_nCount = count,
          .m_iLifeMin = 240, .m_iLifeMax = 240, .m_iSizeMin = 10, .m_iSizeMax = 20,
          .m_iSpinRange = 10, .m_iFadeIn = 30, .m_iFadeOut = 30, .m_afStartColour = colour,
          .m_vHermiteStart = start, .m_vHermiteStartTangent = wander(), .m_vHermiteEnd = start + wander(),
          .m_vHermiteEndTangent = wander()});
}
// clang-format on

void SpawnSnowfall(const Vec3& pos, int count)
{
    for (int n = 0; n < count; ++n)
    {
        // Turning the square of 60 to either side by a random angle keeps its corners from showing
        // as a fixed pattern around the player.
        const float angle = RandomAngle();
        const float y = RandomSteps(-60, 120);
        const float x = RandomSteps(-60, 120);
        // Falls at 0.12 to 0.22 per frame. Over a life of 180 that is 21.6 to 39.6 units before
        // jitter, so a flake that starts 40 up fades out above the player's feet.
        const Vec3 velocity{0, 0, -0.12f - RandomSteps(0, 100) * 0.001f};
        const int frame = RandomBelow(2) == 0 ? FRAME_FLAKE : FRAME_GLOW;
        SpawnFallingSpeck(frame, pos + TurnedAboutZ({x, y, 40}, angle), velocity, 1, 5, 180);
    }
}

void SpawnRain(const Vec3& pos, int count)
{
    for (int n = 0; n < count; ++n)
    {
        // Raised by 20, so drops start between 5 below and 45 above the given point.
        const Vec3 start = pos + RandomUpwind() + Vec3{0, 0, 20};
        // In its 50 frames a drop moves 50 units along -x and 20 to 45 down, before jitter. That
        // carries those from upwind through the view around the player.
        SpawnFallingSpeck(FRAME_GLOW, start, {-1, 0, -0.4f - RandomSteps(0, 50) * 0.01f}, 5, 10, 50);
    }
}
