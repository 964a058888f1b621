// Actions and the frames that show them. Time counts in ticks.
#pragma once

#include "world/actors/actor.h"

void AdvanceActorAnimations();

// Both restart the action from its first frame; SetActorAction leaves an actor that already has it alone.
void SetActorAction(Actor& actor, int action);
void ForceActorAction(Actor& actor, int action);

// Goes back to the first frame of the current action.
void RestartAction(Actor& actor);

// The stance or the attack that goes with the actor's weapon.
void SetIdleStance(Actor& actor);
void SetAttackAction(Actor& actor);

// Shows a changed weapon at once when the actor is in a stance.
void RefreshIdleStance(Actor& actor);

// A dead actor with no hit on its way dies instead. An attack is only interrupted when forced.
void StartHurtAction(Actor& actor, bool forced);

// Lays a dead actor down once no hit is on its way to it. False, with nothing changed, for any other.
bool DieIfLastHitLanded(Actor& actor);

// After a turn: shows the same moment of the action in the new direction's frames.
void SeekMonsterAnimation(Actor& actor);

// The length of an action, and the time to its impact. 0 without the actor's sprite set.
int GetPlayerActionTicks(const Actor& player, int action);
int GetPlayerActionHitTicks(const Actor& player, int action);
int GetMonsterActionTicks(const Actor& monster, int action);
int GetMonsterActionHitTicks(const Actor& monster, int action);

// Whichever of the two fits the actor; 0 for an NPC.
int GetActionHitTicks(const Actor& actor, int action);

// Ticks to the impact of the current action at the actor's attack speed.
int GetActionHitDelay(const Actor& actor);

// Call it when the attack speed or the sprite set has changed.
void UpdateAttackSpeedFactor(Actor& actor);
