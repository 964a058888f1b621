// The skills that have a look of their own. Every other skill only shows its hits.
#pragma once

#include "platform/types.h"

enum EffectSkill : u16
{
    SKILL_HOLY_LIGHT = 18,
    SKILL_HEAL = 20,
    SKILL_LIGHT_BOLTS = 41,
    SKILL_ICE_RAIN = 42,
    SKILL_GLOW = 43,
    SKILL_ICE_SHOCK = 44,
    SKILL_ICE_STORM = 45,
    SKILL_FIRE_MISSILE = 46,
    SKILL_FIRE_STORM = 47,
    SKILL_EXPLODE = 48,
    SKILL_FLAME_STRIKE = 49,
    SKILL_FALLING_DROPS = 50,
    SKILL_THUNDER_BALL = 51,
    SKILL_THUNDER_DUST = 52,
    SKILL_THUNDER_SHOCK = 53,
    SKILL_THUNDER_ANGRY = 54,
    SKILL_CHAIN_LIGHTNING = 55,
    SKILL_POISON_STICK = 56,
    SKILL_POISON_CLOUD = 57,
    SKILL_CURSE = 58,
    SKILL_MIND_EXPLODE = 59,
    SKILL_DEMON_ANGRY = 60,
    SKILL_UNSEEN_HEAL = 63,
    SKILL_LOGIN = 99,
    SKILL_LOGOUT = 100,
};
