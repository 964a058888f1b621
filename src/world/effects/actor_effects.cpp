/*
 * Turns effect numbers into particles and sounds. PlayActorEffect looks a number up in a table
 * whose rows combine a scatter, a ring, a burst function and a sound, all placed by the actor.
 * PlayGroundEffect has its own numbering and first finds the height of the ground under a point.
 * Both share the Spawn functions, which are particle recipes given a position. PlayHit stands
 * apart and passes a hit on to the damage display and the hit bursts.
 */
#include "world/effects/actor_effects.h"

#include "app/audio/sounds.h"
#include "common/random.h"
#include "render/particle_system.h"
#include "world/actors/actor.h"
#include "world/effects/hit_bursts.h"
#include "world/effects/particle_presets.h"
#include "world/effects/recipe_helpers.h"
#include "world/effects/skill_effects.h"
#include "world/zone/terrain.h"

namespace
{
// These numbers are separate from those in ACTOR_EFFECTS: 5 and 6 have no row there.
enum GroundEffectKind : u32
{
    GROUND_EFFECT_GOLDEN_GLOW = 1,
    GROUND_EFFECT_RISING_LIGHTS = 5,
    GROUND_EFFECT_LOGOUT = 6,
};

// Added to an actor's render position, which raises a burst by 4 along z.
constexpr Vec3 TO_CHEST{0, 0, 4};
constexpr Colour GOLD{1, 1, 0.3f, 0.8f};
constexpr Colour GREEN{0.3f, 1, 0.3f, 0.8f};

// Completes a recipe to one of soft, slowly turning lights.
void EmitGlows(ParticleDesc desc)
{
    // The recipe is a copy, and the fields set here replace whatever the caller put in them. A
    // recipe that needs another frame, spin or fade has to call Emit itself.
    desc.m_bBillboard = desc.m_bAdditive = desc.m_bRandomAngle = true;
    desc.m_iFrame = FRAME_GLOW;
    desc.m_iSpinRange = 10;
    desc.m_iFadeIn = desc.m_iFadeOut = 5;
    Emit(desc);
}

// clang-format off
void SpawnGoldenGlow(const Vec3& pos)
{
    // Velocity and acceleration both point up, so the glow climbs faster as it shrinks.
    EmitGlows({.m_nCount = 30, .m_vPos = pos, .m_vVelocity = {0, 0, 0.005f}, .m_vAccel = {0, 0, 0.005f},
               .m_iVelJitterMin = 10, .m_iVelJitterMax = 25, .m_iPosJitterMin = 10, .m_iPosJitterMax = 25,
               .m_iLifeMin = 50, .m_iLifeMax = 100, .m_iSizeMin = 15, .m_iSizeMax = 40, .m_iSizeGrow = -5,
               .m_afStartColour = GOLD});
}

void SpawnShrinkingGreenGlow(const Vec3& pos)
{
    // The growth is negative, from -1 to -5, and is drawn once per call, so the 30 lights of one
    // burst share it.
    EmitGlows({.m_nCount = 30, .m_vPos = pos, .m_vVelocity = {0, 0, 0.01f},
               .m_iVelJitterMin = 10, .m_iVelJitterMax = 10, .m_iPosJitterMin = 10, .m_iPosJitterMax = 25,
               .m_iLifeMin = 30, .m_iLifeMax = 60, .m_iSizeMin = 15, .m_iSizeMax = 40,
               .m_iSizeGrow = -1 - RandomBelow(5),
               .m_afStartColour = GREEN});
}

void SpawnSwellingGreenGlow(const Vec3& pos)
{
    // The counterpart of the shrinking glow: smaller sizes at the start, a positive growth from 1
    // to 5, and no velocity of its own beyond the jitter.
    EmitGlows({.m_nCount = 30, .m_vPos = pos,
               .m_iVelJitterMin = 10, .m_iVelJitterMax = 10, .m_iPosJitterMin = 3, .m_iPosJitterMax = 10,
               .m_iLifeMin = 30, .m_iLifeMax = 60, .m_iSizeMin = 5, .m_iSizeMax = 20,
               .m_iSizeGrow = 1 + RandomBelow(5),
               .m_afStartColour = GREEN});
}

void SpawnGoldenFountain(const Vec3& pos)
{
    // The pull downward cancels the upward speed after 0.7 / 0.05 = 14 steps, well within a life
    // of 30 to 40, so the lights rise and fall back. This glow asks for the depth test, which the
    // other glow recipes leave at its default.
    EmitGlows({.m_bDepthTest = true,
               .m_nCount = 20, .m_vPos = pos, .m_vVelocity = {0, 0, 0.7f}, .m_vAccel = {0, 0, -0.05f},
               .m_iVelJitterMin = 40, .m_iVelJitterMax = 60, .m_iPosJitterMin = 2, .m_iPosJitterMax = 5,
               .m_iLifeMin = 30, .m_iLifeMax = 40, .m_iSizeMin = 20, .m_iSizeMax = 30,
               .m_iSizeGrow = -1 - RandomBelow(5),
               .m_afStartColour = GOLD});
}

void SpawnLogoutGlow(const Vec3& pos)
{
    EmitGlows({.m_nCount = 30, .m_vPos = pos, .m_vVelocity = {0, 0, 0.4f},
               .m_iVelJitterMin = 30, .m_iVelJitterMax = 40, .m_iPosJitterMin = 10, .m_iPosJitterMax = 25,
               .m_iLifeMin = 40, .m_iLifeMax = 60, .m_iSizeMin = 5, .m_iSizeMax = 20, .m_iSizeGrow = -1,
               .m_afStartColour = {0.2f, 0.2f, 0.8f, 0.5f}});
}

void SpawnDustRing(const Vec3& pos)
{
    // The slowdown uses up the speed in 0.8 / 0.02 = 40 steps, which is also the life, so the ring
    // comes to rest just as it vanishes.
    EmitRing({.m_bBillboard = true, .m_bRandomAngle = true,
              .m_iFrame = FRAME_SMOKE, .m_vPos = pos, .m_vVelocity = {0.8f, 0, 0}, .m_vAccel = {-0.02f, 0, 0},
              .m_iLifeMin = 40, .m_iLifeMax = 40, .m_iSizeMin = 30, .m_iSizeMax = 30, .m_iSizeGrow = -1,
              .m_iSpinRange = 15, .m_iFadeIn = 5, .m_iFadeOut = 20, .m_afStartColour = {0.7f, 0.7f, 0.4f, 0.4f}});
}

void SpawnSmokePuffs(const Vec3& pos)
{
    // No velocity is set, so the puffs drift apart through jitter alone. Smoke does not ask for
    // additive blending, which would make it glow.
    Emit({.m_bBillboard = true, .m_bRandomAngle = true,
          .m_iFrame = FRAME_SMOKE, .m_nCount = 8, .m_vPos = pos,
          .m_iVelJitterMin = 10, .m_iVelJitterMax = 20,
          .m_iLifeMin = 35, .m_iLifeMax = 45, .m_iSizeMin = 20, .m_iSizeMax = 40, .m_iSizeGrow = -1,
          .m_iSpinRange = 15, .m_iFadeIn = 5, .m_iFadeOut = 20, .m_afStartColour = {0.7f, 0.7f, 0.7f, 0.4f}});
}

void SpawnRisingLights(const Vec3& pos)
{
    for (int i = 0; i < 30; ++i)
    {
        // Each light is emitted by itself, because one description holds a single orbit radius and
        // angle and these must differ from light to light.
        const float radius = RandomSteps(10, 30, 0.1f);
        const float angle = RandomAngle();
        Emit({.m_bBillboard = true, .m_bAdditive = true, .m_bOrbit = true,
              .m_iFrame = FRAME_TWINKLE, .m_vPos = pos, .m_vVelocity = {0, 0, RandomSteps(5, 10, 0.02f)},
              .m_iLifeMin = 50, .m_iLifeMax = 70, .m_iSizeMin = 10, .m_iSizeMax = 25,
              .m_iFadeIn = 15, .m_iFadeOut = 15, .m_afStartColour = {1, 1, 1, 0.5f},
              .m_vOrbitOffset = {radius, 0, 0}, .m_vOrbitAngle = {0, 0, angle}});
    }
}
// clang-format on

struct ActorEffect
{
    u16 number = 0;
    bool scatter = false;
    bool ring = false;
    // Null for a row without a burst; Play tests it before the call.
    void (*burst)(const Vec3& pos) = nullptr;
    Sound sound = SOUND_NONE;
};

// The numbers have gaps, such as 5, 6, 8, 12 and 20, and a lookup of those finds nothing. Number 7
// combines a ring, a fountain and a sound, while 16, 17, 18 and 21 are sounds only.
constexpr ActorEffect ACTOR_EFFECTS[] = {
    {.number = 1, .burst = SpawnGoldenGlow},
    {.number = 2, .burst = SpawnShrinkingGreenGlow},
    {.number = 3, .scatter = true},
    {.number = 4, .ring = true},
    {.number = 7, .ring = true, .burst = SpawnGoldenFountain, .sound = SOUND_SKILL_1},
    {.number = 9, .burst = SpawnDustRing, .sound = SOUND_SKILL_2},
    {.number = 10, .scatter = true, .sound = SOUND_SKILL_3},
    {.number = 11, .scatter = true, .sound = SOUND_SKILL_4},
    {.number = 13, .scatter = true, .sound = SOUND_SKILL_10},
    {.number = 14, .scatter = true},
    {.number = 15, .scatter = true, .sound = SOUND_SKILL_12},
    {.number = 16, .sound = SOUND_SKILL_5},
    {.number = 17, .sound = SOUND_SKILL_6},
    {.number = 18, .sound = SOUND_SKILL_7},
    {.number = 19, .scatter = true, .sound = SOUND_SKILL_8},
    {.number = 21, .sound = SOUND_ACTOR_SIGNAL},
    {.number = 22, .burst = SpawnSwellingGreenGlow},
    {.number = 23, .burst = SpawnSmokePuffs},
};

void Play(const ActorEffect& effect, const Actor& actor)
{
    if (effect.scatter)
        SpawnActorScatter(actor, 20);
    if (effect.ring)
        SpawnActorRingBurst(actor);
    if (effect.burst)
        effect.burst(actor.m_vRenderPos + TO_CHEST);
    // Called for every row, so a row without a sound passes SOUND_NONE.
    PlaySoundEffect(effect.sound);
}
} // namespace

void PlayActorEffect(const Actor& actor, u16 effect)
{
    // The search does not stop at a match. The numbers are unique now, but two rows with the same
    // one would both play.
    for (const ActorEffect& row : ACTOR_EFFECTS)
        if (row.number == effect)
            Play(row, actor);
}

void PlayGroundEffect(u32 kind, float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    // The probe starts at GROUND_PROBE_HEIGHT, and the hit gives the distance from there down to
    // the ground.
    const GroundHit ground = g_pTerrain->FindGroundHit({x, y, GROUND_PROBE_HEIGHT});
    if (!ground.Found())
        return;

    // The distance is measured from the probe, so subtracting it turns it into a height in the
    // world.
    const float groundZ = GROUND_PROBE_HEIGHT - ground.distance;
    const Vec3 chest{x, y, groundZ + 4.05f};
    switch (kind)
    {
    case GROUND_EFFECT_GOLDEN_GLOW: return SpawnGoldenGlow(chest);
    // The random height is drawn once, so all 30 lights of a call start from the same level.
    case GROUND_EFFECT_RISING_LIGHTS: return SpawnRisingLights({x, y, groundZ + RandomSteps(-30, 20, 0.1f)});
    // Two effects in one: the particle glow and the logout effect, both at the same point.
    case GROUND_EFFECT_LOGOUT: SpawnLogoutGlow(chest); return SpawnLogoutEffect(chest);
    default: return;
    }
}

void PlayHit(Actor& target, u16 kind, u16 particleBits, u16 value)
{
    // The kind and value go only to the damage display; the bursts depend on the particle bits
    // alone.
    ShowDamage(target, kind, value);

    // Only a scheduled hit has a shockwave.
    SpawnHitBursts(target.m_vCentre, particleBits & ~HIT_BURST_SHOCKWAVE);
}
