/*
 * Works out what the next level of each stat and skill costs and stores it in globals, with 0 for
 * whatever the free points cannot raise now.
 */
#include "ui/raise_costs.h"

#include "common/own_values.h"

namespace
{

constexpr int MAX_STAT = 99;

// By the level that the skill has; no skill is raised beyond the table.
constexpr std::array<u16, 10> g_awSkillCostByLevel{0, 1, 1, 1, 2, 2, 2, 3, 3, 3};

// The cost follows the base, the limit follows the total. Bases 1 to 10 cost 2 points, base 11
// costs (11 - 1) / 10 + 2 = 3.
u16 StatRaiseCost(int base, int total)
{
    const int cost = (base - 1) / 10 + 2;
    return total < MAX_STAT && cost <= g_iStatPoints ? static_cast<u16>(cost) : 0;
}

u16 SkillRaiseCost(const SkillSlot& skill)
{
    // Null for a level outside the table, which gives cost 0. Level 0 also has cost 0, so a skill
    // at that level counts as not raisable.
    const u16* cost = EntryAt(g_awSkillCostByLevel, skill.level);
    return !skill.IsEmpty() && skill.level < skill.maxLevel && cost && *cost <= g_iSkillPoints ? *cost : 0;
}

} // namespace

void UpdateRaiseableStats()
{
    g_wStat1RaiseCost = StatRaiseCost(g_iStat1Base, g_iStat1Total);
    g_wStat2RaiseCost = StatRaiseCost(g_iStat2Base, g_iStat2Total);
    g_wStat3RaiseCost = StatRaiseCost(g_iStat3Base, g_iStat3Total);
    g_wStat4RaiseCost = StatRaiseCost(g_iStat4Base, g_iStat4Total);
    for (int row = 0; row < SKILL_ROWS; ++row)
        g_awSkillRaiseCost[row] = SkillRaiseCost(g_aSkill[row]);
}

void ClearRaiseCosts()
{
    g_wStat1RaiseCost = g_wStat2RaiseCost = g_wStat3RaiseCost = g_wStat4RaiseCost = 0;
    g_awSkillRaiseCost = {};
}
