// The effects that the server asks for by number. A number that names none does nothing.
#pragma once

#include "platform/types.h"

struct Actor;

void PlayActorEffect(const Actor& actor, u16 effect);

// Nothing happens where there is no ground, or when a coordinate is not finite.
void PlayGroundEffect(u32 kind, float x, float y);

// A hit that lands at once: ShowDamage, then the bursts that its particle bits ask for.
void PlayHit(Actor& target, u16 kind, u16 particleBits, u16 value);
