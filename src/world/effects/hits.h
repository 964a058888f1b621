// How a hit is shown on an actor: number, flash, hurt pose, sound and particles.
#pragma once

#include "platform/types.h"

struct Actor;
struct ActorEvent;

enum DamageKind : u16
{
    DAMAGE_MISS_PLAYER = 0,
    DAMAGE_MISS_OTHER = 1,
    DAMAGE_HIT_PLAYER = 2,
    DAMAGE_HIT_OTHER = 3,
    DAMAGE_CRITICAL = 4,
    DAMAGE_BLOCKED = 5,
    DAMAGE_GREEN = 6,
    DAMAGE_CYAN = 7,
    DAMAGE_CYAN_TOO = 8,
};

enum HitReaction : u16
{
    REACTION_MISS = 0,
    REACTION_HIT = 1,
    REACTION_CRITICAL = 2,
    REACTION_HEAVY = 3,
};

// The most targets that one shot or one skill can have.
constexpr int MAX_HIT_TARGETS = 24;

// A target as the server names it.
struct HitTarget
{
    u16 id = 0;
    u16 value = 0;
};

// A kind that is none of DamageKind shows nothing.
void ShowDamage(Actor& target, u16 kind, u16 value);

// These two choose the kind by whether the target is a player.
void ShowMiss(Actor& target);
void ShowHit(Actor& target, u16 value);

// Shows a scheduled hit. The caller frees the event's entry first, so that it no longer counts as pending.
void RunHitReaction(Actor& target, const ActorEvent& event);

// Whether a scheduled hit or a damaging projectile is still on its way; a dead actor stays up until none is.
bool HasPendingHits(const Actor& actor);

// Called as the slot is freed: no projectile, skill effect, cast or attack marker aimed at it shows its hits, nor
// draws, on whoever takes the slot next.
void ForgetActorSlot(u16 slot);
