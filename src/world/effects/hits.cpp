/*
 * Shows what a hit does to an actor, and keeps later hits from reaching the wrong one. ShowDamage
 * maps a kind to a number or glyph, sparks, flinch and sound; ShowMiss and ShowHit go through it.
 * RunHitReaction plays a scheduled event in a fixed order: the reaction, the particle bursts, then
 * the death check. HasPendingHits and ForgetActorSlot both search the shared projectile array by
 * actor slot.
 */
#include "world/effects/hits.h"

#include "app/audio/sounds.h"
#include "common/options.h"
#include "common/random.h"
#include "net/requests.h"
#include "render/damage_numbers.h"
#include "world/actors/animation.h"
#include "world/effects/hit_bursts.h"
#include "world/effects/particle_presets.h"
#include "world/effects/projectiles.h"
#include "world/effects/recipe_helpers.h"
#include "world/effects/skill_effects.h"
#include "world/effects/skill_ids.h"
#include "world/picking.h"

#include <algorithm>

namespace
{
constexpr int FLASH_FRAMES = 6;

// How often a hit breaks off the attack of an actor that is no player.
constexpr int INTERRUPT_PERCENT = 20;

constexpr Colour RED{1, 0, 0, 1};
constexpr Colour WHITE{1, 1, 1, 1};
constexpr Colour YELLOW{1, 1, 0, 1};
constexpr Colour GREEN{0, 1, 0, 1};
constexpr Colour CYAN{0, 1, 1, 1};

// clang-format off
DamageNumberDesc RisingNumber(const Actor& target, u16 value, const Colour& colour)
{
    // The number hangs on the address of the target's own head anchor, and m_vPos is only an
    // offset from it. The target therefore has to be the live actor, not a local copy.
    return {.m_bBillboard = true, .m_bAttached = true, .m_bScaleKeys = true,
            .m_iValue = value, .m_pvAttach = &target.m_vHeadAnchor, .m_vPos = RandomNudge() + Vec3{0, 0, 2},
            .m_vVelocity = {0, 0, 0.1f},
            .m_iLifeMin = 70, .m_iLifeMax = 70, .m_iScaleMin = 40, .m_iScaleMax = 40,
            .m_iFadeIn = 20, .m_iFadeOut = 20, .m_afStartColour = colour,
            .m_aScaleKey = {{{SCALE_KEY_UNTIL_BELOW, 1, -0.15f}}}};
}
// clang-format on

void ShowNumber(const Actor& target, u16 value, const Colour& colour)
{
    g_pDamageNumbers->Spawn(RisingNumber(target, value, colour));
}

void ShowMissGlyph(const Actor& target, const Colour& colour)
{
    DamageNumberDesc glyph = RisingNumber(target, 0, colour);
    glyph.m_iGlyphType = DAMAGE_GLYPH_SPECIAL;
    g_pDamageNumbers->Spawn(glyph);
    PlaySoundEffect(SOUND_MISS);
}

void Flinch(Actor& target, u16 value, bool interruptAttack)
{
    target.m_iFlashFrames = FLASH_FRAMES;
    // A value of 0, as ShowBlock passes, still flashes and sounds but leaves the actor's current
    // action alone.
    if (value != 0)
        StartHurtAction(target, interruptAttack);
    if (g_bSoundDevice && g_bEnableSound)
        PlaySoundEffect(SOUND_HIT_1 + RandomBelow(3));
}

void ShowPlainHit(Actor& target, u16 value, const Colour& colour, int interruptPercent)
{
    ShowNumber(target, value, colour);
    SpawnActorSparks(target);
    // The roll runs from 0 to 99, so 0 percent never interrupts and 20 percent does so on rolls 0
    // to 19. With a value of 0 the roll has no effect, since Flinch skips the hurt action.
    Flinch(target, value, RandomBelow(100) < interruptPercent);
}

void ShowCriticalHit(Actor& target, u16 value)
{
    DamageNumberDesc number = RisingNumber(target, value, YELLOW);
    // Starts at half the usual scale and uses two keys in turn: the first makes the number swell,
    // the second shrinks it again.
    number.m_iScaleMin = number.m_iScaleMax = 20;
    number.m_aScaleKey = {{{SCALE_KEY_UNTIL_ABOVE, 5, 0.35f}, {SCALE_KEY_UNTIL_BELOW, 2, -0.15f}}};
    g_pDamageNumbers->Spawn(number);
    SpawnActorRingBurst(target);
    Flinch(target, value, true);
}

void ShowBlock(Actor& target)
{
    SpawnActorSparks(target);
    Flinch(target, 0, false);
}

void ShowReaction(Actor& target, u16 reaction, u16 value)
{
    // An unknown reaction shows nothing at all, though RunHitReaction still goes on to the bursts
    // and the death check.
    if (reaction > REACTION_HEAVY)
        return;

    // The order of the tests decides: a miss ignores its value, and a 0 in any other reaction
    // becomes a block, even for a critical. A heavy reaction with value 12 is shown as a plain hit
    // and gets its extra burst below.
    if (reaction == REACTION_MISS)
        ShowMiss(target);
    else if (value == 0)
        ShowBlock(target);
    else if (reaction == REACTION_CRITICAL)
        ShowCriticalHit(target, value);
    else
        ShowHit(target, value);

    if (reaction == REACTION_HEAVY)
        SpawnActorBurstWithSound(target);
}
} // namespace

void ShowDamage(Actor& target, u16 kind, u16 value)
{
    switch (kind)
    {
    case DAMAGE_MISS_PLAYER: return ShowMissGlyph(target, RED);
    case DAMAGE_MISS_OTHER: return ShowMissGlyph(target, WHITE);
    case DAMAGE_HIT_PLAYER: return ShowPlainHit(target, value, RED, 0);
    case DAMAGE_HIT_OTHER: return ShowPlainHit(target, value, WHITE, INTERRUPT_PERCENT);
    case DAMAGE_CRITICAL: return ShowCriticalHit(target, value);
    case DAMAGE_BLOCKED: return ShowBlock(target);
    case DAMAGE_GREEN: return ShowNumber(target, value, GREEN);
    case DAMAGE_CYAN:
    case DAMAGE_CYAN_TOO: return ShowNumber(target, value, CYAN);
    default: return;
    }
}

void ShowMiss(Actor& target)
{
    ShowDamage(target, target.m_iKind == ACTOR_KIND_PLAYER ? DAMAGE_MISS_PLAYER : DAMAGE_MISS_OTHER, 0);
}

void ShowHit(Actor& target, u16 value)
{
    ShowDamage(target, target.m_iKind == ACTOR_KIND_PLAYER ? DAMAGE_HIT_PLAYER : DAMAGE_HIT_OTHER, value);
}

void RunHitReaction(Actor& target, const ActorEvent& event)
{
    ShowReaction(target, event.m_wReaction, event.m_wValue);
    SpawnHitBursts(target.m_vCentre, event.m_wParticles);
    DieIfLastHitLanded(target);
}

bool HasPendingHits(const Actor& actor)
{
    const auto isScheduled = [](const ActorEvent& event) { return event.m_iDelay > 0; };
    // A projectile counts by its first target and first damage value, so one that carries 0 there
    // does not hold the actor up.
    const auto isFlyingHere = [slot = SlotOf(actor)](const Projectile& projectile)
    { return projectile.m_bActive && projectile.m_awTargetSlot[0] == slot && projectile.m_asDamage[0] != 0; };
    return std::any_of(actor.m_aEvents.begin(), actor.m_aEvents.end(), isScheduled) ||
           std::any_of(g_aProjectiles.begin(), g_aProjectiles.end(), isFlyingHere);
}

void ForgetActorSlot(u16 slot)
{
    // Overwrites the field in place, so a target list keeps its length and the values stored at
    // the same indexes still line up.
    const auto forget = [slot](u16& held)
    {
        if (held == slot)
            held = u16{NO_SLOT};
    };
    for (Projectile& projectile : g_aProjectiles)
        std::ranges::for_each(projectile.m_awTargetSlot, forget);
    for (SkillEffect& effect : g_aSkillEffects)
    {
        forget(effect.m_wCaster);
        // RunChainLink uses the anchor as an index into m_awTargetSlot. If link 3 were cleared
        // because slot 3 is freed, it would index that list with NO_SLOT.
        if (effect.m_wSkill != SKILL_CHAIN_LIGHTNING) // whose anchor numbers a link of the chain
            forget(effect.m_wAnchor);
        std::ranges::for_each(effect.m_awTargetSlot, forget);
    }
    for (Actor& caster : ActorSlots())
        if (caster.m_iCastTarget == slot)
            caster.m_iCastTarget = NO_SLOT;
    // The slot number means an actor only together with this kind; a target of another kind with
    // the same number stays.
    if (g_iActionTargetKind == PICK_MONSTER && g_iActionTargetSlot == slot)
        ClearActionTarget(); // its marker
}
