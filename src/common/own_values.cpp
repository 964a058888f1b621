/*
 * Zeroes the own character's money, stats, points, state values and gauges; the trails are zeroed
 * as well because SetGauge can raise a trail but not lower it.
 */
#include "common/own_values.h"

void ClearOwnValues()
{
    g_iMoney = 0;
    g_iStat1Base = g_iStat2Base = g_iStat3Base = g_iStat4Base = 0;
    g_iStat1Total = g_iStat2Total = g_iStat3Total = g_iStat4Total = 0;
    g_iStatPoints = g_iSkillPoints = 0;
    g_iStateValue1 = g_iStateValue2 = g_iStateValue3 = g_iStateValue4 = 0;
    g_iStateValue5 = g_iStateValue6 = g_iStateValue7 = 0;
    g_fHpPercent = g_fMpPercent = g_fStPercent = g_fExpPercent = 0;
    g_fHpPercentTrail = g_fMpPercentTrail = g_fStPercentTrail = 0;
}
