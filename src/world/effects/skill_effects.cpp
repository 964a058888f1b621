/*
 * Runs the pool of skill instances once a frame and darkens the scene while some of them ask for
 * it. UpdateSkillEffects counts down each delay, then hands the instance to the behaviour that
 * BehaviourOf picks for its skill. ShowSkillHits and HoldTargetsHurt share one walk over the
 * targets, which passes over absent actors and zero values. The dim level moves once all instances
 * have had their turn, and the scene material is then rebuilt from the zone's.
 */
#include "world/effects/skill_effects.h"

#include "render/draw_lists.h"
#include "world/actors/animation.h"
#include "world/effects/particle_presets.h"
#include "world/effects/skill_behaviours.h"
#include "world/effects/skill_ids.h"
#include "world/zone/atmosphere.h"

#include <algorithm>

namespace
{
constexpr float DIM_STEP = 0.02f;
constexpr float DIM_THRESHOLD = 0.75f;

struct Behaviour
{
    void (*run)(SkillEffect&) = nullptr;
    // The default lets a case that names only its function darken the scene.
    bool dimsScene = true;
};

Behaviour BehaviourOf(u16 skill)
{
    switch (skill)
    {
    case SKILL_HOLY_LIGHT:
    case SKILL_ICE_SHOCK:
    case SKILL_THUNDER_BALL:
    case SKILL_THUNDER_SHOCK:
    case SKILL_THUNDER_ANGRY:
    case SKILL_POISON_STICK:
    case SKILL_CURSE:
    case SKILL_MIND_EXPLODE: return {RunAnchorSprite};
    case SKILL_ICE_RAIN:
    case SKILL_EXPLODE:
    case SKILL_FLAME_STRIKE:
    case SKILL_POISON_CLOUD: return {RunGroundSprite};
    case SKILL_ICE_STORM:
    case SKILL_FIRE_STORM:
    case SKILL_THUNDER_DUST:
    case SKILL_DEMON_ANGRY: return {RunCasterSprite};
    case SKILL_LIGHT_BOLTS: return {RunLightBolt};
    case SKILL_GLOW: return {RunGlow};
    case SKILL_FIRE_MISSILE: return {RunFireMissile};
    case SKILL_FALLING_DROPS: return {RunFallingDrop};
    case SKILL_CHAIN_LIGHTNING: return {RunChainLink};
    case SKILL_HEAL:
    case SKILL_UNSEEN_HEAL: return {.run = RunPlainSprite, .dimsScene = false};
    case SKILL_LOGOUT: return {.run = RunGroundSprite, .dimsScene = false};
    default: return {.run = RunTimer, .dimsScene = false};
    }
}

void Run(SkillEffect& effect)
{
    const Behaviour behaviour = BehaviourOf(effect.m_wSkill);
    // One dimming instance is enough; a later one that does not dim must not take the request
    // back.
    g_bSceneDimRequest = g_bSceneDimRequest || behaviour.dimsScene;
    behaviour.run(effect);
}

// From 1 the level falls by 0.02 a frame and stops at the first value not above 0.75, which is
// 0.74 after thirteen frames. The way back is capped at 1.
void StepSceneDim()
{
    if (!g_bSceneDimRequest)
        g_fSceneDim = std::min(1.0f, g_fSceneDim + DIM_STEP);
    else if (g_fSceneDim > DIM_THRESHOLD)
        g_fSceneDim -= DIM_STEP;

    // Alpha and the emissive colour keep the zone's values, so only reflected light darkens.
    const auto dimmed = [](const Colour& c) {
        return Colour{c.r * g_fSceneDim, c.g * g_fSceneDim, c.b * g_fSceneDim, c.a};
    };
    g_SceneMaterial = {dimmed(g_ZoneMaterial.diffuse), dimmed(g_ZoneMaterial.ambient), g_ZoneMaterial.emissive};
}

template <typename Action>
void ForEachHitTarget(const SkillEffect& effect, Action action)
{
    for (int i = 0; i < effect.m_nTargets; ++i)
        if (Actor* target = ActorAt(effect.m_awTargetSlot[i]); target && effect.m_awValue[i] != 0)
            action(*target, effect.m_awValue[i]);
}
} // namespace

void Strike(Actor& target)
{
    StartHurtAction(target, true);
    SpawnActorRingBurst(target);
}

void StrikeWithNumber(Actor& target, u16 value)
{
    SpawnDamageNumber(&target.m_vHeadAnchor, value);
    Strike(target);
}

void ShowSkillHits(const SkillEffect& effect)
{
    ForEachHitTarget(effect,
                     [&](Actor& target, u16 value)
                     {
                         if (effect.m_wSkill == SKILL_ICE_SHOCK)
                             SpawnPaleSparks(target.m_vRenderPos, 5);
                         if (effect.m_wSkill == SKILL_THUNDER_ANGRY)
                             SpawnBlueGlow(target.m_vRenderPos, 30);
                         StrikeWithNumber(target, value);
                     });
}

void HoldTargetsHurt(const SkillEffect& effect)
{
    ForEachHitTarget(effect, [](Actor& target, u16) { StartHurtAction(target, true); });
}

void UpdateSkillEffects()
{
    g_aEffectDrawList.Clear();
    for (SkillEffect& effect : g_aSkillEffects)
    {
        if (!effect.m_bInUse)
            continue;
        // A delay of 2 skips two updates, and the instance first runs in the third.
        if (effect.m_iDelay > 0)
            --effect.m_iDelay;
        else
            Run(effect);
    }
    // Must follow the loop, as the requests of this frame are made in it.
    StepSceneDim();
}

void ClearSkillEffects()
{
    // Default instances are not in use. The list is emptied too, so that nothing of the old ones
    // waits to be drawn.
    g_aSkillEffects.fill({});
    g_aEffectDrawList.Clear();
}

void ResetSceneDim()
{
    g_bSceneDimRequest = false;
    g_fSceneDim = 1;
    g_SceneMaterial = g_ZoneMaterial;
}

// Not inline, so that AddressSanitizer guards the ends of the table.
std::array<SkillEffect, MAX_SKILL_EFFECTS> g_aSkillEffects;
