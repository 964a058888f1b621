// Which sprite set each skill plays.
#pragma once

#include "world/effects/skill_effects.h"
#include "world/effects/skill_ids.h"

#include <string_view>
#include <utility>

// In the order of their slots, from 1.
constexpr std::pair<EffectSkill, std::string_view> EFFECT_SETS[] = {
    {SKILL_HOLY_LIGHT, "E_HolyLight"},
    {SKILL_HEAL, "E_Heal"},
    {SKILL_ICE_RAIN, "E_IceRain"},
    {SKILL_ICE_SHOCK, "E_IceShock"},
    {SKILL_ICE_STORM, "E_IceStorm"},
    {SKILL_FIRE_STORM, "E_FireStorm"},
    {SKILL_EXPLODE, "E_Explode"},
    {SKILL_FLAME_STRIKE, "E_FlameStrike"},
    {SKILL_THUNDER_BALL, "E_ThunderBall"},
    {SKILL_THUNDER_DUST, "E_ThunderDust"},
    {SKILL_THUNDER_SHOCK, "E_ThunderShock"},
    {SKILL_THUNDER_ANGRY, "E_ThunderAngry"},
    {SKILL_CHAIN_LIGHTNING, "E_ChainLightning"},
    {SKILL_POISON_STICK, "E_PoisonStick"},
    {SKILL_POISON_CLOUD, "E_PoisonCloud"},
    {SKILL_CURSE, "E_Curse"},
    {SKILL_MIND_EXPLODE, "E_MindExplode"},
    {SKILL_DEMON_ANGRY, "E_DemonAngry"},
    {SKILL_LOGIN, "E_Login"},
    {SKILL_LOGOUT, "E_LogOut"},
};

// The sprite set of a skill: its slot and the name of its two files.
struct EffectDef
{
    int m_iSlot = NO_EFFECT_SLOT;
    std::string_view m_szName;
};

// By skill.
inline constexpr auto g_aEffectDefs = []
{
    std::array<EffectDef, 128> defs{};
    for (int slot = 1; const auto& [skill, name] : EFFECT_SETS)
        defs[skill] = {slot++, name};
    return defs;
}();
