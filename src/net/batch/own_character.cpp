// The own character's values and skills. A value beyond the limits of the own values is ignored, with the rest of its
// message.
#include "app/flow/flow.h"
#include "app/flow/loading.h"
#include "common/own_limits.h"
#include "common/own_values.h"
#include "common/skills.h"
#include "net/batch/fields.h"
#include "net/batch/handlers.h"
#include "ui/layouts.h"
#include "ui/raise_costs.h"
#include "ui/short_cuts.h"
#include "world/actors/animation.h"

namespace
{

// Empty when the id or the level is none.
SkillSlot ReadSkillSlot(ByteReader& body)
{
    // Braced initialisers run left to right, so the fields must stay in wire order. With the two
    // skipped bytes a record takes 8, the size that OnSkillList asks Records for.
    const SkillSlot skill{.skillId = body.U8(),
                          .capacityCost = body.U8(),
                          .level = body.U8(),
                          .maxLevel = body.U8(),
                          .flags = body.U16()};
    body.Skip(2);
    // A bad record becomes an empty slot instead of failing the list, so the records after it keep
    // their rows.
    const bool valid =
        skill.skillId >= 1 && skill.skillId <= MAX_SKILL_ID && skill.level >= 1 && skill.level <= MAX_SKILL_LEVEL;
    return valid ? skill : SkillSlot{};
}

// Sums the capacity in use and fits the chosen levels to the skills. Returns the rows up to the last skill.
int ReviewSkills()
{
    // Rows may have gaps: with skills in rows 0 and 4 alone the result is 5, not 2. The capacity
    // sum restarts at zero, so a second call does not count a skill twice.
    int rows = 0;
    g_nSkillCapacityUsed = 0;
    for (int row = 0; row < SKILL_ROWS; ++row)
    {
        const SkillSlot& skill = g_aSkill[row];
        if (skill.IsEmpty())
            continue;
        rows = row + 1;
        g_nSkillCapacityUsed += skill.capacityCost;
        int& chosen = g_aiSkillLevel[row];
        // A choice from 1 to the skill's level stands if the skill allows choosing; otherwise the
        // full level is taken. At level 3 a choice of 2 stays, while 0 or 5 becomes 3.
        if (!skill.Has(SKILL_FLAG_LEVEL_CHOICE) || chosen < 1 || chosen > skill.level)
            chosen = skill.level;
    }
    UpdateRaiseableStats();
    return rows;
}

// Serves both experience messages; the member pointer names the field to write. A value over the
// limit, or one that comes when there is no own actor, changes nothing yet returns true: false
// means that the body could not be read.
bool ReadExperience(ByteReader& body, int Actor::*field)
{
    const u32 value = body.U32();
    Actor* own = OwnActor();
    if (!body.Ok() || !own || !AllWithin(MAX_EXPERIENCE, {value}))
        return body.Ok();

    own->*field = static_cast<int>(value);
    // The gauge depends on both fields, so it is worked out again whichever one came.
    g_fExpPercent = GaugePercent(own->m_iExp, own->m_iExpNext);
    return true;
}

// Both numbers are checked before either is stored, so a bad maximum cannot leave a new value
// beside the old maximum.
bool ReadGauge(ByteReader& body, int Actor::*valueField, int Actor::*maximumField, float& percent, float& trail)
{
    const u16 value = body.U16();
    const u16 maximum = body.U16();
    Actor* own = OwnActor();
    if (!body.Ok() || !own || !AllWithin(MAX_OWN_GAUGE, {value, maximum}))
        return body.Ok();

    own->*valueField = value;
    own->*maximumField = maximum;
    SetGauge(percent, trail, value, maximum);
    return true;
}

} // namespace

bool OnOwnStats(ByteReader& body)
{
    const Stats stats = ReadStats(body);
    if (!body.Ok() || !AreOwnStatsWithin(stats))
        return body.Ok();

    SetOwnStats(stats);
    UpdateRaiseableStats();
    return true;
}

bool OnOwnFreePoints(ByteReader& body)
{
    const u16 statPoints = body.U16();
    const u16 skillPoints = body.U16();
    if (!body.Ok())
        return false;

    g_iStatPoints = statPoints;
    g_iSkillPoints = skillPoints;
    UpdateRaiseableStats();
    return true;
}

bool OnOwnStatValues(ByteReader& body)
{
    const u16 attackSpeed = body.U16();
    const StateValues values = ReadStateValues(body);
    if (!body.Ok() || !AllWithin(MAX_OWN_ATTACK_SPEED, {attackSpeed}) || !AreStateValuesWithin(values))
        return body.Ok();

    SetOwnStateValues(values);
    // The state values are set even when there is no own actor; attack speed is a field of the
    // actor and is then dropped.
    if (Actor* own = OwnActor())
    {
        own->m_iAttackSpeed = attackSpeed;
        UpdateAttackSpeedFactor(*own);
    }
    return true;
}

bool OnSkillList(ByteReader& body)
{
    const u32 count = body.U32();
    ByteReader records = body.Records(count, 8);
    // The fill loop below has no bound of its own, so the count is checked here, before the old
    // table is cleared: a refused list leaves the old skills as they were.
    if (!body.Ok() || count > SKILL_ROWS)
        return false;

    g_aSkill = {};
    for (g_nSkills = 0; records.Remaining(); ++g_nSkills)
        g_aSkill[g_nSkills] = ReadSkillSlot(records);
    ReviewSkills();
    // In the world the list comes again after every raise: the panel stays where the player scrolled it, as far as
    // the new list reaches, and a thumb being dragged goes on following the pointer.
    PanelState& panel = g_aPanelState[CnltSkill];
    const bool inWorld = g_iClientScreen == SCREEN_IN_WORLD;
    const int firstRow = inWorld ? panel.m_iFirstRow : 0;
    const bool thumbDrag = inWorld && panel.m_bThumbDrag;
    // With fewer skills than LIST_ROWS the scroll range still counts a full page.
    panel.ResetScroll(std::max(g_nSkills, LIST_ROWS), LIST_ROWS);
    panel.ScrollToRow(firstRow);
    panel.m_bThumbDrag = thumbDrag;
    RefreshShortCutSlots(SHORT_CUT_SKILL);
    OnWorldPartReceived(WORLD_PART_SKILLS);
    return true;
}

bool OnSkillCapacity(ByteReader& body)
{
    const u32 capacity = body.U32();
    if (!body.Ok() || !AllWithin(MAX_SKILL_CAPACITY, {capacity}))
        return body.Ok();

    g_nSkillCapacity = static_cast<int>(capacity);
    g_nSkills = ReviewSkills();
    return true;
}

bool OnOwnExp(ByteReader& body)
{
    return ReadExperience(body, &Actor::m_iExp);
}

bool OnOwnExpNext(ByteReader& body)
{
    return ReadExperience(body, &Actor::m_iExpNext);
}

bool OnOwnMoney(ByteReader& body)
{
    const u32 money = body.U32();
    // A sum over the limit leaves the old one standing, and the message still counts as handled.
    if (body.Ok() && AllWithin(MAX_MONEY, {money}))
        g_iMoney = static_cast<int>(money);
    return body.Ok();
}

bool OnOwnServerValue(ByteReader& body)
{
    const u32 value = body.U32();
    if (body.Ok() && AllWithin(MAX_OWN_SERVER_VALUE, {value}))
        g_iOwnServerValue = static_cast<int>(value);
    return body.Ok();
}

bool OnOwnMp(ByteReader& body)
{
    return ReadGauge(body, &Actor::m_iMp, &Actor::m_iMpMax, g_fMpPercent, g_fMpPercentTrail);
}

bool OnOwnSt(ByteReader& body)
{
    return ReadGauge(body, &Actor::m_iSt, &Actor::m_iStMax, g_fStPercent, g_fStPercentTrail);
}
