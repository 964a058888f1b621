// The skills that the player has learned.
#pragma once

#include "platform/types.h"

#include <algorithm>
#include <array>

enum SkillFlag : u16
{
    SKILL_FLAG_PASSIVE = 0x01,
    SKILL_FLAG_INSTANT = 0x02,
    SKILL_FLAG_TARGET_MONSTER = 0x04,
    SKILL_FLAG_TARGET_PLAYER = 0x08,
    SKILL_FLAG_TARGET_SELF = 0x10,
    SKILL_FLAG_TARGET_ITEM = 0x20,
    SKILL_FLAG_LEVEL_CHOICE = 0x40,
    SKILL_FLAG_TARGET_GROUND = 0x200,
};

constexpr int SKILL_ROWS = 30;
constexpr int MAX_SKILL_ID = 127;
constexpr int MAX_SKILL_LEVEL = 20;

// Effects grow with the level of the skill that they show: bursts live longer, spread wider and grow larger, volleys
// and rains start more instances. No skill goes beyond MAX_SKILL_LEVEL (the skill data holds the costs of that many
// levels, and the skill list takes no other), so a level from the server is held to 0..MAX_SKILL_LEVEL before it
// scales anything; a larger or a negative one would keep a burst across the view for minutes.
constexpr int BoundedEffectLevel(int level)
{
    return std::clamp(level, 0, MAX_SKILL_LEVEL);
}

// A row that is not empty has an id up to MAX_SKILL_ID and a level of 1..MAX_SKILL_LEVEL.
struct SkillSlot
{
    u8 skillId = 0;
    u8 capacityCost = 0;
    u8 level = 0;
    u8 maxLevel = 0;
    u16 flags = 0;

    constexpr bool IsEmpty() const { return skillId == 0; }
    constexpr bool Has(SkillFlag flag) const { return (flags & flag) != 0; }
};

// There may be empty rows among the first g_nSkills.
extern std::array<SkillSlot, SKILL_ROWS> g_aSkill;
inline int g_nSkills = 0;

inline int g_nSkillCapacity = 0;
inline int g_nSkillCapacityUsed = 0;

// The level at which the player uses the skill of each row.
extern std::array<int, SKILL_ROWS> g_aiSkillLevel;

// The chosen levels stay: they belong to the character's settings.
inline void ClearSkills()
{
    g_aSkill = {};
    g_nSkills = 0;
    g_nSkillCapacity = 0;
    g_nSkillCapacityUsed = 0;
}
