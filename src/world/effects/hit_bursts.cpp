#include "world/effects/hit_bursts.h"

#include "common/angles.h"
#include "common/options.h"
#include "common/random.h"
#include "render/particle_system.h"
#include "world/effects/particle_presets.h"
#include "world/effects/recipe_helpers.h"

namespace
{
constexpr int HIT_BURST_PARTICLES = 5;

struct Frost
{
    Vec3 pos;
    int count = 0;
    float sinkSpeed = 0;
    RandomRange spread;
    RandomRange flakeSize;
    RandomRange mistSize;
    float alpha = 0;
};

// Flakes that melt, in a mist that sinks with them.
void SpawnFrost(const Frost& frost)
{
    ParticleDesc desc{.m_bBillboard = true,
                      .m_bAdditive = true,
                      .m_bRandomAngle = true,
                      .m_iFrame = FRAME_FLAKE,
                      .m_nCount = frost.count,
                      .m_vPos = frost.pos,
                      .m_vVelocity = {0, 0, -frost.sinkSpeed},
                      .m_iVelJitter = {5, 15},
                      .m_iPosJitter = frost.spread,
                      .m_iLife = {20, 30},
                      .m_iSize = frost.flakeSize,
                      .m_iSizeGrow = -2,
                      .m_iSpinRange = 15,
                      .m_iFade = {5, 5},
                      .m_afStartColour = {0.6f, 0.6f, 1, frost.alpha}};
    Emit(desc);

    desc.m_iFrame = FRAME_SMOKE;
    desc.m_iSize = frost.mistSize;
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
    for (int i = 0; i < HIT_BURST_PARTICLES; ++i)
        Emit({.m_bBillboard = true,
              .m_bRandomAngle = true,
              .m_iFrame = FRAME_CLOUD,
              .m_vPos = centre,
              .m_iVelJitter = {10, 20},
              .m_iPosJitter = {10, 20},
              .m_iLife = {15, 25},
              .m_iSize = {15, 25},
              .m_iSizeGrow = RandomBelow(6) + 6,
              .m_iFade = {5, 5},
              .m_afStartColour = {0.5f, 0.5f, 0.8f, 0.5f}});
}

void SpawnHitWisps(const Vec3& centre)
{
    for (int i = 0; i < HIT_BURST_PARTICLES; ++i)
    {
        const int degrees = RandomBelow(3600) / 10;
        Emit({.m_bBillboard = true,
              .m_bAdditive = true,
              .m_bRandomAngle = true,
              .m_iFrame = FRAME_SMOKE,
              .m_vPos = centre,
              .m_vVelocity = TurnedAboutZ({0.3f, 0, 0}, static_cast<float>(degrees) * RADIANS_PER_DEGREE),
              .m_iLife = {20, 30},
              .m_iSize = {10, 20},
              .m_iSizeGrow = -1,
              .m_iSpinRange = 30,
              .m_iFade = {5, 5},
              .m_afStartColour = {1, 0.6f, 1, 0.3f}});
    }
}

void SpawnHitShockwave(const Vec3& centre)
{
    // A green above 1 stays at full strength for the first half of the life.
    Emit({.m_bBillboard = true,
          .m_bAdditive = true,
          .m_bRandomAngle = true,
          .m_iFrame = FRAME_SHOCKWAVE,
          .m_vPos = centre,
          .m_iPosJitter = {5, 10},
          .m_iLife = {17, 22},
          .m_iSize = {20, 30},
          .m_iSizeGrow = 100,
          .m_iFade = {2, 5},
          .m_afStartColour = {0.5f, 1.5f, 0.5f, 0.7f},
          .m_afEndColour = Colour{0.5f, 0.5f, 0.5f, 0.7f}});
}

RandomRange ArrivalSpread(int level)
{
    return {10 * level + 15, 10 * level + 20};
}

void SpawnArrivalFlames(const Vec3& pos, int level)
{
    Emit({.m_bBillboard = true,
          .m_bAdditive = true,
          .m_bRandomAngle = true,
          .m_iFrame = FRAME_FLAME,
          .m_nCount = level + 10,
          .m_vPos = pos,
          .m_iVelJitter = {5, 15},
          .m_iPosJitter = ArrivalSpread(level),
          .m_iLife = {30, 30},
          .m_iSize = {level + 20, level + 30},
          .m_iSizeGrow = 5,
          .m_iSpinRange = 15,
          .m_iFade = {5, 5},
          .m_afStartColour = {1, 0.6f, 0.3f, 1}});
}

void SpawnArrivalFrost(const Vec3& pos, int level)
{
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
    EmitRing({.m_bBillboard = true,
              .m_bRandomAngle = true,
              .m_iFrame = FRAME_CLOUD,
              .m_vPos = pos,
              .m_vVelocity = {0.5f, 0, 0},
              .m_iLife = {3 * level, 3 * level},
              .m_iSize = {level + 15, level + 15},
              .m_iSizeGrow = -1,
              .m_iSpinRange = 30,
              .m_iFade = {5, level},
              .m_afStartColour = {1, 1, 1, 1}});
}
} // namespace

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
