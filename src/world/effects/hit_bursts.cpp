/*
 * Turns a bit mask into particle bursts. The two public functions test g_bEnableParticle once,
 * then run one helper for each bit they know, so a single call can give several bursts. The
 * helpers in this file fill a ParticleDesc and hand it to Emit or EmitRing without looking at the
 * switch again. Hit bursts have fixed counts, while arrival bursts scale with level. Both kinds of
 * frost go through SpawnFrost, and the arrival flames and frost take their distance from
 * ArrivalSpread.
 */
#include "world/effects/hit_bursts.h"

#include "common/angles.h"
#include "common/options.h"
#include "common/random.h"
#include "render/particle_system.h"
#include "world/effects/particle_presets.h"
#include "world/effects/recipe_helpers.h"

namespace
{
// Serves both as the count handed to SpawnFlameBurst and as the number of Emit calls in the cloud
// and wisp loops.
constexpr int HIT_BURST_PARTICLES = 5;

struct Range
{
    int min = 0;
    int max = 0;
};

// Holds only what differs between the hit frost and the arrival frost; the rest of the look is
// fixed in SpawnFrost.
struct Frost
{
    Vec3 pos;
    int count = 0;
    // Given as a positive number, which SpawnFrost negates to point the velocity down the z axis.
    float sinkSpeed = 0;
    Range spread;
    Range flakeSize;
    Range mistSize;
    float alpha = 0;
};

// clang-format off
// Flakes that melt, in a mist that sinks with them.
void SpawnFrost(const Frost& frost)
{
    ParticleDesc desc{.m_bBillboard = true, .m_bAdditive = true, .m_bRandomAngle = true,
                      .m_iFrame = FRAME_FLAKE, .m_nCount = frost.count, .m_vPos = frost.pos,
                      .m_vVelocity = {0, 0, -frost.sinkSpeed},
                      .m_iVelJitterMin = 5, .m_iVelJitterMax = 15, .m_iPosJitterMin = frost.spread.min,
                      .m_iPosJitterMax = frost.spread.max,
                      .m_iLifeMin = 20, .m_iLifeMax = 30, .m_iSizeMin = frost.flakeSize.min,
                      .m_iSizeMax = frost.flakeSize.max, .m_iSizeGrow = -2,
                      .m_iSpinRange = 15, .m_iFadeIn = 5, .m_iFadeOut = 5,
                      .m_afStartColour = {0.6f, 0.6f, 1, frost.alpha}};
    Emit(desc);

    // The mist reuses the flakes' desc, so it keeps their count, velocity, spread, life and
    // colour. Whatever is meant for the flakes alone has to be reset here, as the shrinking is
    // below.
    desc.m_iFrame = FRAME_SMOKE;
    desc.m_iSizeMin = frost.mistSize.min;
    desc.m_iSizeMax = frost.mistSize.max;
    desc.m_iSizeGrow = 0;
    Emit(desc);
}

void SpawnHitFrost(const Vec3& centre)
{
    SpawnFrost({.pos = centre + Vec3{0, 0, 3},
                .count = 4,
                .sinkSpeed = 0.2f,
                .spread = {15, 20},
                .flakeSize = {10, 20},
                .mistSize = {15, 20},
                .alpha = 0.3f});
}

void SpawnHitClouds(const Vec3& centre)
{
    // Emitting one cloud at a time rolls the growth anew for each, from 6 to 11. A single Emit
    // with a count would give all five the same growth.
    for (int i = 0; i < HIT_BURST_PARTICLES; ++i)
        Emit({.m_bBillboard = true, .m_bRandomAngle = true,
              .m_iFrame = FRAME_CLOUD, .m_vPos = centre,
              .m_iVelJitterMin = 10, .m_iVelJitterMax = 20, .m_iPosJitterMin = 10, .m_iPosJitterMax = 20,
              .m_iLifeMin = 15, .m_iLifeMax = 25, .m_iSizeMin = 15, .m_iSizeMax = 25,
              .m_iSizeGrow = RandomBelow(6) + 6,
              .m_iFadeIn = 5, .m_iFadeOut = 5, .m_afStartColour = {0.5f, 0.5f, 0.8f, 0.5f}});
}

void SpawnHitWisps(const Vec3& centre)
{
    for (int i = 0; i < HIT_BURST_PARTICLES; ++i)
    {
        // The integer division drops the tenths, so the angle is a whole number of degrees from 0
        // to 359: a roll of 1234 gives 123.
        const int degrees = RandomBelow(3600) / 10;
        Emit({.m_bBillboard = true, .m_bAdditive = true, .m_bRandomAngle = true,
              .m_iFrame = FRAME_SMOKE, .m_vPos = centre,
              .m_vVelocity = TurnedAboutZ({0.3f, 0, 0}, static_cast<float>(degrees) * RADIANS_PER_DEGREE),
              .m_iLifeMin = 20, .m_iLifeMax = 30, .m_iSizeMin = 10, .m_iSizeMax = 20, .m_iSizeGrow = -1,
              .m_iSpinRange = 30, .m_iFadeIn = 5, .m_iFadeOut = 5, .m_afStartColour = {1, 0.6f, 1, 0.3f}});
    }
}

void SpawnHitShockwave(const Vec3& centre)
{
    // A green above 1 stays at full strength for the first half of the life.
    Emit({.m_bBillboard = true, .m_bAdditive = true, .m_bRandomAngle = true,
          .m_iFrame = FRAME_SHOCKWAVE, .m_vPos = centre,
          .m_iPosJitterMin = 5, .m_iPosJitterMax = 10,
          .m_iLifeMin = 17, .m_iLifeMax = 22, .m_iSizeMin = 20, .m_iSizeMax = 30, .m_iSizeGrow = 100,
          .m_iFadeIn = 2, .m_iFadeOut = 5, .m_afStartColour = {0.5f, 1.5f, 0.5f, 0.7f},
          .m_afEndColour = Colour{0.5f, 0.5f, 0.5f, 0.7f}});
}

Range ArrivalSpread(int level)
{
    // The band is always 5 wide and moves out by 10 a level: level 0 gives 15 to 20, level 3 gives
    // 45 to 50.
    return {10 * level + 15, 10 * level + 20};
}

void SpawnArrivalFlames(const Vec3& pos, int level)
{
    const Range spread = ArrivalSpread(level);
    // Level raises the count, the distance and the size together: at level 3 there are 13 flames
    // of size 23 to 33.
    Emit({.m_bBillboard = true, .m_bAdditive = true, .m_bRandomAngle = true,
          .m_iFrame = FRAME_FLAME, .m_nCount = level + 10, .m_vPos = pos,
          .m_iVelJitterMin = 5, .m_iVelJitterMax = 15, .m_iPosJitterMin = spread.min, .m_iPosJitterMax = spread.max,
          .m_iLifeMin = 30, .m_iLifeMax = 30, .m_iSizeMin = level + 20, .m_iSizeMax = level + 30, .m_iSizeGrow = 5,
          .m_iSpinRange = 15, .m_iFadeIn = 5, .m_iFadeOut = 5, .m_afStartColour = {1, 0.6f, 0.3f, 1}});
}

void SpawnArrivalFrost(const Vec3& pos, int level)
{
    // The flakes keep their size at every level; count, distance and mist size are what grow.
    SpawnFrost({.pos = pos + Vec3{0, 0, 5},
                .count = level + 10,
                .sinkSpeed = 0.15f,
                .spread = ArrivalSpread(level),
                .flakeSize = {15, 20},
                .mistSize = {level + 15, level + 20},
                .alpha = 1});
}

void SpawnArrivalCloudRing(const Vec3& pos, int level)
{
    // Life is three times the level and the fade-out equals it, so at level 10 the ring lives 30
    // frames with a fade-out of 10.
    EmitRing({.m_bBillboard = true, .m_bRandomAngle = true,
              .m_iFrame = FRAME_CLOUD, .m_vPos = pos, .m_vVelocity = {0.5f, 0, 0},
              .m_iLifeMin = 3 * level, .m_iLifeMax = 3 * level, .m_iSizeMin = level + 15, .m_iSizeMax = level + 15,
              .m_iSizeGrow = -1,
              .m_iSpinRange = 30, .m_iFadeIn = 5, .m_iFadeOut = level, .m_afStartColour = {1, 1, 1, 1}});
}
// clang-format on
} // namespace

// The bits are tested one by one: 0x05 gives flames and clouds, 0 gives nothing, and bits outside
// the enum are ignored.
void SpawnHitBursts(const Vec3& centre, u16 bits)
{
    if (!g_bEnableParticle)
        return;
    if (bits & HIT_BURST_FLAMES)
        SpawnFlameBurst(centre + RandomNudge(), HIT_BURST_PARTICLES);
    if (bits & HIT_BURST_FROST)
        SpawnHitFrost(centre);
    if (bits & HIT_BURST_CLOUDS)
        SpawnHitClouds(centre);
    if (bits & HIT_BURST_WISPS)
        SpawnHitWisps(centre);
    if (bits & HIT_BURST_SHOCKWAVE)
        SpawnHitShockwave(centre);
}

// The masks of the two functions are not interchangeable: 0x04 asks for the cloud ring here, but
// for loose clouds in SpawnHitBursts.
void SpawnArrivalBursts(const Vec3& pos, u16 bits, int level)
{
    if (!g_bEnableParticle)
        return;
    if (bits & ARRIVAL_BURST_FLAMES)
        SpawnArrivalFlames(pos, level);
    if (bits & ARRIVAL_BURST_FROST)
        SpawnArrivalFrost(pos, level);
    if (bits & ARRIVAL_BURST_CLOUD_RING)
        SpawnArrivalCloudRing(pos, level);
}
