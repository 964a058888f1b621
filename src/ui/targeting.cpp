/*
 * Runs the use of a skill or an item from the request to the message for the server. What needs no
 * target is sent at once; anything else sets the shared targeting state and waits until
 * UseOnPickedTarget compares the picked thing with the skill's flags or the item's rule. The
 * waiting skill is remembered by id as well as by row, because the skill list may change in the
 * meantime. EndTargeting only stops the waiting, while ResetTargeting clears the remembered slot,
 * skill and levels too.
 */
#include "ui/targeting.h"

#include "common/items.h"
#include "common/party.h"
#include "common/skills.h"
#include "net/requests.h"
#include "ui/chat.h"
#include "ui/drag_drop.h"
#include "world/actors/actor.h"

#include <algorithm>

namespace
{

constexpr int TEXT_NO_SKILLS_IN_SHOP = 355;

constexpr u32 ANY_TARGET = SKILL_FLAG_TARGET_MONSTER | SKILL_FLAG_TARGET_PLAYER | SKILL_FLAG_TARGET_SELF |
                           SKILL_FLAG_TARGET_ITEM | SKILL_FLAG_TARGET_GROUND;

void BeginTargeting(TargetingMode mode, int slot)
{
    // Picking finds no target while an icon is carried, and the release would drop it.
    CancelDrag();
    g_bTargeting = true;
    g_byTargetingMode = mode;
    g_wTargetingSlot = static_cast<u16>(slot);
}

void ChooseLevel(int level, int lowest, int highest)
{
    g_byChosenLevel = static_cast<u8>(level);
    g_byChosenLevelMin = static_cast<u8>(lowest);
    g_byChosenLevelMax = static_cast<u8>(highest);
}

// A skill needs one of these to be used on the picked actor.
u32 FlagsForPickedActor()
{
    switch (g_iPickKind)
    {
    case PICK_MONSTER: return SKILL_FLAG_TARGET_MONSTER;
    // In a party battle players also count as monsters, so skills made for monsters work on them.
    case PICK_PLAYER: return SKILL_FLAG_TARGET_PLAYER | (InPartyBattle() ? SKILL_FLAG_TARGET_MONSTER : 0);
    case PICK_SELF: return SKILL_FLAG_TARGET_SELF;
    // No flags match no skill, so UseOnPickedTarget goes on to the ground case.
    default: return 0;
    }
}

} // namespace

bool CanOwnActorAct()
{
    const Actor* own = OwnActor();
    // The death message may come before the blow that plays the death: the dead stop acting from the message on.
    return own && !own->m_bDead && own->m_iAction != ACTION_DIE && own->m_iAction != ACTION_CAST &&
           own->m_iAction != ACTION_SKILL;
}

const SkillSlot* UsableSkill(int skillRow)
{
    const SkillSlot* skill = EntryAt(g_aSkill, skillRow);
    return skill && !skill->IsEmpty() && skill->level >= 1 && skill->level <= MAX_SKILL_LEVEL ? skill : nullptr;
}

bool BeginSkillUse(int skillRow, int level)
{
    const SkillSlot* skill = UsableSkill(skillRow);
    if (!skill || !CanOwnActorAct())
        return false;
    // The pointer needs no test here, because CanOwnActorAct has already returned false for a
    // missing actor.
    if (OwnActor()->m_iAction == ACTION_SHOP)
    {
        AddSystemMessage(TEXT_NO_SKILLS_IN_SHOP);
        return false;
    }

    if (skill->Has(SKILL_FLAG_LEVEL_CHOICE))
        ChooseLevel(level, 1, skill->level);
    else
        ChooseLevel(0, 0, 0);

    // A passive skill is never sent; choosing one also ends any targeting that was waiting.
    if (skill->Has(SKILL_FLAG_PASSIVE))
    {
        EndTargeting();
        return false;
    }
    // Tested before the target flags, so an instant skill goes out without a target even if it has
    // some.
    if (skill->Has(SKILL_FLAG_INSTANT))
    {
        SendUseSkill(PICK_NONE, NO_ID, skill->skillId, g_byChosenLevel);
    }
    else if (skill->flags & ANY_TARGET)
    {
        BeginTargeting(TARGETING_SKILL, skillRow);
        // The id is what gets sent later; the row may belong to another skill by then.
        g_wTargetingSkillId = skill->skillId;
    }
    return true;
}

bool BeginItemTargeting(int slot)
{
    if (!CanOwnActorAct())
        return false;
    // Items have no level, so one left over from a skill is dropped.
    g_byChosenLevel = 0;
    BeginTargeting(TARGETING_ITEM, slot);
    return true;
}

void UseInventoryItem(int slot)
{
    if (g_aInventory[slot].type == ITEM_TYPE_AIMED)
        BeginItemTargeting(slot);
    else
        SendUseItem(slot);
}

// The skill that was chosen, wherever a skill list that came since has put it; none when it is no longer learned.
const SkillSlot* WaitingSkill()
{
    const auto chosen = std::ranges::find(g_aSkill, g_wTargetingSkillId, &SkillSlot::skillId);
    // Id 0 means that no skill was chosen, as after ResetTargeting, so a row that happens to carry
    // 0 must not count as a match.
    return g_wTargetingSkillId != 0 && chosen != g_aSkill.end() ? &*chosen : nullptr;
}

bool WaitingSkillHas(u32 flags)
{
    const SkillSlot* skill = WaitingSkill();
    return g_bTargeting && g_byTargetingMode == TARGETING_SKILL && skill && (skill->flags & flags) != 0;
}

void UseOnPickedTarget()
{
    // Items accept monsters and players only; a click on anything else sends nothing, and the
    // targeting goes on.
    if (g_byTargetingMode == TARGETING_ITEM)
    {
        if (g_iPickKind == PICK_MONSTER || g_iPickKind == PICK_PLAYER)
            SendUseItemOnTarget(g_wTargetingSlot, g_iPickId);
    }
    else if (WaitingSkillHas(FlagsForPickedActor()))
    {
        SendUseSkill(g_iPickKind, g_iPickId, g_wTargetingSkillId, g_byChosenLevel);
    }
    else if (g_iPickKind == PICK_GROUND_CELL && g_bGroundPicked && WaitingSkillHas(SKILL_FLAG_TARGET_GROUND))
    {
        // The ground has no id, so the cell is sent instead, with the fraction cut off: 12.7
        // becomes 12.
        SendUseSkill(PICK_GROUND_CELL, NO_SLOT, g_wTargetingSkillId, g_byChosenLevel, Truncate(g_fPickCellX),
                     Truncate(g_fPickCellY));
    }
}

// With bounds 1 and 5, up from 5 gives 1 and down from 1 gives 5. With all three at 0 the level
// stays 0 and does not wrap below zero.
void StepChosenLevel(bool up)
{
    if (up)
        g_byChosenLevel = g_byChosenLevel >= g_byChosenLevelMax ? g_byChosenLevelMin : g_byChosenLevel + 1;
    else
        g_byChosenLevel = g_byChosenLevel <= g_byChosenLevelMin ? g_byChosenLevelMax : g_byChosenLevel - 1;
}

void EndTargeting()
{
    // The skill id and levels stay behind, which is why WaitingSkillHas tests this flag before
    // trusting them.
    g_bTargeting = false;
    g_byTargetingMode = TARGETING_NONE;
}

void ResetTargeting()
{
    EndTargeting();
    ChooseLevel(0, 0, 0);
    g_wTargetingSlot = 0;
    g_wTargetingSkillId = 0;
}
