/*
 * Moves arrows and thrown items through a fixed pool and shows their hits when they land.
 * LaunchProjectile fills a free entry, and each call of UpdateProjectiles takes every active one a
 * step further: it waits while a delay is left, flies while flight time is left, and otherwise
 * arrives and frees its entry. Targets are kept as actor slots and looked up again on arrival, as
 * an actor may be gone by then.
 */
#include "world/effects/projectiles.h"

#include "app/audio/sounds.h"
#include "common/angles.h"
#include "common/client_state.h"
#include "common/random.h"
#include "platform/clock.h"
#include "render/camera.h"
#include "render/sprite_life.h"
#include "ui/ui_sprites.h"
#include "world/actors/animation.h"
#include "world/actors/sprite_sets.h"
#include "world/camera_modes.h"
#include "world/effects/hit_bursts.h"
#include "world/effects/particle_presets.h"

#include <algorithm>

namespace
{
// Time units for each world unit of the way.
constexpr float ARROW_PACE = 0.1f;
constexpr float THROWN_PACE = 0.2f;

constexpr float THROWN_SPIN = 0.349f; // radians per frame
// 2/pi, so each quarter turn is one sector: 3.2 radians give 2.04, which truncates to sector 2.
constexpr float SECTORS_PER_RADIAN = 0.63662031f;
constexpr int LOUD_LEVEL = 6;

// Projectiles lie this far toward the eye.
constexpr float QUAD_DEPTH = 2.5f;

// An icon of 32 x 28 pixels.
constexpr QuadCorners THROWN_CORNERS = UprightRect(QUAD_DEPTH, -1.066f, 1.066f, -0.93f, 0.93f);

void AddTargets(Projectile& projectile, std::span<const HitTarget> targets)
{
    for (const HitTarget& target : targets.first(std::min<size_t>(targets.size(), MAX_HIT_TARGETS)))
    {
        if (const u16 slot = FindActorSlot(target.id); slot != NO_SLOT)
        {
            projectile.m_awTargetSlot[projectile.m_nTargets] = slot;
            projectile.m_asDamage[projectile.m_nTargets++] = target.value;
        }
    }
}

void InitProjectileVertices(Projectile& projectile)
{
    SetQuadNormal(projectile.m_aQuad, SPRITE_NORMAL);
    SetQuadColour(projectile.m_aQuad, OPAQUE_WHITE);
}

void ShowQuad(Projectile& projectile, const QuadCorners& corners, const UvRect& uv, const Mat4& turn)
{
    // The turn acts before the translation, so the quad turns about its own position and not about
    // the world's origin.
    PlaceQuad(projectile.m_aQuad, corners, turn * Translation(projectile.m_vPos));
    SetQuadUv(projectile.m_aQuad, uv);
}

void BuildThrownQuad(Projectile& projectile)
{
    projectile.m_fAngle = WrapAngle(projectile.m_fAngle + THROWN_SPIN);
    // The quad lies across the x axis, so RotationX spins it within its own plane before the
    // billboard turns it to the eye.
    if (const Sprite2D* icon = ItemIconSprite(projectile.m_iIcon))
        ShowQuad(projectile, THROWN_CORNERS, icon->Uv(), RotationX(projectile.m_fAngle) * g_mBillboard);
}

void BuildArrowQuad(Projectile& projectile)
{
    const SpriteTexture& texture = g_aiWeaponTexture[WEAPON_BOW - 1];
    if (!texture.HasSize())
        return;

    const auto sector =
        static_cast<size_t>(Truncate(WrapAngle(projectile.m_fAngle - g_fBillboardYaw) * SECTORS_PER_RADIAN));
    // Just under a full turn the product can round up to 4; the remainder keeps the index inside
    // the table.
    const SpriteElement& frame = g_aProjectileFrames[sector % g_aProjectileFrames.size()];
    QuadCorners corners;
    for (size_t corner = 0; corner < corners.size(); ++corner)
    {
        const Vec2 point = frame.m_afCorner[corner] * UNITS_PER_SPRITE_PIXEL;
        // Sprite pixels count downward and world z upward, hence the sign.
        corners[corner] = {QUAD_DEPTH, point.x, -point.y};
    }
    ShowQuad(projectile, corners, SourceUv(frame, texture), g_mBillboard);
}

void Wait(Projectile& projectile)
{
    projectile.m_iDelay = std::max(0, projectile.m_iDelay - g_iFrameTicks);
    // Both times follow the clock during the wait; otherwise the delay would count as flight and
    // the first step would jump.
    projectile.m_fStartTime = projectile.m_fLastTime = NowMs();
}

void Fly(Projectile& projectile)
{
    if (projectile.m_wType == PROJECTILE_TRAILING)
        SpawnTrailPuffs(projectile.m_vPos, projectile.m_vVelocity * (-1.0f / 15), 5);

    const u32 now = NowMs();
    // Unsigned subtraction stays right when the millisecond clock wraps past zero.
    const auto unitsSince = [now](u32 time) { return static_cast<float>(now - time) * TIME_UNITS_PER_MS; };
    // The frame that finds the time used up does not move the projectile. It only zeroes the
    // flight time, which sends the next update to Arrive.
    if (unitsSince(projectile.m_fStartTime) < projectile.m_fFlightTime)
        projectile.m_vPos += projectile.m_vVelocity * unitsSince(projectile.m_fLastTime);
    else
        projectile.m_fFlightTime = 0;
    projectile.m_fLastTime = now;

    if (projectile.m_bSpin)
        BuildThrownQuad(projectile);
    else
        BuildArrowQuad(projectile);
}

void ShowProjectileHit(Actor& target, u16 type, u16 value)
{
    // Tested before the type, so a value of 0 is a miss even for types that show no hits.
    if (value == 0)
        return ShowMiss(target);
    if (type == PROJECTILE_NORMAL)
        return ShowHit(target, value);

    if (type == PROJECTILE_TRAILING)
        SpawnImpactBurst(target.m_vCentre, {0, 0, 0.5f}, 25);
    if (type == PROJECTILE_TRAILING || type == PROJECTILE_CRITICAL)
        ShowDamage(target, DAMAGE_CRITICAL, value);
}

void Arrive(Projectile& projectile)
{
    projectile.m_bActive = false;
    for (int i = 0; i < projectile.m_nTargets; ++i)
    {
        Actor* target = ActorAt(projectile.m_awTargetSlot[i]);
        if (!target)
            continue;
        if (projectile.m_bApplyHits)
            ShowProjectileHit(*target, projectile.m_wType, projectile.m_asDamage[i]);
        // Done even when the hits are not shown here, and after them when they are.
        DieIfLastHitLanded(*target);
    }

    if (projectile.m_wLevel >= LOUD_LEVEL)
        PlaySoundEffect(SOUND_HEAVY_IMPACT);
    SpawnArrivalBursts(projectile.m_vPos, projectile.m_wBursts, projectile.m_wLevel);
}
} // namespace

void LaunchProjectile(const ProjectileLaunch& launch, std::span<const HitTarget> targets)
{
    const auto projectile =
        std::find_if(g_aProjectiles.begin(), g_aProjectiles.end(), [](const Projectile& p) { return !p.m_bActive; });
    if (projectile == g_aProjectiles.end())
        return;

    const bool thrown = launch.mode != PROJECTILE_SHOT;
    const Vec3 way = launch.to - launch.from;
    // The time grows with the distance, so the speed is constant: 30 units take an arrow 3 time
    // units and a thrown item 6. With no distance the time is 0, the velocity stays zero instead
    // of dividing by it, and the projectile arrives without flying.
    const float flightTime = Length(way) * (thrown ? THROWN_PACE : ARROW_PACE);
    const u32 now = NowMs();
    *projectile = {.m_bActive = true,
                   .m_iDelay = launch.delay,
                   .m_wBursts = launch.bursts,
                   .m_wType = launch.type,
                   .m_bApplyHits = launch.applyHits,
                   .m_bSpin = thrown,
                   .m_iIcon = launch.icon,
                   .m_vPos = launch.from,
                   .m_fAngle = thrown ? static_cast<float>(RandomBelow(3600)) * RADIANS_PER_DEGREE
                                      : GetVectorAngle2D(way.x, way.y),
                   .m_vVelocity = flightTime > 0 ? way * (1 / flightTime) : Vec3{},
                   .m_fFlightTime = flightTime,
                   .m_fStartTime = now,
                   .m_fLastTime = now,
                   .m_wLevel = launch.level};
    // The assignment above resets the quad and the target count, so both calls must follow it.
    InitProjectileVertices(*projectile);
    AddTargets(*projectile, targets);
}

void UpdateProjectiles()
{
    g_bAnyProjectile = false;
    for (Projectile& projectile : g_aProjectiles)
    {
        if (!projectile.m_bActive)
            continue;
        // Also set for a projectile that arrives in this update, so the flag drops one update
        // later.
        g_bAnyProjectile = true;
        if (projectile.m_iDelay > 0)
            Wait(projectile);
        else if (projectile.m_fFlightTime > 0)
            Fly(projectile);
        else
            Arrive(projectile);
    }
}

void ClearProjectiles()
{
    for (Projectile& projectile : g_aProjectiles)
        projectile.m_bActive = false;
    g_bAnyProjectile = false;
}

// Not inline, so that AddressSanitizer guards the ends of the table.
std::array<Projectile, MAX_PROJECTILES> g_aProjectiles;
