// The own character's numbers that its actor record does not hold.
#pragma once

#include "common/lookup.h"
#include "common/own_limits.h"

#include <algorithm>
#include <array>
#include <string_view>

inline int g_iMoney = 0;

inline int g_iStat1Base = 0;
inline int g_iStat2Base = 0;
inline int g_iStat3Base = 0;
inline int g_iStat4Base = 0;
inline int g_iStat1Total = 0;
inline int g_iStat2Total = 0;
inline int g_iStat3Total = 0;
inline int g_iStat4Total = 0;

inline int g_iStatPoints = 0;
inline int g_iSkillPoints = 0;

// Only the server knows what these mean.
inline int g_iStateValue1 = 0;
inline int g_iStateValue2 = 0;
inline int g_iStateValue3 = 0;
inline int g_iStateValue4 = 0;
inline int g_iStateValue5 = 0;
inline int g_iStateValue6 = 0;
inline int g_iStateValue7 = 0;
inline int g_iOwnServerValue = 0;

// Above 100 when the server gives a value above its maximum. A trail jumps up with its gauge and falls behind it.
inline float g_fHpPercent = 0;
inline float g_fMpPercent = 0;
inline float g_fStPercent = 0;
inline float g_fExpPercent = 0;
inline float g_fHpPercentTrail = 0;
inline float g_fMpPercentTrail = 0;
inline float g_fStPercentTrail = 0;

void ClearOwnValues();

// 0 when either is 0.
constexpr float GaugePercent(double value, double maximum)
{
    return value > 0 && maximum > 0 ? static_cast<float>(value / maximum * 100) : 0;
}

inline void SetGauge(float& percent, float& trail, int value, int maximum)
{
    percent = GaugePercent(value, maximum);
    trail = std::max(trail, percent);
}

constexpr std::array<std::string_view, 7> g_aszClassName{"Novice",   "Atelier", "Hunter", "Warrior",
                                                         "Magician", "Priest",  "Worker"};
constexpr std::array<std::string_view, 7> g_aszClassAbbrev{"Nov", "Ate", "Hun", "War", "Mag", "Pri", "Wor"};

// Both are empty for an unknown job.
constexpr std::string_view ClassName(int job)
{
    return InTable(g_aszClassName, job) ? g_aszClassName[job] : "";
}

constexpr std::string_view ClassAbbreviation(int job)
{
    return InTable(g_aszClassAbbrev, job) ? g_aszClassAbbrev[job] : "";
}
