// Which stats and skills the free points can raise.
#pragma once

#include "common/skills.h"

#include <array>

// 0: cannot be raised now.
inline u16 g_wStat1RaiseCost = 0;
inline u16 g_wStat2RaiseCost = 0;
inline u16 g_wStat3RaiseCost = 0;
inline u16 g_wStat4RaiseCost = 0;
inline std::array<u16, SKILL_ROWS> g_awSkillRaiseCost;

// After every change of the stats, the skills or the free points.
void UpdateRaiseableStats();

void ClearRaiseCosts();
