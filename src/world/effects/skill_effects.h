// The running instances that show a skill and time its hits.
#pragma once

#include "common/lookup.h"
#include "platform/render_state.h"
#include "render/render_states.h"
#include "world/actors/sprite_sets.h"
#include "world/effects/hits.h"

#include <algorithm>
#include <span>

constexpr int MAX_SKILL_EFFECTS = 128;
constexpr int NO_EFFECT_SLOT = -1;

// The radius of a skill's circle on the ground, in world units: the marker of its cast and the spread of its rain,
// drops and explosions. No zone's view reaches beyond the default far plane, so a wider circle from the server is held
// to that; nothing of it would be seen, and a radius above 32767 would no longer scatter at all.
constexpr u16 MAX_EFFECT_RADIUS = static_cast<u16>(DEFAULT_FAR_PLANE);

constexpr u16 BoundedEffectRadius(u16 radius)
{
    return std::min(radius, MAX_EFFECT_RADIUS);
}

struct SkillEffect
{
    bool m_bInUse = false;
    bool m_bApplyOnEnd = false;                           // the targets' hits are shown when this instance ends
    int m_iDelay = 0;                                     // frames
    int m_iDuration = 0;                                  // frames, of an instance without a sprite set
    std::array<int, EFFECT_TRACK_COUNT> m_aiTrackFrame{}; // without a set, the first counts the frames run
    std::array<int, EFFECT_TRACK_COUNT> m_aiTrackTicks{};
    int m_iEffectSlot = NO_EFFECT_SLOT;
    Vec3 m_vPos;
    Vec3 m_vVelocity;
    u16 m_wSkill = 0;
    u16 m_wCaster = NO_SLOT;
    u16 m_wAnchor = NO_SLOT; // an actor slot; for a chain, the number of the link
    int m_nTargets = 0;
    std::array<u16, MAX_HIT_TARGETS + 1> m_awTargetSlot{}; // a chain starts with its caster
    std::array<u16, MAX_HIT_TARGETS + 1> m_awValue{};
    std::array<bool, EFFECT_TRACK_COUNT> m_abTrackVisible{};
    std::array<SpriteQuad, EFFECT_TRACK_COUNT> m_aVertex{};
};

extern std::array<SkillEffect, MAX_SKILL_EFFECTS> g_aSkillEffects;

struct SkillResult
{
    u16 casterId = NO_ID;
    u16 skill = 0;
    u16 level = 0;
    u16 x = 0;
    u16 y = 0;
    u16 radius = 0;
    std::span<const HitTarget> targets; // at most MAX_HIT_TARGETS count
};

// Loads the skill's sprite set if need be. A full pool starts fewer instances.
void SpawnSkillEffect(SkillResult result);

void SpawnLogoutEffect(const Vec3& point);

// Runs every instance for one frame, fills the effect draw list and dims the scene material.
void UpdateSkillEffects();

// Ends every instance without showing its hits: at a world load, whose actor slots and ground are another zone's.
void ClearSkillEffects();

// Set by every running effect that darkens the scene; the world frame clears it before the updates.
inline bool g_bSceneDimRequest = false;
inline float g_fSceneDim = 1;

// The zone's material times g_fSceneDim.
inline Material g_SceneMaterial;

// Full brightness, no request, and the zone's material as the scene's.
void ResetSceneDim();
