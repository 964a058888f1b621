// Arrows and thrown items on their way to their targets.
#pragma once

#include "platform/vertices.h"
#include "world/effects/hits.h"

#include <span>

constexpr int MAX_PROJECTILES = 128;

enum ProjectileMode : u8
{
    PROJECTILE_SHOT = 0,
    PROJECTILE_THROWN = 1, // any other mode flies like this one
};

// Other types show no hits.
enum ProjectileType : u16
{
    PROJECTILE_NORMAL = 1,
    PROJECTILE_CRITICAL = 2,
    PROJECTILE_TRAILING = 4,
};

struct ProjectileLaunch
{
    Vec3 from;
    Vec3 to;
    int delay = 0; // ticks
    u8 mode = PROJECTILE_SHOT;
    u8 type = 0;
    bool applyHits = false;
    u16 bursts = 0;
    u16 icon = 0;
    u16 level = 0;
};

struct Projectile
{
    bool m_bActive = false;
    int m_iDelay = 0; // ticks before the flight starts
    u16 m_wBursts = 0;
    u16 m_wType = 0;
    bool m_bApplyHits = false;
    bool m_bSpin = false; // a thrown item, drawn with the item texture; arrows use the bow's
    int m_iIcon = 0;
    Vec3 m_vPos;
    float m_fAngle = 0;      // an arrow's heading, a thrown item's spin
    Vec3 m_vVelocity;        // per time unit
    float m_fFlightTime = 0; // time units; 0 once it has arrived
    u32 m_fStartTime = 0;
    u32 m_fLastTime = 0;
    SpriteQuad m_aQuad{}; // has no size while there is nothing to show
    u16 m_wLevel = 0;
    int m_nTargets = 0;
    std::array<u16, MAX_HIT_TARGETS> m_awTargetSlot{};
    std::array<u16, MAX_HIT_TARGETS> m_asDamage{};
};

extern std::array<Projectile, MAX_PROJECTILES> g_aProjectiles;

// Whether the last update found any projectile.
inline bool g_bAnyProjectile = false;

// Dropped when the pool is full. Targets that are not in view are left out.
void LaunchProjectile(const ProjectileLaunch& launch, std::span<const HitTarget> targets);

void UpdateProjectiles();
void ClearProjectiles();
