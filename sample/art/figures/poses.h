// The poses that every two-legged figure's actions are made of.
#pragma once

#include "sample/art/figures/people.h"

namespace sample::figures
{

// The client's action numbers; a player adds the weapon kind to the last two.
enum FigureAction
{
    STAND = 0,
    WALK = 1,
    SHOP = 2,
    HURT = 3,
    DIE = 4,
    CAST = 5,
    SKILL = 6,
    THROW = 7,
    STANCE = 10,
    ATTACK = 20,
};

struct Step
{
    Pose pose;
    int ticks = 0;
    bool impact = false;
    double fall = 0; // degrees by which the whole figure has toppled backward
};

std::vector<Step> StepsOf(int action);

} // namespace sample::figures
