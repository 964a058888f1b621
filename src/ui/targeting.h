// Starting a skill or an item, and waiting for the player to click its target.
#pragma once

#include "platform/types.h"

enum TargetingMode : u8
{
    TARGETING_NONE = 0,
    TARGETING_SKILL = 1,
    TARGETING_ITEM = 2,
};

inline bool g_bTargeting = false;
inline TargetingMode g_byTargetingMode = TARGETING_NONE;
inline u16 g_wTargetingSlot = 0; // a skill row or an inventory slot, by the mode
inline u16 g_wTargetingSkillId = 0;

// The level that the waiting skill is used at, and the bounds for the wheel; all 0 without a choice of level.
inline u8 g_byChosenLevel = 0;
inline u8 g_byChosenLevelMin = 0;
inline u8 g_byChosenLevelMax = 0;

struct SkillSlot;

// False while the own actor is dead (from the death message on, or dying), casting or using a skill.
bool CanOwnActorAct();

// Null unless the row holds a skill that may be used, moved and described: one with a level of 1..MAX_SKILL_LEVEL.
const SkillSlot* UsableSkill(int skillRow);

// False when refused.
bool BeginSkillUse(int skillRow, int level);
bool BeginItemTargeting(int slot);

// Uses the item of a filled inventory slot at once or, when it is aimed, starts targeting.
void UseInventoryItem(int slot);

// Whether a skill waits for its target and has one of those flags.
bool WaitingSkillHas(u32 flags);

// Sends the waiting skill or item at what picking found, when that is a target it accepts.
void UseOnPickedTarget();

// One level up or down, wrapping around.
void StepChosenLevel(bool up);

void EndTargeting();

// As EndTargeting, and forgets the chosen level.
void ResetTargeting();
