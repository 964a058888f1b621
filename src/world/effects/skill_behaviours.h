// What an instance does in each of its running frames. A behaviour frees the instance when it has ended.
#pragma once

#include "world/effects/skill_effects.h"

// These play the instance's sprite set: on its target, at its point on the ground, or on its caster. A plain sprite
// also plays on its target but hurts nobody.
void RunAnchorSprite(SkillEffect& effect);
void RunGroundSprite(SkillEffect& effect);
void RunCasterSprite(SkillEffect& effect);
void RunPlainSprite(SkillEffect& effect);

// These count frames and show themselves through particles, if at all.
void RunLightBolt(SkillEffect& effect);
void RunGlow(SkillEffect& effect);
void RunFireMissile(SkillEffect& effect);
void RunFallingDrop(SkillEffect& effect);
void RunChainLink(SkillEffect& effect);
void RunTimer(SkillEffect& effect);

// The hurt pose and the ring of a skill's hit, and the same under the hit's number.
void Strike(Actor& target);
void StrikeWithNumber(Actor& target, u16 value);

// Both act on the targets that have a value and are still there.
void ShowSkillHits(const SkillEffect& effect);
void HoldTargetsHurt(const SkillEffect& effect);
