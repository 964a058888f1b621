// Which stats and skills the free points can raise.
#pragma once

#include "platform/types.h"

#include <array>

// 0: cannot be raised now.
inline std::array<u16, 4> g_awStatRaiseCost;
inline std::array<u16, 30> g_awSkillRaiseCost;

// After every change of the stats, the skills or the free points.
void UpdateRaiseableStats();

void ClearRaiseCosts();
