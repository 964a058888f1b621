/*
 * Builds ready-made particle looks, from a petal on the menu screen to the rays around a struck
 * actor, and hands them to Emit; the rising number goes to g_pDamageNumbers instead.
 * SpawnActorSparks, SpawnActorRingBurst and SpawnActorScatter test g_bEnableParticle themselves.
 * The spawners that take a position do not, so callers test it first if the switch is to count.
 * Where particles of one burst need different shapes, angles or colours, they are emitted one at a
 * time with fresh random numbers.
 */
#include "world/effects/particle_presets.h"

#include "app/audio/sounds.h"
#include "common/angles.h"
#include "common/client_state.h"
#include "common/options.h"
#include "common/random.h"
#include "render/damage_numbers.h"
#include "render/particle_system.h"
#include "ui/mouse.h"
#include "world/actors/actor.h"
#include "world/effects/recipe_helpers.h"

namespace
{
constexpr Colour WHITE{1, 1, 1, 1};

// Rays lie this far toward the eye, in front of the figure.
constexpr float RAY_DEPTH = 3;

// The desc is a copy, so its colours can be overwritten for each particle. Start and end colours
// are rolled apart, which makes every particle change hue as it lives. Any colour the caller sets
// is lost, and a count of 0 emits nothing.
void EmitInRandomColours(ParticleDesc desc, int count)
{
    const auto channel = [] { return RandomSteps(0, 100, 0.01f); };
    for (int i = 0; i < count; ++i)
    {
        desc.m_afStartColour = {channel(), channel(), channel(), 1};
        desc.m_afEndColour = Colour{channel(), channel(), channel(), 1};
        Emit(desc);
    }
}

// clang-format off
// A spike that shoots outward while it narrows to nothing.
void SpawnRingRay(const Vec3& centre, float degrees)
{
    const Vec3 pos = centre + RandomNudge();
    const int life = RandomBelow(8) + 8;
    // The jitter is added while the angle is still in degrees and turns the ray by up to 15 either
    // way.
    const float angle = WrapAngle((RandomSteps(-150, 300, 0.1f) + degrees) * RADIANS_PER_DEGREE);
    const float halfWidth = RandomSteps(5, 10, 0.1f);
    const float length = RandomSteps(30, 15, 0.1f);

    const auto frames = static_cast<float>(life);
    // Makes the final length depend on the life alone, as frames * 1.5 + 10. With a life of 10 and
    // a length of 4, the ray grows by (15 + 10 - 4) / 10 = 2.1 a frame and ends 25 long. Life is
    // at least 8, so the divisions hold.
    const float grow = (frames * 1.5f + 10 - length) / frames;
    // Each long edge closes in by this much a frame, so both meet as the life ends. The steps
    // below must follow the corner order of UprightRect: the first and third corners are the outer
    // end, the first and second the edge that moves down.
    const float narrow = halfWidth / frames;
    Emit({.m_bUseMatrix = true, .m_bBillboard = true, .m_bCustomQuad = true, .m_bMoveCorners = true,
          .m_iFrame = RandomBelow(2) == 0 ? FRAME_SPIKE : FRAME_BARBED_SPIKE, .m_vPos = pos,
          .m_iLifeMin = life, .m_iLifeMax = life,
          .m_iFadeIn = 2, .m_iFadeOut = 2, .m_afStartColour = WHITE,
          .m_avCorner = UprightRect(RAY_DEPTH, 2, length + 2, -halfWidth, halfWidth),
          .m_avCornerStep = {{{0, grow, -narrow}, {0, 0, -narrow}, {0, grow, narrow}, {0, 0, narrow}}},
          .m_matTransform = RotationX(angle)});
}

// A thin wedge in any direction, whose outer end drifts.
void SpawnScatterRay(const Vec3& centre)
{
    const Vec3 pos = centre + RandomNudge();
    const Mat4 turn = RotationXYZ({RandomAngle(), RandomAngle(), RandomAngle()});
    // The inner end lies 1 away from the centre, and the added 1 makes up for it: a roll of 15
    // gives a wedge from 1 to 16.
    const float length = RandomSteps(150, 50, 0.1f) + 1;
    // Given to the first and third corners only, which are the outer end; the inner end stays
    // where it is. The drift does not pass through the turn that the corners get.
    const Vec3 drift{0, RandomSteps(-25, 50, 0.01f), RandomSteps(-25, 50, 0.01f)};
    Emit({.m_bAdditive = true, .m_bDepthTest = true, .m_bCustomQuad = true, .m_bMoveCorners = true,
          .m_iFrame = FRAME_RAY, .m_vPos = pos,
          .m_iLifeMin = 30, .m_iLifeMax = 30,
          .m_iFadeIn = 10, .m_iFadeOut = 10, .m_afStartColour = WHITE,
          .m_avCorner = Transformed({{{0, length, 1.5f}, {0, 1, 0.1f}, {0, length, -1.5f}, {0, 1, -0.1f}}}, turn),
          .m_avCornerStep = {drift, {}, drift, {}}});
}

void SpawnBlueSparkPair(const Vec3& pos)
{
    const float speed = RandomSteps(4, 10, 0.02f);
    ParticleDesc spark{.m_bBillboard = true, .m_bAdditive = true, .m_bRandomAngle = true,
                       .m_iFrame = FRAME_FLAKE, .m_vPos = pos,
                       .m_vVelocity = TurnedAboutZ({speed, 0, 0}, RandomAngle()),
                       .m_iVelJitterMin = 1, .m_iVelJitterMax = 5, .m_iPosJitterMin = 5, .m_iPosJitterMax = 10,
                       .m_iLifeMin = 10, .m_iLifeMax = 20, .m_iSizeMin = 10, .m_iSizeMax = 20, .m_iSizeGrow = -2,
                       .m_iSpinRange = 15, .m_iFadeIn = 5, .m_iFadeOut = 5, .m_afStartColour = {0.6f, 0.6f, 1, 0.3f}};
    Emit(spark);

    // The smoke starts from the flake's desc and keeps its life, colour and largest size. Turning
    // the flake's velocity by a new angle gives it the same speed in another direction.
    spark.m_iFrame = FRAME_SMOKE;
    spark.m_vVelocity = TurnedAboutZ(spark.m_vVelocity, RandomAngle());
    spark.m_iVelJitterMin = 5;
    spark.m_iVelJitterMax = 15;
    spark.m_iSizeMin = 15;
    spark.m_iSizeGrow = 0;
    Emit(spark);
}
} // namespace

void SpawnMenuAmbientParticle()
{
    // Lets one petal through for every third value of the frame cycle: 0, 3 and 6 pass, while 1
    // and 2 return.
    if (g_iFrameCycle % 3 != 0)
        return;

    // Just below the picture and mostly to its left, since the petals drift up and to the right.
    const float x = RandomSteps(0, 11000, 0.1f) - 400;
    const float y = RandomSteps(0, 100, 0.1f) + PICTURE_HEIGHT;
    // The varying distance from the eye makes petals of the same size look larger or smaller.
    const float distance = RandomSteps(0, 200, 0.1f) + 75;
    Emit({.m_bBillboard = true, .m_bDepthTest = true, .m_bRandomAngle = true,
          .m_iFrame = FRAME_PETAL, .m_vPos = g_pCamera->ScreenToWorld(x, y, distance),
          .m_vVelocity = {RandomSteps(2, 10, 0.01f), RandomSteps(-5, 50, 0.01f), RandomSteps(5, 10, 0.01f)},
          .m_iLifeMin = 300, .m_iLifeMax = 600, .m_iSizeMin = 5, .m_iSizeMax = 15,
          .m_iSpinRange = RandomBelow(10) + 10, .m_iFadeIn = 20, .m_iFadeOut = 30, .m_afStartColour = WHITE});
}

void SpawnClickSparkle(int count)
{
    // The cursor is a screen point, so it is turned into a world position at a fixed distance of
    // 100. The spin range is rolled once, from 50 to 99, and shared by all petals of the click.
    Emit({.m_bBillboard = true, .m_bRandomAngle = true,
          .m_iFrame = FRAME_PETAL, .m_nCount = count,
          .m_vPos = g_pCamera->ScreenToWorld(static_cast<float>(g_iCursorX), static_cast<float>(g_iCursorY), 100),
          .m_iVelJitterMin = 10, .m_iVelJitterMax = 12,
          .m_iLifeMin = 50, .m_iLifeMax = 70, .m_iSizeMin = 7, .m_iSizeMax = 15,
          .m_iSpinRange = RandomBelow(50) + 50, .m_iFadeIn = 5, .m_iFadeOut = 20, .m_afStartColour = {1, 1, 1, 0.5f}});
}

void SpawnDamageNumber(const Vec3* anchor, u16 value)
{
    // Keeps the anchor's address, so pass a vector that lives in an actor and not a local one.
    // Unlike the numbers from RisingNumber, this one has no random nudge and no fade-in, and it
    // lives 60 frames instead of 70.
    g_pDamageNumbers->Spawn({.m_bBillboard = true, .m_bAttached = true, .m_bScaleKeys = true,
                             .m_iValue = value, .m_pvAttach = anchor, .m_vPos = {0, 0, 1},
                             .m_vVelocity = {0, 0, 0.1f},
                             .m_iLifeMin = 60, .m_iLifeMax = 60, .m_iScaleMin = 40, .m_iScaleMax = 40,
                             .m_iFadeOut = 30, .m_afStartColour = WHITE,
                             .m_aScaleKey = {{{SCALE_KEY_UNTIL_BELOW, 1, -0.15f}}}});
}

void SpawnActorSparks(const Actor& actor)
{
    if (!g_bEnableParticle)
        return;

    // All four corners share this step, so a streak keeps its shape while it slides 5 outward in
    // its 10 frames. It lies along y before the rotation, so each streak leaves along its own
    // angle.
    constexpr Vec3 OUTWARD{0, 0.5f, 0};
    for (int i = 0; i < 4; ++i)
        Emit({.m_bUseMatrix = true, .m_bBillboard = true, .m_bAdditive = true, .m_bCustomQuad = true,
              .m_bMoveCorners = true,
              .m_iFrame = FRAME_STREAK, .m_vPos = actor.m_vCentre + RandomNudge(),
              .m_iLifeMin = 10, .m_iLifeMax = 10,
              .m_iFadeIn = 2, .m_iFadeOut = 2, .m_afStartColour = {1, 1, 0.5f, 1},
              .m_afEndColour = Colour{1, 1, 0.5f, 0},
              .m_avCorner = UprightRect(RAY_DEPTH, 1, 4, -1.5f, 1.5f),
              .m_avCornerStep = {OUTWARD, OUTWARD, OUTWARD, OUTWARD}, .m_matTransform = RotationX(RandomAngle())});
}

void SpawnActorRingBurst(const Actor& actor)
{
    if (!g_bEnableParticle)
        return;
    // Gives eight rays, from 0 to 315 degrees. Stopping short of 360 keeps the first direction
    // from being used twice.
    for (int degrees = 0; degrees < 360; degrees += 45)
        SpawnRingRay(actor.m_vCentre, static_cast<float>(degrees));
}

void SpawnActorScatter(const Actor& actor, int count)
{
    if (!g_bEnableParticle)
        return;
    // Each ray rolls its own direction, length and drift; a count of 0 draws none.
    for (int i = 0; i < count; ++i)
        SpawnScatterRay(actor.m_vCentre);
}

void SpawnActorBurstWithSound(const Actor& actor)
{
    SpawnActorRingBurst(actor);
    // Leaving the jitter aside, the upward 0.7 is used up by the 0.04 pull after about 17 frames,
    // so the glows rise and then sink for the rest of their 35 to 50. The shrink rate is rolled
    // once, from -2 to -6, for all 20.
    Emit({.m_bBillboard = true, .m_bAdditive = true, .m_bDepthTest = true, .m_bRandomAngle = true,
          .m_iFrame = FRAME_GLOW, .m_nCount = 20, .m_vPos = actor.m_vRenderPos, .m_vVelocity = {0, 0, 0.7f},
          .m_vAccel = {0, 0, -0.04f},
          .m_iVelJitterMin = 50, .m_iVelJitterMax = 75, .m_iPosJitterMin = 2, .m_iPosJitterMax = 5,
          .m_iLifeMin = 35, .m_iLifeMax = 50, .m_iSizeMin = 20, .m_iSizeMax = 30, .m_iSizeGrow = -2 - RandomBelow(5),
          .m_iSpinRange = 10, .m_iFadeIn = 5, .m_iFadeOut = 5, .m_afStartColour = {1, 1, 0.3f, 0.8f}});
    PlaySoundEffect(SOUND_SKILL_1);
}

void SpawnTrailPuffs(const Vec3& pos, const Vec3& velocity, int count)
{
    // No colour or count is set here, since EmitInRandomColours fills in the colours and emits the
    // desc once for each particle.
    EmitInRandomColours({.m_bBillboard = true, .m_bAdditive = true, .m_bDepthTest = true, .m_bRandomAngle = true,
                         .m_iFrame = FRAME_TWINKLE, .m_vPos = pos, .m_vVelocity = velocity,
                         .m_iVelJitterMin = 15, .m_iVelJitterMax = 30, .m_iPosJitterMin = 2, .m_iPosJitterMax = 5,
                         .m_iLifeMin = 15, .m_iLifeMax = 30, .m_iSizeMin = 5, .m_iSizeMax = 10,
                         .m_iSpinRange = 30, .m_iFadeIn = 5, .m_iFadeOut = 5},
                        count);
}

void SpawnImpactBurst(const Vec3& pos, const Vec3& velocity, int count)
{
    // Differs from the trail puffs by its larger, longer-lived glows and by a pull that bends
    // their path downward.
    EmitInRandomColours({.m_bBillboard = true, .m_bAdditive = true, .m_bDepthTest = true, .m_bRandomAngle = true,
                         .m_iFrame = FRAME_GLOW, .m_vPos = pos, .m_vVelocity = velocity, .m_vAccel = {0, 0, -0.02f},
                         .m_iVelJitterMin = 25, .m_iVelJitterMax = 50, .m_iPosJitterMin = 2, .m_iPosJitterMax = 5,
                         .m_iLifeMin = 40, .m_iLifeMax = 60, .m_iSizeMin = 10, .m_iSizeMax = 30,
                         .m_iSpinRange = 30, .m_iFadeIn = 5, .m_iFadeOut = 15},
                        count);
}

void SpawnBlueGlow(const Vec3& pos, int count)
{
    // A single desc covers the whole count, so all glows share one colour and differ only in what
    // the ranges roll for each.
    Emit({.m_bBillboard = true, .m_bAdditive = true, .m_bRandomAngle = true,
          .m_iFrame = FRAME_GLOW, .m_nCount = count, .m_vPos = pos,
          .m_iVelJitterMin = 20, .m_iVelJitterMax = 35, .m_iPosJitterMin = 5, .m_iPosJitterMax = 10,
          .m_iLifeMin = 40, .m_iLifeMax = 60, .m_iSizeMin = 20, .m_iSizeMax = 30, .m_iSizeGrow = -2,
          .m_iSpinRange = 10, .m_iFadeIn = 2, .m_iFadeOut = 15, .m_afStartColour = {0.4f, 0.6f, 0.8f, 0.7f}});
}

void SpawnPaleSparks(const Vec3& pos, int count)
{
    // Jitter aside, the sparks rise for 12 frames, 0.6 / 0.05, before they fall. With a life of 10
    // to 30, some are gone before they turn.
    Emit({.m_bBillboard = true, .m_bAdditive = true, .m_bDepthTest = true, .m_bRandomAngle = true,
          .m_iFrame = FRAME_SHARD, .m_nCount = count, .m_vPos = pos, .m_vVelocity = {0, 0, 0.6f},
          .m_vAccel = {0, 0, -0.05f},
          .m_iVelJitterMin = 40, .m_iVelJitterMax = 60, .m_iPosJitterMin = 2, .m_iPosJitterMax = 5,
          .m_iLifeMin = 10, .m_iLifeMax = 30, .m_iSizeMin = 5, .m_iSizeMax = 20,
          .m_iSpinRange = 30, .m_iFadeIn = 5, .m_iFadeOut = 5, .m_afStartColour = {0.7f, 0.7f, 0.9f, 0.6f}});
}

void SpawnBlueSparkPairs(const Vec3& pos, int count)
{
    // The count is in pairs, a flake and a puff of smoke each, so 4 emits eight particles.
    for (int i = 0; i < count; ++i)
        SpawnBlueSparkPair(pos);
}

void SpawnFlameBurst(const Vec3& pos, int count)
{
    // Hit bursts, missiles and drops all share this look, with counts from 1 for a step of a trail
    // to 5 for a hit, so a change here shows in all of them.
    Emit({.m_bBillboard = true, .m_bAdditive = true, .m_bRandomAngle = true,
          .m_iFrame = FRAME_FLAME, .m_nCount = count, .m_vPos = pos,
          .m_iVelJitterMin = 5, .m_iVelJitterMax = 15, .m_iPosJitterMin = 15, .m_iPosJitterMax = 20,
          .m_iLifeMin = 20, .m_iLifeMax = 35, .m_iSizeMin = 20, .m_iSizeMax = 40, .m_iSizeGrow = 3,
          .m_iSpinRange = 10, .m_iFadeIn = 5, .m_iFadeOut = 8, .m_afStartColour = {1, 0.6f, 0.3f, 1}});
}
// clang-format on
